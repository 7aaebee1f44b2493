#pragma once

#include "engine/events/Event.h"

#include <vector>

class IStatBonus;
class UpgradeableStat;
struct UpgradeTag;

/// A number that follows the bonuses of its tag once registered with the UpgradeStatsSystem.
class IUpgradeableStat {
public:
    virtual ~IUpgradeableStat() = default;

    /// The kind of stat; null means the stat is never registered and keeps its default.
    virtual const UpgradeTag* Tag() const = 0;
    /// Raised with the stat when its default value changes.
    virtual engine::Event<UpgradeableStat&>& BaseValueChanged() = 0;
    /// Recomputes the value from the default and `bonuses` (every bonus of the stat's tag).
    virtual void Recalculate(const std::vector<IStatBonus*>& bonuses) = 0;
};
