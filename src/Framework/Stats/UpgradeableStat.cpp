#include "Framework/Stats/UpgradeableStat.h"

#include "Framework/Stats/IStatBonus.h"

UpgradeableStat::UpgradeableStat(double defaultValue, const UpgradeTag* tag)
    : engine::ObservableValue<double>(defaultValue), _defaultValue(defaultValue), _tag(tag) {}

void UpgradeableStat::Recalculate(const std::vector<IStatBonus*>& bonuses) {
    double sum = _defaultValue;
    double factor = 1;
    for (IStatBonus* bonus : bonuses) {
        if (bonus->Mode() == StatBonusType::Multiply) factor += bonus->Value();
        else if (bonus->Mode() == StatBonusType::Add) sum += bonus->Value();
    }
    SetValue(sum * factor);
}
