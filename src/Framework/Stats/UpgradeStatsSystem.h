#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <unordered_map>
#include <vector>

class IStatBonus;
class IUpgradeableStat;
struct UpgradeTag;

/// Keeps the registered stats and the active bonuses by tag and recomputes every stat of a tag
/// whenever a stat of it registers or changes its default, or a bonus of it is added, removed or
/// changes its "Value". A long-lived service.
///
/// Lifetimes: the system holds stats and bonuses by pointer. A stat registered with RegisterStat
/// must be unregistered before it dies; owners that can die first (towers, attackers) use
/// RegisterStatScoped and keep the returned subscription no longer than the stat. Bonuses stay
/// added for the life of the system. Destroying the system ends all of its subscriptions.
class UpgradeStatsSystem : public engine::Component {
public:
    UpgradeStatsSystem();
    ~UpgradeStatsSystem() override;

    /// Appends `stat` to its tag's list, follows its default value and recomputes the tag. False,
    /// with nothing changed, for a null stat or a stat without a tag. A stat registered twice is
    /// listed twice.
    bool RegisterStat(IUpgradeableStat* stat);
    /// RegisterStat for each stat in order.
    void RegisterStats(const std::vector<IUpgradeableStat*>& stats);
    /// Stops following the stat and removes its first occurrence; the stat keeps its last value.
    /// False for a null stat, a stat without a tag, or a tag with no registered stat; true otherwise,
    /// also when this stat was not listed.
    bool UnregisterStat(IUpgradeableStat* stat);
    /// UnregisterStat for each stat in order.
    void UnregisterStats(const std::vector<IUpgradeableStat*>& stats);
    /// RegisterStat, undone when the returned subscription is disposed or destroyed, without reading
    /// the stat again, so it may be disposed while the stat's owner is being torn down. Hand it to
    /// the owning component (`.AddTo(*this)`) or keep it as a member declared after the stat. The
    /// subscription is inactive when the stat was refused (no tag). Safe to outlive the system.
    [[nodiscard]] engine::Subscription RegisterStatScoped(IUpgradeableStat& stat);

    /// Appends the bonus to its tag's list, follows its "Value" changes and recomputes the tag.
    /// A bonus without a tag is refused with an error.
    void AddBonus(IStatBonus& bonus);
    /// Removes the first occurrence of the bonus from its tag's list, recomputes the tag and stops
    /// following the bonus; nothing when its tag has no bonus.
    void RemoveBonus(IStatBonus& bonus);

private:
    /// Recalculates every stat registered under `tag`, in registration order, with its bonuses.
    void Refresh(const UpgradeTag* tag);
    /// Unregisters one occurrence of `stat` from `tag` without dereferencing the stat.
    void Forget(const UpgradeTag* tag, IUpgradeableStat* stat);
    bool IsRegistered(const UpgradeTag* tag, const IUpgradeableStat* stat) const;

    std::unordered_map<const UpgradeTag*, std::vector<IUpgradeableStat*>> _registeredStats;
    std::unordered_map<const UpgradeTag*, std::vector<IStatBonus*>> _bonuses;
    /// One subscription per registration or addition, so a double registration needs two removals.
    std::unordered_map<IUpgradeableStat*, std::vector<engine::Subscription>> _statSubscriptions;
    std::unordered_map<IStatBonus*, std::vector<engine::Subscription>> _bonusSubscriptions;
};
