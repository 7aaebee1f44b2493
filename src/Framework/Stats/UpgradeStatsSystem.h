#pragma once

#include "engine/Component.h"
#include "engine/Subscription.h"

#include <unordered_map>
#include <vector>

class IStatBonus;
class IUpgradeableStat;
struct UpgradeTag;

/// Keeps the registered stats and the active bonuses by tag and recomputes every stat of a tag
/// whenever a stat of it registers or a bonus of it is added, removed or changes its "Value".
/// A long-lived service. Holds stats and bonuses by pointer: each must leave before it dies.
class UpgradeStatsSystem : public engine::Component {
public:
    /// Appends `stat` to its tag's list and recomputes the tag. False, with nothing changed, for a
    /// null stat or a stat without a tag.
    bool RegisterStat(IUpgradeableStat* stat);
    /// Removes the first occurrence of `stat`; the stat keeps its last value. False for a null
    /// stat, a stat without a tag, or a tag with no registered stat.
    bool UnregisterStat(IUpgradeableStat* stat);

    /// Appends the bonus to its tag's list, follows its "Value" changes and recomputes the tag.
    /// A bonus without a tag is refused with an error.
    void AddBonus(IStatBonus& bonus);
    /// Removes the first occurrence of the bonus from its tag's list, recomputes the tag and stops
    /// following the bonus; nothing when its tag has no bonus.
    void RemoveBonus(IStatBonus& bonus);

private:
    void Refresh(const UpgradeTag* tag);

    std::unordered_map<const UpgradeTag*, std::vector<IUpgradeableStat*>> _registeredStats;
    std::unordered_map<const UpgradeTag*, std::vector<IStatBonus*>> _bonuses;
    std::unordered_map<IStatBonus*, std::vector<engine::Subscription>> _bonusSubscriptions;
};
