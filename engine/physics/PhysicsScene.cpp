/*
 * Keeps colliders in a Box2D dynamic tree, without a Box2D world or bodies, to answer queries and
 * find trigger contacts. SyncTransforms brings the cached shapes and tree proxies up to date
 * before a search; the tree then offers candidates by their bounds, and exact shape tests decide.
 * Step compares the pairs overlapping now with those in _contacts and tells the exits, then the
 * enters, through Deliver. Contacts are pairs of sequence numbers, not pointers, so a collider
 * that a handler took out is simply no longer found.
 */
#include "engine/physics/PhysicsScene.h"

#include "engine/scene/Transform.h"

#include "engine/log/CallbackGuard.h"
#include "engine/log/Log.h"
#include "engine/log/TypeName.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <typeinfo>

namespace engine {
namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

/// A collider's outline as Box2D's shape tests take it.
struct ExactShape {
    b2CircleShape Circle;
    b2PolygonShape Box;
    b2Transform Where;
    const b2Shape* Shape = nullptr;

    explicit ExactShape(const ColliderShape& outline) {
        // Position and rotation live only in the transform; the shape itself stays centred on its
        // own origin.
        Where.Set(ToB2(outline.Center), outline.Rotation * DegreesToRadians);
        if (outline.ShapeKind == ColliderShape::Kind::Circle) {
            Circle.m_radius = outline.Radius;
            Shape = &Circle;
        } else {
            Box.SetAsBox(outline.HalfSize.x, outline.HalfSize.y);
            Box.m_radius = 0; // no skin: a box is exactly its size
            Shape = &Box;
        }
    }
    // A copy's Shape would still point into the object it was copied from.
    ExactShape(const ExactShape&) = delete;
    ExactShape& operator=(const ExactShape&) = delete;
};

// The upright box around the outline. A turned box needs both half sizes on each axis: half sizes
// (2, 1) at 90 degrees give an extent of (1, 2), and at 45 degrees about 2.12 both ways.
b2AABB BoundsOf(const ColliderShape& outline) {
    Vector2 extent{outline.Radius, outline.Radius};
    if (outline.ShapeKind == ColliderShape::Kind::Box) {
        float c = std::fabs(std::cos(outline.Rotation * DegreesToRadians));
        float s = std::fabs(std::sin(outline.Rotation * DegreesToRadians));
        extent = {c * outline.HalfSize.x + s * outline.HalfSize.y, s * outline.HalfSize.x + c * outline.HalfSize.y};
    }
    b2AABB bounds;
    bounds.lowerBound = ToB2(outline.Center - extent);
    bounds.upperBound = ToB2(outline.Center + extent);
    return bounds;
}

// Checks the fields of both kinds; those a kind does not use keep their default 0 and pass.
bool IsFinite(const ColliderShape& outline) {
    return std::isfinite(outline.Center.x) && std::isfinite(outline.Center.y) && std::isfinite(outline.Radius) &&
           std::isfinite(outline.HalfSize.x) && std::isfinite(outline.HalfSize.y) && std::isfinite(outline.Rotation);
}

// An object whose layer is outside 0 to 31 has an empty bit, so it matches no mask, not even
// AllLayers.
bool InMask(const Collider& collider, LayerMask mask) {
    return (LayerBit(collider.GetGameObject().Layer()) & mask) != 0;
}

} // namespace

PhysicsScene::PhysicsScene() : _tree(std::make_unique<b2DynamicTree>()) {}

PhysicsScene::~PhysicsScene() {
    // Colliders still here belong to objects that outlive this scene's physics; they drop out quietly.
    for (Collider* collider : _colliders) {
        // With _physics null, a later OnDisable or destructor of the collider does not call into
        // this destroyed scene.
        collider->_physics = nullptr;
        collider->_proxy = -1;
    }
}

void PhysicsScene::Add(Collider& collider) {
    if (collider._physics) return;
    ColliderShape outline = collider.WorldShape();
    if (!IsFinite(outline)) {
        Log::WarningF("The collider on '{}' is not where a number can say; it is left out of the physics",
                      collider.GetGameObject().Name());
        // Nothing has been stored yet: _physics stays null, so Remove and Forget ignore this
        // collider.
        return;
    }
    collider._shape = outline;
    collider._shapeAt = Transform::PlacementRevision();
    // A fresh number for each stay in the tree: a collider enabled again counts as the newest, and
    // a contact from its earlier stay cannot be mistaken for a current one.
    collider._sequence = ++_nextSequence;
    collider._proxy = _tree->CreateProxy(BoundsOf(outline), &collider);
    collider._physics = this;
    _colliders.push_back(&collider);
    _bySequence.emplace(collider._sequence, &collider);
}

