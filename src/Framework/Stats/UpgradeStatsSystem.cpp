/*
 * Routes changes to the stats they affect, with the tag's address as the common key. Registering a
 * stat, changing its default, or adding, removing or revaluing a bonus all end in Refresh, which
 * hands the tag's current bonuses to its stats through Recalculate. Two further maps hold the
 * subscriptions that trigger this, keyed by stat or bonus, and are kept in step with the lists.
 * Recalculation can run listeners that call back into the system, so no iterator is trusted across
 * a Refresh.
 */
#include "Framework/Stats/UpgradeStatsSystem.h"

#include "Framework/Stats/IStatBonus.h"
#include "Framework/Stats/IUpgradeableStat.h"
#include "Framework/Stats/UpgradeableStat.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace {

/// Removes the first occurrence of `item` from the list of `key`; drops the key when its list is empty.
template <class Map, class Key, class Item> void EraseFirst(Map& map, const Key& key, const Item& item) {
    auto entry = map.find(key);
    if (entry == map.end()) return;
    auto& list = entry->second;
    if (auto it = std::ranges::find(list, item); it != list.end()) list.erase(it);
    // An empty list must not stay behind: UnregisterStat takes the presence of the key to mean
    // that the tag still has a stat.
    if (list.empty()) map.erase(entry);
}

/// Ends the most recent subscription of `key`; drops the key when none is left.
template <class Map, class Key> void PopSubscription(Map& map, const Key& key) {
    auto entry = map.find(key);
    if (entry == map.end()) return;
    // The list is never empty here, because keys are created together with their first
    // subscription and dropped with their last. Destroying the element is what ends the
    // subscription.
    entry->second.pop_back();
    if (entry->second.empty()) map.erase(entry);
}

} // namespace

UpgradeStatsSystem::UpgradeStatsSystem() = default;

UpgradeStatsSystem::~UpgradeStatsSystem() = default;

bool UpgradeStatsSystem::RegisterStat(IUpgradeableStat* stat) {
    if (!stat || !stat->Tag()) return false;
    const UpgradeTag* tag = stat->Tag();
    // Listing comes before Refresh, which recalculates only listed stats; the new stat thus picks
    // up bonuses added earlier. Registered twice, a stat is recalculated twice per refresh and
    // needs two removals.
    _registeredStats[tag].push_back(stat);
    _statSubscriptions[stat].push_back(
        stat->BaseValueChanged().Subscribe([this](UpgradeableStat& changed) { Refresh(changed.Tag()); }));
    Refresh(tag);
    return true;
}

void UpgradeStatsSystem::RegisterStats(const std::vector<IUpgradeableStat*>& stats) {
    for (IUpgradeableStat* stat : stats) RegisterStat(stat);
}

bool UpgradeStatsSystem::UnregisterStat(IUpgradeableStat* stat) {
    if (!stat || !stat->Tag() || !_registeredStats.contains(stat->Tag())) return false;
    Forget(stat->Tag(), stat);
    return true;
}

void UpgradeStatsSystem::UnregisterStats(const std::vector<IUpgradeableStat*>& stats) {
    for (IUpgradeableStat* stat : stats) UnregisterStat(stat);
}

engine::Subscription UpgradeStatsSystem::RegisterStatScoped(IUpgradeableStat& stat) {
    if (!RegisterStat(&stat)) return {};
    // The tag is read now and the stat is kept as a bare address, used later only as a lookup key.
    // The weak handle turns disposal into a no-op once the system is gone.
    return engine::Subscription([system = GetWeakAs<UpgradeStatsSystem>(), tag = stat.Tag(), stat = &stat] {
        if (auto* alive = system.Get()) alive->Forget(tag, stat);
    });
}

void UpgradeStatsSystem::AddBonus(IStatBonus& bonus) {
    const UpgradeTag* tag = bonus.Tag();
    if (!tag) {
        engine::Log::Error("A stat bonus without a tag cannot be added to the upgrade stats");
        return;
    }
    _bonuses[tag].push_back(&bonus);
    _bonusSubscriptions[&bonus].push_back(
        bonus.OnPropertyChanged.Subscribe([this, tag](IStatBonus& /*sender*/, const std::string& property) {
            // Other properties, such as "Level", cause no recalculation; a bonus must report
            // "Value" for its stats to follow.
            if (property == "Value") Refresh(tag);
        }));
    Refresh(tag);
}

void UpgradeStatsSystem::RemoveBonus(IStatBonus& bonus) {
    const UpgradeTag* tag = bonus.Tag();
    auto entry = _bonuses.find(tag);
    if (entry == _bonuses.end()) return;
    auto& list = entry->second;
    if (auto it = std::ranges::find(list, &bonus); it != list.end()) list.erase(it);
    // Refresh may run listeners that change `_bonuses`, so `entry` and `list` are not used after
    // it; the tag is looked up again below before its empty list is dropped.
    Refresh(tag); // after the last bonus, the stats are back at their defaults
    PopSubscription(_bonusSubscriptions, &bonus);
    if (auto again = _bonuses.find(tag); again != _bonuses.end() && again->second.empty()) _bonuses.erase(again);
}

void UpgradeStatsSystem::Refresh(const UpgradeTag* tag) {
    auto registered = _registeredStats.find(tag);
    if (registered == _registeredStats.end()) return;
    // Copies: a listener of a recomputed value may register or unregister stats or add bonuses.
    const std::vector<IUpgradeableStat*> stats = registered->second;
    auto bonusEntry = _bonuses.find(tag);
    const std::vector<IStatBonus*> bonuses =
        bonusEntry == _bonuses.end() ? std::vector<IStatBonus*>{} : bonusEntry->second;
    // A listener may have unregistered a stat, and its owner destroyed it, earlier in this loop.
    // IsRegistered compares addresses only, so such a stat is skipped without being touched.
    for (IUpgradeableStat* stat : stats)
        if (IsRegistered(tag, stat)) stat->Recalculate(bonuses);
}

void UpgradeStatsSystem::Forget(const UpgradeTag* tag, IUpgradeableStat* stat) {
    PopSubscription(_statSubscriptions, stat);
    EraseFirst(_registeredStats, tag, stat);
}

bool UpgradeStatsSystem::IsRegistered(const UpgradeTag* tag, const IUpgradeableStat* stat) const {
    auto entry = _registeredStats.find(tag);
    return entry != _registeredStats.end() && std::ranges::find(entry->second, stat) != entry->second.end();
}
