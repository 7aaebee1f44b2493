/*
 * Runs an engine with one empty scene and checks its collider queries (circle overlap, point pick
 * and ray cast) and its trigger reports. Helpers place named objects with a circle or a box, and
 * results are compared by object name, order included. Queries are asked right after a change,
 * with no step between, while a new contact is expected in the journal after a step. The listening
 * components share that one journal, so its order also shows which side was told first.
 */
#include "engine/physics/PhysicsScene.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes "<own name> enter|exit <other's name>" for every trigger callback its object receives.
class TriggerJournal : public Component {
public:
    // Keeps a reference, so the vector must live longer than the component.
    explicit TriggerJournal(std::vector<std::string>& journal) : _journal(journal) {}

protected:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider& other) {
        _journal.push_back(GetGameObject().Name() + " " + what + " " + other.GetGameObject().Name());
    }
    std::vector<std::string>& _journal;
};

/// Deactivates whatever enters its trigger, as a gate does with the enemy that reaches it.
class Swallower : public Component {
protected:
    // This runs while a step is still handing out contacts, so the contact being reported ends
    // before its other side has been told of it.
    void OnTriggerEnter(Collider& other) override { other.GetGameObject().SetActive(false); }
};

struct PhysicsSceneTest : testing::Test {
    std::vector<std::string> journal; // outlives the engine, whose shutdown still reports exits
    // Members are destroyed in reverse order of declaration, so this must stay below the journal
    // that its components write to.
    Engine engine;
    Scene* scene = nullptr;

    void SetUp() override {
        // The builder adds nothing, so the objects a test finds are the ones it placed itself.
        engine.Scenes().Register("Board", [](Scene&) {});
        scene = engine.Scenes().LoadScene("Board");
    }

    // Position and layer are set before the caller adds a collider, so the collider starts out on
    // an object that is already in place.
    GameObject& Place(const std::string& name, Vector2 at, int layer = 0) {
        GameObject& object = scene->CreateRoot(name);
        object.GetTransform().SetPosition(at);
        object.SetLayer(layer);
        return object;
    }
    CircleCollider& Circle(const std::string& name, Vector2 at, float radius, int layer = 0) {
        auto& collider = Place(name, at, layer).AddComponent<CircleCollider>();
        collider.SetRadius(radius);
        return collider;
    }
    BoxCollider& Box(const std::string& name, Vector2 at, Vector2 size, int layer = 0) {
        auto& collider = Place(name, at, layer).AddComponent<BoxCollider>();
        collider.SetSize(size);
        return collider;
    }
    /// A 2 x 1 trigger box at the origin whose object keeps the journal.
    void TriggerGate() {
        // Covers x from -1 to 1 and y from -0.5 to 0.5, the limits that the enemy positions in the
        // tests are chosen against.
        BoxCollider& gate = Box("gate", {0, 0}, {2, 1});
        gate.SetTrigger(true);
        gate.GetGameObject().AddComponent<TriggerJournal>(journal);
    }
    // Keeps the order of the query result, so comparing the names checks the ordering as well as
    // the contents.
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (Collider* collider : colliders) names.push_back(collider->GetGameObject().Name());
        return names;
    }
    /// One frame of exactly one physics step.
    void Step() { engine.Frame(Time::FixedDeltaTime); }
};

} // namespace