// Takes the collider out and tells both sides of each contact it had. The partners are looked up
// first, and the handlers run only once the collider is gone from the tree, so a query made inside
// one no longer finds it.
void PhysicsScene::Remove(Collider& collider) {
    if (collider._physics != this) return;
    std::vector<Contact> contacts = TakeContactsOf(collider);
    std::vector<Collider*> others;
    for (const Contact& contact : contacts)
        others.push_back(Find(contact.first == collider._sequence ? contact.second : contact.first));
    Forget(collider);
    for (Collider* other : others)
        if (other) RaiseExit(collider, *other);
}

// Takes the collider out without raising exits. The Collider destructor relies on that: the
// derived part of the object is already gone by then, so its handlers could not run.
void PhysicsScene::Forget(Collider& collider) {
    if (collider._physics != this) return;
    TakeContactsOf(collider);
    _tree->DestroyProxy(collider._proxy);
    std::erase(_colliders, &collider);
    _bySequence.erase(collider._sequence);
    collider._physics = nullptr;
    collider._proxy = -1;
}

// Removes and returns the contacts of one collider. It may be either half of a pair, so the whole
// set is walked.
std::vector<PhysicsScene::Contact> PhysicsScene::TakeContactsOf(const Collider& collider) {
    std::vector<Contact> taken;
    for (auto it = _contacts.begin(); it != _contacts.end();) {
        if (it->first == collider._sequence || it->second == collider._sequence) {
            taken.push_back(*it);
            it = _contacts.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

// Null once the collider with that number has left.
Collider* PhysicsScene::Find(std::uint64_t sequence) const {
    auto found = _bySequence.find(sequence);
    return found == _bySequence.end() ? nullptr : found->second;
}

void PhysicsScene::SyncTransforms() {
    // Queries come many to a step; the world shapes only need deriving again once something moved.
    const std::uint64_t revision = Transform::PlacementRevision();
    // The count is compared as well, so a change in the number of colliders also leads to a pass
    // over them.
    if (revision == _syncedRevision && _colliders.size() == _syncedCount) return;
    _syncedRevision = revision;
    _syncedCount = _colliders.size();
    for (Collider* collider : _colliders) {
        // Most colliders (cells, towers) never move: only those whose object or a parent was placed
        // since their shape was derived are derived again.
        if (collider->_shapeAt != 0 && collider->GetGameObject().GetTransform().PlacedAtInChain() <= collider->_shapeAt)
            continue;
        ColliderShape outline = collider->WorldShape();
        // _shapeAt is left alone too, so the collider is tried again once the revision has moved
        // on.
        if (!IsFinite(outline)) continue; // stays where it last was, rather than corrupting the tree
        // The move tells the tree which way the collider goes, so a walker is not re-inserted every step.
        b2Vec2 move = ToB2(outline.Center - collider->_shape.Center);
        collider->_shape = outline;
        collider->_shapeAt = revision;
        _tree->MoveProxy(collider->_proxy, BoundsOf(outline), move);
    }
}

// The search shared by the overlap and point queries: the tree narrows by bounds, then the mask
// and the caller's test decide. `test` sees shapes that are already synced, so it can read _shape
// directly.
template <class Test>
std::vector<Collider*> PhysicsScene::Query(Vector2 lower, Vector2 upper, LayerMask mask, Test test) {
    SyncTransforms();
    struct Visitor {
        const b2DynamicTree& Tree;
        LayerMask Mask;
        Test& Accept;
        std::vector<Collider*> Found;
        bool QueryCallback(int32 proxy) {
            auto* collider = static_cast<Collider*>(Tree.GetUserData(proxy));
            // The tree stores bounds with a margin, so a candidate may not touch the area at all;
            // the cheap mask check goes before the exact test.
            if (InMask(*collider, Mask) && Accept(*collider)) Found.push_back(collider);
            // True tells the tree to go on; false would end the search at the first candidate.
            return true;
        }
    } visitor{*_tree, mask, test, {}};
    b2AABB bounds;
    bounds.lowerBound = ToB2(lower);
    bounds.upperBound = ToB2(upper);
    _tree->Query(&visitor, bounds);
    // The tree's order depends on how it happens to be balanced; sorting by sequence gives the
    // order in which the colliders were enabled.
    std::sort(visitor.Found.begin(), visitor.Found.end(),
              [](const Collider* a, const Collider* b) { return a->_sequence < b->_sequence; });
    // Found is a member of a local, which a plain return would copy.
    return std::move(visitor.Found);
}

std::vector<Collider*> PhysicsScene::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
    ColliderShape probe;
    probe.Center = center;
    // A negative radius becomes 0. With the arguments in this order a NaN radius stays NaN, so the
    // check below turns it away.
    probe.Radius = std::max(radius, 0.0f);
    if (!IsFinite(probe)) return {};
    ExactShape circle(probe);
    Vector2 extent{probe.Radius, probe.Radius};
    // Centre (3, 4) with radius 2 searches from (1, 2) to (5, 6); the exact test then drops what
    // lies only in the corners.
    return Query(center - extent, center + extent, mask, [&](const Collider& collider) {
        ExactShape other(collider._shape);
        return b2TestOverlap(circle.Shape, 0, other.Shape, 0, circle.Where, other.Where);
    });
}

std::vector<Collider*> PhysicsScene::PickPoint(Vector2 point, LayerMask mask) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return {};
    b2Vec2 at = ToB2(point);
    std::vector<Collider*> picked = Query(point, point, mask, [&](const Collider& collider) {
        ExactShape shape(collider._shape);
        return shape.Shape->TestPoint(shape.Where, at);
    });
    // Query returns the oldest first; a pick wants the front one first.
    std::sort(picked.begin(), picked.end(), [](const Collider* a, const Collider* b) { return IsInFrontOf(*a, *b); });
    return picked;
}

// Sequences are unique, so two different colliders never tie: at equal depth, number 9 is in front
// of number 5. The sort in PickPoint and the ray's tie-break both use this order.
bool PhysicsScene::IsInFrontOf(const Collider& a, const Collider& b) {
    if (a.Depth() != b.Depth()) return a.Depth() < b.Depth();
    return a._sequence > b._sequence;
}

std::optional<RaycastHit> PhysicsScene::RayCast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    Vector2 unit = direction.Normalized();
    // Normalized gives zero for a direction too short to have one. Writing `!(distance >= 0)`
    // rejects NaN along with negative lengths.
    if (unit == Vector2{} || !(distance >= 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y))
        return std::nullopt;
    // The tree needs a segment with a length and a finite end. A ray of length 0 is answered as a
    // point pick instead, and an infinite one hits nothing.
    if (distance == 0 || !std::isfinite(distance)) {
        if (distance != 0) return std::nullopt;
        std::vector<Collider*> picked = PickPoint(origin, mask);
        if (picked.empty()) return std::nullopt;
        return RaycastHit{picked.front(), origin, -unit, 0};
    }
    SyncTransforms();
    struct Visitor {
        const b2DynamicTree& Tree;
        LayerMask Mask;
        Vector2 Origin, Unit;
        float Length;
        std::optional<RaycastHit> Best;
        float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
            auto* collider = static_cast<Collider*>(Tree.GetUserData(proxy));
            // Returning maxFraction keeps the ray at its full length, so the remaining candidates
            // are still visited; 0 would stop the cast.
            if (!InMask(*collider, Mask)) return input.maxFraction;
            ExactShape shape(collider->_shape);
            // Starts as a hit at the origin, facing back along the ray. It stays so when the
            // origin is inside the shape, where Box2D's own ray cast reports no hit.
            RaycastHit hit{collider, Origin, -Unit, 0};
            if (!shape.Shape->TestPoint(shape.Where, input.p1)) {
                b2RayCastOutput output;
                if (!shape.Shape->RayCast(&output, input, shape.Where, 0)) return input.maxFraction;
                // The fraction runs from p1 to p2: 0.25 on a ray of length 10 is a distance of
                // 2.5.
                hit.Distance = output.fraction * Length;
                hit.Point = Origin + Unit * hit.Distance;
                hit.Normal = {output.normal.x, output.normal.y};
            }
            if (IsBetter(hit)) Best = hit;
            return input.maxFraction;
        }
        // The nearest hit wins. Several shapes around the origin all have distance 0, and there
        // the front one is taken, as in a point pick.
        bool IsBetter(const RaycastHit& hit) const {
            if (!Best) return true;
            if (hit.Distance != Best->Distance) return hit.Distance < Best->Distance;
            return IsInFrontOf(*hit.HitCollider, *Best->HitCollider);
        }
    } visitor{*_tree, mask, origin, unit, distance, std::nullopt};
    b2RayCastInput input;
    input.p1 = ToB2(origin);
    input.p2 = ToB2(origin + unit * distance);
    input.maxFraction = 1;
    _tree->RayCast(&visitor, input);
    return visitor.Best;
}

