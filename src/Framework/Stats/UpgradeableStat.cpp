/*
 * Turns a default value and a list of bonuses into the observable value. Changing the default only
 * raises an event; whoever listens, such as UpgradeStatsSystem, answers with Recalculate, which
 * sets the new value.
 */
#include "Framework/Stats/UpgradeableStat.h"

#include "Framework/Stats/IStatBonus.h"
#include "Framework/Stats/UpgradeTag.h"
#include "engine/storage/AssetCache.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

UpgradeableStat::UpgradeableStat(double defaultValue, const UpgradeTag* tag)
    : ObservableValue(defaultValue), _defaultValue(defaultValue), _tag(tag) {}

void UpgradeableStat::SetDefaultValue(double value) {
    // Finite doubles that differ are at least denorm_min apart, so this is an exact equality test,
    // not a tolerance: 5 to 5.0000001 still raises the event.
    if (std::abs(value - _defaultValue) < std::numeric_limits<double>::denorm_min()) return;
    _defaultValue = value;
    _baseValueChanged.Invoke(*this);
}

void UpgradeableStat::Recalculate(const std::vector<IStatBonus*>& bonuses) {
    // Starts from the default each time, so repeated calls do not accumulate. Default 10 with Add
    // 5, Multiply 0.2 and Multiply 0.3 gives 15 * 1.5 = 22.5.
    double sum = _defaultValue;
    double factor = 1;
    for (const IStatBonus* bonus : bonuses) {
        switch (bonus->Mode()) {
        case StatBonusType::Multiply: factor += bonus->Value(); break;
        case StatBonusType::Add: sum += bonus->Value(); break;
        }
    }
    SetValue(sum * factor);
}

void UpgradeableStat::OnAfterDeserialize() { SetValue(_defaultValue); }

void from_json(const nlohmann::json& json, UpgradeableStat& stat) {
    // A missing key keeps the field's current content, while an explicit null "Tag" clears it.
    if (auto it = json.find("DefaultValue"); it != json.end()) stat._defaultValue = it->get<double>();
    if (auto it = json.find("Tag"); it != json.end())
        stat._tag = it->is_null() ? nullptr : engine::AssetCache::Resolve<UpgradeTag>(it->get<std::string>());
    stat.OnAfterDeserialize();
}
