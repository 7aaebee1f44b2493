/*
 * Narrows the gate's trigger entries to objects carrying an Enemy and raises an event.
 */
#include "Game/Tutorial/GateEnterTrigger.h"

#include "Game/Grid/Enemy.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

void GateEnterTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().GetComponent<Enemy>()) OnEnemyReachedGate.Invoke();
}