// Reads the cached shapes, so SyncTransforms must have run. Two triggers find each other twice,
// but the smaller sequence always goes first: 7 meeting 3 and 3 meeting 7 both give (3, 7), which
// the set keeps once.
std::set<PhysicsScene::Contact> PhysicsScene::CurrentTriggerContacts() {
    std::set<Contact> current;
    for (Collider* trigger : _colliders) {
        // Only triggers start a search, so two colliders that are both solid never form a contact.
        if (!trigger->IsTrigger()) continue;
        ExactShape triggerShape(trigger->_shape);
        struct Visitor {
            const b2DynamicTree& Tree;
            Collider& Trigger;
            const ExactShape& TriggerShape;
            std::set<Contact>& Current;
            bool QueryCallback(int32 proxy) {
                auto* other = static_cast<Collider*>(Tree.GetUserData(proxy));
                // This also skips the trigger itself, which the tree finds within its own bounds.
                if (&other->GetGameObject() == &Trigger.GetGameObject()) return true;
                ExactShape otherShape(other->_shape);
                if (b2TestOverlap(TriggerShape.Shape, 0, otherShape.Shape, 0, TriggerShape.Where, otherShape.Where))
                    Current.insert(std::minmax(Trigger._sequence, other->_sequence));
                return true;
            }
        } visitor{*_tree, *trigger, triggerShape, current};
        _tree->Query(&visitor, BoundsOf(trigger->_shape));
    }
    return current;
}