TEST_F(PhysicsSceneTest, OverlapCircleKeepsTheMaskedLayersInTheOrderTheCollidersWereEnabled) {
    Circle("enemy a", {1, 0}, 0.5f, 8);
    Box("cell", {0, 0}, {1, 1}, 3);
    // Its nearest point is 4.5 from the origin, well outside the query radius of 1, so it is
    // missing even when all layers are asked for.
    Circle("enemy far", {5, 0}, 0.5f, 8);
    Circle("enemy b", {-1.4f, 0}, 0.5f, 8);  // reaches a tenth into the query circle
    Box("upright", {1.5f, 0}, {0.2f, 2}, 3); // its near side 1.4 away: outside
    BoxCollider& turned = Box("turned", {1.5f, 0}, {0.2f, 2}, 3);
    turned.GetGameObject().GetTransform().SetRotation(90); // lying flat it reaches in to 0.5

    struct Case {
        LayerMask Mask;
        std::vector<std::string> Expected;
    };
    // The order is not by distance: "enemy b" comes no nearer than 0.9 and "turned" reaches in to
    // 0.5, yet "enemy b" is listed first because it was enabled first.
    const Case cases[] = {
        {AllLayers, {"enemy a", "cell", "enemy b", "turned"}},
        {LayerBit(8), {"enemy a", "enemy b"}},
        {LayerBit(3), {"cell", "turned"}},
        {LayerBit(4), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(scene->Physics().OverlapCircle({0, 0}, 1, c.Mask)), c.Expected) << "mask " << c.Mask;
}

// A lower depth is nearer the viewer, and at equal depth the collider enabled later wins. The
// point {0.1, 0.1} is about 0.22 from the centre of "hero" and so inside its radius of 0.4; {0.5,
// -0.5} is about 0.94 away, which drops it from the second pick.
TEST_F(PhysicsSceneTest, APointPickReturnsTheFrontMostFirst) {
    Box("cell", {0, 0}, {1, 1});
    Box("foundation", {0, 0}, {1, 1});            // same depth, enabled later: in front of the cell
    Circle("range", {0.2f, 0}, 2).SetDepth(5);    // far behind
    Circle("hero", {0, 0.3f}, 0.4f).SetDepth(-1); // nearest the viewer
    Circle("elsewhere", {3, 3}, 0.5f);
    // Contains the picked point but sits on layer 5, so its absence from the first result shows
    // that the mask is applied.
    Circle("ui", {0, 0}, 1, 5);

    EXPECT_THAT(Names(scene->Physics().PickPoint({0.1f, 0.1f}, ~LayerBit(5))),
                ElementsAre("hero", "foundation", "cell", "range"));
    EXPECT_THAT(Names(scene->Physics().PickPoint({0.5f, -0.5f}, LayerBit(0))),
                ElementsAre("foundation", "cell", "range"))
        << "a box's corner is inside it";
    EXPECT_THAT(Names(scene->Physics().PickPoint({10, 10})), IsEmpty());
}

TEST_F(PhysicsSceneTest, ARayCastHitsTheNearestColliderOfTheMask) {
    Box("wall", {5, 0}, {2, 2});
    Circle("masked", {2, 0}, 0.5f, 7);
    Circle("behind the wall", {8, 0}, 0.5f);

    // The direction has length 2 on purpose. The wall's near side is at 5 - 1 = 4, and the
    // expected distance is 4 in world units, not the 2 that counting in direction lengths would
    // give.
    auto hit = scene->Physics().RayCast({0, 0}, {2, 0}, 10, ~LayerBit(7));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->HitCollider->GetGameObject().Name(), "wall");
    EXPECT_NEAR(hit->Distance, 4, 1e-4);
    EXPECT_NEAR(hit->Point.x, 4, 1e-4);
    EXPECT_NEAR(hit->Normal.x, -1, 1e-4);

    // With no mask given, the circle on layer 7 counts too and is hit first, at 2 - 0.5 = 1.5.
    auto masked = scene->Physics().RayCast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(masked.has_value());
    EXPECT_EQ(masked->HitCollider->GetGameObject().Name(), "masked");
    EXPECT_NEAR(masked->Distance, 1.5f, 1e-4);

    // The wall starts at 4, a tenth beyond this ray's reach.
    EXPECT_FALSE(scene->Physics().RayCast({0, 0}, {1, 0}, 3.9f, ~LayerBit(7)).has_value()) << "too short";
    EXPECT_FALSE(scene->Physics().RayCast({0, 0}, {0, 1}, 10).has_value()) << "nothing up there";
    EXPECT_FALSE(scene->Physics().RayCast({0, 0}, {0, 0}, 10).has_value()) << "no direction";

    // The ray starts inside the wall, which counts as a hit at distance 0 instead of being skipped
    // in favour of the circle behind it.
    auto inside = scene->Physics().RayCast({5, 0.5f}, {1, 0}, 10);
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->HitCollider->GetGameObject().Name(), "wall");
    EXPECT_EQ(inside->Distance, 0);
}

