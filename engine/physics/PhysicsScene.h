#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

class b2DynamicTree;

namespace engine {

class Collider;

/// The colliders of one scene in one broad-phase tree, with the scene's queries and trigger
/// contacts. Colliders add and remove themselves as they are enabled and disabled. Every query
/// and every step first moves the tree's entries to where the colliders' transforms are now.
/// Queries return colliders whose object's layer is in the mask, in a stable order; the pointers
/// they return are valid until the end of the frame.
class PhysicsScene {
public:
    PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;
    ~PhysicsScene();

    /// Colliders touching or inside the circle, in the order they were enabled.
    std::vector<Collider*> OverlapCircle(Vector2 center, float radius, LayerMask mask = AllLayers);
    /// Colliders containing the point, front-most first (see Collider::Depth).
    std::vector<Collider*> PickPoint(Vector2 point, LayerMask mask = AllLayers);
    /// The nearest collider along the ray from `origin` in `direction`, up to `distance`; at equal
    /// distances the front-most. None for a zero direction or a negative distance.
    std::optional<RaycastHit> RayCast(Vector2 origin, Vector2 direction, float distance, LayerMask mask = AllLayers);

    /// After a physics step's PhysicsUpdate: moves the colliders with their transforms, compares the
    /// contacts of trigger colliders with those of the last step and reports the exits, then the
    /// enters, each in a stable order.
    void Step();

    /// Colliders in the broad phase.
    std::size_t Count() const { return _colliders.size(); }

private:
    friend class Collider;
    using Contact = std::pair<std::uint64_t, std::uint64_t>; // lower sequence first

    void Add(Collider& collider);
    /// Takes the collider out and reports the exits of its contacts.
    void Remove(Collider& collider);
    /// Takes the collider out without reporting anything (it is being deleted).
    void Forget(Collider& collider);
    std::vector<Contact> TakeContactsOf(const Collider& collider);

    void SyncTransforms();
    template <class Test> std::vector<Collider*> Query(Vector2 lower, Vector2 upper, LayerMask mask, Test test);
    std::set<Contact> CurrentTriggerContacts();
    void RaiseExit(Collider& first, Collider& second);
    void RaiseEnter(const Contact& contact);
    /// Calls OnTriggerEnter or OnTriggerExit on the live components of `collider`'s object.
    static void Deliver(Collider& collider, Collider& other, bool entered);
    Collider* Find(std::uint64_t sequence) const;
    /// Lower depth first; at equal depth the collider enabled last.
    static bool IsInFrontOf(const Collider& a, const Collider& b);

    std::unique_ptr<b2DynamicTree> _tree;
    /// The placement revision and collider count the tree's shapes were last derived at.
    std::uint64_t _syncedRevision = ~std::uint64_t{0};
    std::size_t _syncedCount = 0;
    std::vector<Collider*> _colliders; // in the order they were enabled
    std::unordered_map<std::uint64_t, Collider*> _bySequence;
    std::set<Contact> _contacts; // trigger contacts whose enter has been reported
    std::uint64_t _nextSequence = 0;
};

} // namespace engine
