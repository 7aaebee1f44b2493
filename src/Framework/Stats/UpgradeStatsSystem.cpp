#include "Framework/Stats/UpgradeStatsSystem.h"

#include "Framework/Stats/IStatBonus.h"
#include "Framework/Stats/IUpgradeableStat.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

template <class T> void EraseFirst(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

} // namespace

bool UpgradeStatsSystem::RegisterStat(IUpgradeableStat* stat) {
    if (!stat || !stat->Tag()) return false;
    _registeredStats[stat->Tag()].push_back(stat);
    Refresh(stat->Tag());
    return true;
}

bool UpgradeStatsSystem::UnregisterStat(IUpgradeableStat* stat) {
    if (!stat || !stat->Tag()) return false;
    auto it = _registeredStats.find(stat->Tag());
    if (it == _registeredStats.end()) return false;
    EraseFirst(it->second, stat);
    if (it->second.empty()) _registeredStats.erase(it);
    return true;
}

void UpgradeStatsSystem::AddBonus(IStatBonus& bonus) {
    if (!bonus.Tag()) {
        engine::Log::Error("A stat bonus without a tag cannot be added");
        return;
    }
    const UpgradeTag* tag = bonus.Tag();
    _bonuses[tag].push_back(&bonus);
    _bonusSubscriptions[&bonus].push_back(bonus.OnPropertyChanged.Subscribe(
        [this, tag](IStatBonus&, const std::string& property) {
            if (property == "Value") Refresh(tag);
        }));
    Refresh(tag);
}

void UpgradeStatsSystem::RemoveBonus(IStatBonus& bonus) {
    auto it = _bonuses.find(bonus.Tag());
    if (it == _bonuses.end()) return;
    EraseFirst(it->second, &bonus);
    Refresh(bonus.Tag());
    if (auto subscriptions = _bonusSubscriptions.find(&bonus); subscriptions != _bonusSubscriptions.end()) {
        if (!subscriptions->second.empty()) subscriptions->second.pop_back();
        if (subscriptions->second.empty()) _bonusSubscriptions.erase(subscriptions);
    }
    if (it->second.empty()) _bonuses.erase(it);
}

void UpgradeStatsSystem::Refresh(const UpgradeTag* tag) {
    auto stats = _registeredStats.find(tag);
    if (stats == _registeredStats.end()) return;
    auto bonuses = _bonuses.find(tag);
    static const std::vector<IStatBonus*> none;
    for (IUpgradeableStat* stat : stats->second) stat->Recalculate(bonuses == _bonuses.end() ? none : bonuses->second);
}