TEST_F(PhysicsSceneTest, CollidersFollowTheirTransformAndTheirParents) {
    GameObject& board = Place("board", {0, 0});
    GameObject& piece = board.AddChild("piece");
    piece.GetTransform().SetLocalPosition({1, 0});
    piece.AddComponent<CircleCollider>().SetRadius(0.25f);

    EXPECT_THAT(Names(scene->Physics().PickPoint({1, 0})), ElementsAre("piece"));
    board.GetTransform().SetPosition({10, 0});
    // The piece's centre is now at 10 + 2 * 1 = 12 and its radius is 2 * 0.25 = 0.5. The point
    // 12.4 below lies inside only if the radius is scaled along with the position.
    board.GetTransform().SetLocalScale({2, 2});
    EXPECT_THAT(Names(scene->Physics().PickPoint({1, 0})), IsEmpty()) << "queries read the transforms as they are now";
    EXPECT_THAT(Names(scene->Physics().PickPoint({12.4f, 0})), ElementsAre("piece")) << "scaled with its parent";
}

TEST_F(PhysicsSceneTest, AShapeChangedOrAnObjectMovedToAnotherParentShowsInTheVeryNextQuery) {
    GameObject& left = Place("left", {0, 0});
    GameObject& right = Place("right", {10, 0});
    GameObject& piece = left.AddChild("piece");
    auto& circle = piece.AddComponent<CircleCollider>();
    circle.SetRadius(0.25f);
    // This query comes first so that the scene has already answered once with the old shape; a
    // result remembered from here would make the checks below fail. The probe comes no nearer than
    // 0.7, beyond the radius of 0.25.
    EXPECT_THAT(Names(scene->Physics().OverlapCircle({0.8f, 0}, 0.1f)), IsEmpty());

    circle.SetRadius(1);
    EXPECT_THAT(Names(scene->Physics().OverlapCircle({0.8f, 0}, 0.1f)), ElementsAre("piece"));
    circle.SetOffset({5, 0});
    EXPECT_THAT(Names(scene->Physics().OverlapCircle({5, 0}, 0.1f)), ElementsAre("piece"));
    // The local position is kept, not the world position: the parent's 10 plus the offset of 5
    // puts the circle at 15.
    piece.SetParent(&right);
    EXPECT_THAT(Names(scene->Physics().OverlapCircle({15, 0}, 0.1f)), ElementsAre("piece"));
}

TEST_F(PhysicsSceneTest, AMoveAnywhereAboveAColliderShowsWhileTheCollidersThatStayedAreStillFound) {
    // Does not move during the test, so finding it after each change shows that updating the moved
    // collider leaves the others in place.
    Circle("still", {-5, 0}, 0.5f);
    GameObject& root = Place("root", {0, 0});
    GameObject& arm = root.AddChild("arm");
    arm.GetTransform().SetLocalPosition({2, 0});
    GameObject& hand = arm.AddChild("hand");
    hand.AddComponent<CircleCollider>().SetRadius(0.5f);
    auto found = [&](Vector2 at) { return Names(scene->Physics().OverlapCircle(at, 0.1f)); };
    ASSERT_THAT(found({2, 0}), ElementsAre("hand"));

    // The turn carries the arm from {2, 0} to {0, 2}. The hand's later local move of {1, 0} is
    // turned too, which takes it to {0, 3}.
    root.GetTransform().SetRotation(90);
    EXPECT_THAT(found({0, 2}), ElementsAre("hand")) << "turned with its grandparent";
    EXPECT_THAT(found({-5, 0}), ElementsAre("still"));
    hand.GetTransform().SetLocalPosition({1, 0});
    EXPECT_THAT(found({0, 3}), ElementsAre("hand")) << "its own move after its parents'";
    EXPECT_THAT(found({-5, 0}), ElementsAre("still"));
}

