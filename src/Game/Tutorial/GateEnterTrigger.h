#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

/// Added to the gate by the first-level lesson: tells whoever listens that an enemy's collider
/// entered the gate's trigger. It stays on the gate for the rest of the match.
class GateEnterTrigger : public engine::Component {
public:
    /// Raised on every enemy entering, also after the lesson has stopped listening.
    engine::Event<> OnEnemyReachedGate;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
