#pragma once

#include <functional>

class EvolutionTag;
class TowerEvolution;

/// What an attacker asks of the tower it stands on, without knowing the tower: the bonus of its
/// evolutions for a stat, and a call when an evolution of a tag arrives. Heroes have none.
class IEvolutionBonusProvider {
public:
    virtual ~IEvolutionBonusProvider() = default;
    /// The summed bonus of the evolutions whose tag has `tag`'s name, for a stat of `defaultValue`.
    virtual float GetBonus(const EvolutionTag& tag, float defaultValue) = 0;
    /// An evolution arrived: runs the callback subscribed for its tag asset, then announces it.
    virtual void RegisterEvolution(TowerEvolution& towerEvolution) = 0;
    /// A later subscription for the same tag asset replaces this one.
    virtual void SubscribeToEvolution(const EvolutionTag& evolutionTag, std::function<void()> onEvolution) = 0;
};