TEST_F(PhysicsSceneTest, ATriggerContactIsEnteredOnceAndExitedOnceAcrossSteps) {
    TriggerGate();
    CircleCollider& enemy = Circle("enemy", {0, 3}, 0.25f);
    enemy.GetGameObject().AddComponent<TriggerJournal>(journal);
    Circle("bystander", {0, 0}, 0.25f, 2).GetGameObject().AddComponent<TriggerJournal>(journal);
    Circle("other bystander", {0, 0.1f}, 0.25f).GetGameObject().AddComponent<TriggerJournal>(journal);
    Step();
    journal.clear(); // the two bystanders touch the gate from the start; they are not this test's subject

    Step();
    // The centre is on the gate's top edge and left of its right end at 1, so the circle overlaps
    // the gate without being wholly inside.
    enemy.GetGameObject().GetTransform().SetPosition({0.9f, 0.5f});
    EXPECT_THAT(journal, IsEmpty()) << "contacts are reported by steps, not by moves";
    Step();
    // Only the gate is a trigger, yet both objects are told, the gate first.
    EXPECT_THAT(journal, ElementsAre("gate enter enemy", "enemy enter gate"));
    journal.clear();
    // Here the enemy also reaches the bystanders around the origin. None of the three is a
    // trigger, so that brings no journal entry.
    enemy.GetGameObject().GetTransform().SetPosition({0.5f, 0});
    Step();
    Step();
    EXPECT_THAT(journal, IsEmpty()) << "staying inside enters nothing again";
    enemy.GetGameObject().GetTransform().SetPosition({0, -3});
    Step();
    EXPECT_THAT(journal, ElementsAre("gate exit enemy", "enemy exit gate"));
    journal.clear();
    Step();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(PhysicsSceneTest, ADestroyedColliderExitsItsContactsAndIsNeverFoundAgain) {
    TriggerGate();
    CircleCollider& enemy = Circle("enemy", {0, 0}, 0.25f);
    enemy.GetGameObject().AddComponent<TriggerJournal>(journal);
    Step();
    ASSERT_THAT(journal, ElementsAre("gate enter enemy", "enemy enter gate"));
    journal.clear();

    // The exit is checked after the next step, and only on the gate's side. The count of 1 below
    // shows that the enemy's collider has left the scene's physics as well.
    engine.Destroy(enemy.GetGameObject());
    Step();
    EXPECT_THAT(journal, ElementsAre("gate exit enemy")) << "the destroyed side hears nothing more";
    EXPECT_THAT(Names(scene->Physics().PickPoint({0, 0})), ElementsAre("gate"));
    EXPECT_EQ(scene->Physics().Count(), 1u);
    journal.clear();
    Step(); // would read the deleted collider if the contact were kept
    Step();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(PhysicsSceneTest, ADeactivatedColliderExitsAndEntersAgainWhenReactivated) {
    TriggerGate();
    CircleCollider& enemy = Circle("enemy", {0, 0}, 0.25f);
    Step();
    journal.clear();

    enemy.GetGameObject().SetActive(false);
    // Deactivating reports the exit at once, with no step in between, whereas the enter after
    // reactivation waits for the next step.
    EXPECT_THAT(journal, ElementsAre("gate exit enemy"));
    EXPECT_THAT(Names(scene->Physics().OverlapCircle({0, 0}, 1)), ElementsAre("gate"));
    enemy.GetGameObject().SetActive(true);
    Step();
    // The journal was not cleared after the exit, so both entries are expected here.
    EXPECT_THAT(journal, ElementsAre("gate exit enemy", "gate enter enemy"));
}

TEST_F(PhysicsSceneTest, AContactEndedByAnEnterHandlerIsExitedAndNotEnteredOnTheOtherSide) {
    TriggerGate();
    Scene& board = *scene;
    // The gate is the first root because TriggerGate made it before anything else. Its journal
    // component was added before the Swallower, and the expected order has each enter written
    // ahead of the exit that the deactivation sets off.
    board.RootObjects()[0]->AddComponent<Swallower>();
    Circle("first", {0, 0}, 0.25f).GetGameObject().AddComponent<TriggerJournal>(journal);
    Circle("second", {0.5f, 0}, 0.25f).GetGameObject().AddComponent<TriggerJournal>(journal);
    Step();
    // Both circles keep journals too, but neither has an entry: each is inactive before its own
    // side would hear of the contact. Deactivating the first also must not stop the second from
    // being reported in the same step.
    EXPECT_THAT(journal, ElementsAre("gate enter first", "gate exit first", "gate enter second", "gate exit second"));
    EXPECT_THAT(Names(board.Physics().OverlapCircle({0, 0}, 1)), ElementsAre("gate"));
}

TEST_F(PhysicsSceneTest, AtTimeScaleZeroNoStepRunsAndNoContactIsReported) {
    TriggerGate();
    CircleCollider& enemy = Circle("enemy", {0, 3}, 0.25f);
    // Runs while the enemy is still away from the gate, so the contact made during the pause is a
    // new one.
    Step();
    engine.SetTimeScale(0);
    std::int64_t steps = engine.PhysicsStepCount();
    enemy.GetGameObject().GetTransform().SetPosition({0, 0});
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60);
    EXPECT_EQ(engine.PhysicsStepCount(), steps);
    EXPECT_THAT(journal, IsEmpty());
    engine.SetTimeScale(1);
    // The move made during the pause is noticed by the first step after it.
    Step();
    EXPECT_THAT(journal, ElementsAre("gate enter enemy"));
}
