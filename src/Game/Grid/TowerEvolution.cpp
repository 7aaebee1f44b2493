/*
 * Supplies one bonus to a tower: OnStart climbs from its own object through the parents and
 * registers with the first provider it meets, so providers further up never hear of it.
 */
#include "Game/Grid/TowerEvolution.h"

#include "Game/Grid/EvolutionTag.h"
#include "Game/Grid/IEvolutionBonusProvider.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void TowerEvolution::Configure(const EvolutionTag* tag, float value, EvolutionBonusType bonusType) {
    _tag = tag;
    _value = value;
    _bonusType = bonusType;
}

float TowerEvolution::GetBonus(float defaultValue) const {
    // For a default of 10 and a value of 0.2, Multiply gives 2 and Add gives 0.2; the default
    // itself is not included.
    return _bonusType == EvolutionBonusType::Add ? _value : _value * defaultValue;
}

void TowerEvolution::OnStart() {
    for (const engine::GameObject* object = &GetGameObject(); object; object = object->Parent())
        if (auto* provider = object->GetComponent<IEvolutionBonusProvider>()) {
            provider->RegisterEvolution(*this);
            return;
        }
    engine::Log::ErrorF("The evolution {0} stands on no tower; its bonus reaches nothing", GetGameObject().Name());
}
