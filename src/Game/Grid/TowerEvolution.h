#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

class EvolutionTag;

/// One evolution of a tower, placed under it by the evolve action. It registers with the tower
/// above it when it starts; the tower sums its bonus for every stat of its tag's name.
class TowerEvolution : public engine::Component {
public:
    enum class EvolutionBonusType : std::int32_t {
        /// The bonus is the value times the stat's default value.
        Multiply = 0,
        /// The bonus is the value itself.
        Add = 1,
    };

    /// Template data: the tag (an asset that outlives the evolution), the value and how it applies.
    void Configure(const EvolutionTag* tag, float value, EvolutionBonusType bonusType);

    /// Null only on an unconfigured evolution, which matches no stat.
    const EvolutionTag* Tag() const { return _tag; }
    float Value() const { return _value; }
    EvolutionBonusType BonusType() const { return _bonusType; }
    /// This evolution's bonus for a stat of `defaultValue`.
    float GetBonus(float defaultValue) const;

protected:
    /// Registers with the bonus provider on its own object or the nearest one above it.
    void OnStart() override;

private:
    const EvolutionTag* _tag = nullptr;
    float _value = 0;
    EvolutionBonusType _bonusType = EvolutionBonusType::Multiply;
};
