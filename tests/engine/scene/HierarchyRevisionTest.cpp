/*
 * Checks which objects get a new hierarchy revision when something in the tree changes, so that a
 * reader can tell from one object whether anything at or below it was added, removed or moved.
 * Each case builds the same small tree in a new engine, notes all revisions, makes one change and
 * compares. Changes of activity or enabling, and destroys not yet carried out, must leave the
 * revisions alone.
 */
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

using namespace engine;

namespace {

constexpr double Frame = 1.0 / 60;

/// root > mid > (leaf, twin), and root > other beside them, in a loaded scene.
struct Tree {
    GameObject* root = nullptr;
    GameObject* mid = nullptr;
    GameObject* leaf = nullptr;
    GameObject* twin = nullptr;
    GameObject* other = nullptr;

    // Gives the objects the names used in the expected sets. An entry may be null once a case has
    // destroyed its object, so callers have to check.
    std::map<std::string, GameObject*> Named() const {
        return {{"root", root}, {"mid", mid}, {"leaf", leaf}, {"twin", twin}, {"other", other}};
    }
};

struct RevisionCase {
    const char* change;
    std::function<void(Engine&, Tree&)> act;
    /// The objects whose revision must move; every other one still there must keep its own.
    std::set<std::string> moved;
};

} // namespace

TEST(HierarchyRevision, MovesOnTheChangedObjectAndEveryAncestorOnly) {
    const RevisionCase cases[] = {
        {"a component added below",
         [](Engine&, Tree& t) { t.leaf->AddComponent<Component>(); },
         {"leaf", "mid", "root"}},
        {"a component destroyed below",
         [](Engine& e, Tree& t) {
             e.Destroy(*t.leaf->Components().front());
             // Destroy only queues the component; the frame carries it out, and the revisions move
             // then.
             e.Frame(Frame);
         },
         {"leaf", "mid", "root"}},
        {"a child created below", [](Engine&, Tree& t) { t.leaf->AddChild("new"); }, {"leaf", "mid", "root"}},
        {"a detached tree adopted below",
         [](Engine&, Tree& t) { t.leaf->AdoptChild(std::make_unique<GameObject>("adopted")); },
         {"leaf", "mid", "root"}},
        {"an object destroyed below",
         [](Engine& e, Tree& t) {
             e.Destroy(*t.twin);
             e.Frame(Frame);
             // The object is gone after the frame, so the pointer is cleared to make the
             // comparison skip it.
             t.twin = nullptr;
         },
         {"mid", "root"}},
        {"an object moved to another parent",
         [](Engine&, Tree& t) { t.twin->SetParent(t.other); },
         {"mid", "root", "other"}},
        {"an object moved to the scene's roots", [](Engine&, Tree& t) { t.twin->SetParent(nullptr); }, {"mid", "root"}},
        {"a root moved under another root", [](Engine&, Tree& t) { t.root->SetParent(t.other); }, {"other"}},
        {"the children reordered", [](Engine&, Tree& t) { t.twin->SetSiblingIndex(0); }, {"mid", "root"}},
        // What is found stays the same; the reader filters by activity and enabling itself.
        {"an object deactivated", [](Engine&, Tree& t) { t.leaf->SetActive(false); }, {}},
        {"a component disabled", [](Engine&, Tree& t) { t.leaf->Components().front()->SetEnabled(false); }, {}},
        {"a destroy still pending", [](Engine& e, Tree& t) { e.Destroy(*t.twin); }, {}},
    };
    // A moved object keeps its own revision, and the parents on both sides change. Moving twin
    // from mid to other changes mid, root and other, but not twin.
    for (const RevisionCase& c : cases) {
        SCOPED_TRACE(c.change);
        Engine engine;
        Tree tree;
        engine.Scenes().Register("S", [&](Scene& s) {
            tree.root = &s.CreateRoot("root");
            tree.mid = &tree.root->AddChild("mid");
            tree.leaf = &tree.mid->AddChild("leaf");
            tree.leaf->AddComponent<Component>();
            tree.twin = &tree.mid->AddChild("twin");
            tree.other = &s.CreateRoot("other");
        });
        engine.Scenes().LoadScene("S");
        // Loading and the first frame are finished before the revisions are noted, so changes they
        // cause are not counted against the case.
        engine.Frame(Frame);
        std::map<std::string, std::uint64_t> before;
        for (auto& [name, object] : tree.Named()) before[name] = object->HierarchyRevision();

        c.act(engine, tree);

        // Checked both ways: an expected object that kept its revision fails, and so does an
        // unexpected one that moved. When twin is destroyed, mid and root must move while leaf and
        // other must not.
        for (auto& [name, object] : tree.Named())
            if (object) EXPECT_EQ(object->HierarchyRevision() != before[name], c.moved.count(name) == 1) << name;
    }
}