// Both sets are sorted, as set_difference requires. With (1, 2) and (1, 3) known and (1, 3) and
// (2, 4) found now, (1, 2) is an exit, (2, 4) an enter, and (1, 3) is not told again.
void PhysicsScene::Step() {
    SyncTransforms();
    std::set<Contact> current = CurrentTriggerContacts();
    std::vector<Contact> exits, enters;
    std::set_difference(_contacts.begin(), _contacts.end(), current.begin(), current.end(), std::back_inserter(exits));
    std::set_difference(current.begin(), current.end(), _contacts.begin(), _contacts.end(), std::back_inserter(enters));
    // Handlers may enable, disable or move colliders; every contact is checked again before it is told.
    for (const Contact& contact : exits) {
        Collider* first = Find(contact.first);
        Collider* second = Find(contact.second);
        // Erasing comes before telling. It yields 0 when a handler has already ended the contact
        // through Remove, which raised that exit itself.
        if (first && second && _contacts.erase(contact)) RaiseExit(*first, *second);
    }
    for (const Contact& contact : enters) RaiseEnter(contact);
}

void PhysicsScene::RaiseExit(Collider& first, Collider& second) {
    Deliver(first, second, false);
    Deliver(second, first, false);
}

void PhysicsScene::RaiseEnter(const Contact& contact) {
    Collider* first = Find(contact.first);
    Collider* second = Find(contact.second);
    // The contact is stored before anyone is told, so if a handler disables one of the two, Remove
    // finds it and raises the matching exit.
    if (!first || !second || !_contacts.insert(contact).second) return;
    Deliver(*first, *second, true);
    // The first side's handlers may have ended the contact already, exit included.
    if (_contacts.contains(contact)) Deliver(*second, *first, true);
}

// Calls the handlers of one side, on every live component of the object and not just the collider.
void PhysicsScene::Deliver(Collider& collider, Collider& other, bool entered) {
    GameObject& object = collider.GetGameObject();
    // The count is fixed up front, so components added by a handler are not told; the second bound
    // in the loop covers a list that has shrunk meanwhile.
    const std::size_t count = object.Components().size();
    for (std::size_t i = 0; i < count && i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (!component->IsActiveAndEnabled() || component->IsDestroyed()) continue;
        auto where = [&] {
            return fmt::format("{} of {} on '{}'", entered ? "OnTriggerEnter" : "OnTriggerExit",
                               TypeName::OfObject(*component), object.Name());
        };
        // Guarded one by one, so a handler that throws does not keep the event from the remaining
        // components.
        CallbackGuard::Run(where, [&] {
            if (entered) component->OnTriggerEnter(other);
            else component->OnTriggerExit(other);
        });
    }
}

} // namespace engine
