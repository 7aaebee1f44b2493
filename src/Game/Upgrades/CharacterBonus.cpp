/*
 * Computes a stat bonus from an upgrade's per-level amount and the owned level, and notifies
 * listeners of level changes.
 */
#include "Game/Upgrades/CharacterBonus.h"

#include "Game/Upgrades/UpgradeInfo.h"

CharacterBonus::CharacterBonus(const UpgradeInfo& info, int level) : _level(level), _info(&info) {}

void CharacterBonus::SetLevel(int level) {
    // Stored before the events, so a listener reading Value gets the new product.
    _level = level;
    OnPropertyChanged.Invoke(*this, "Level");
    OnPropertyChanged.Invoke(*this, "Value");
}

const UpgradeTag* CharacterBonus::Tag() const { return _info->Tag(); }

double CharacterBonus::Value() const {
    float value = _info->AdditionPerLevel() * static_cast<float>(_level);
    return static_cast<double>(value);
}

StatBonusType CharacterBonus::Mode() const { return _info->StatType(); }
