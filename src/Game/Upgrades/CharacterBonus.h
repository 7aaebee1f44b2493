#pragma once

#include "Framework/Stats/IStatBonus.h"

class UpgradeInfo;

/// The stat bonus of one owned permanent upgrade: AdditionPerLevel x Level on every stat of the
/// upgrade's tag, combined as the upgrade's StatType says. Owned by Upgrades, which keeps it
/// added to the stat registry for as long as it lives.
class CharacterBonus : public IStatBonus {
public:
    /// A bonus of `info` (which must outlive it) at `level`; announces nothing.
    CharacterBonus(const UpgradeInfo& info, int level);

    const UpgradeInfo& Info() const { return *_info; }
    int Level() const { return _level; }
    /// Stores `level`, then raises OnPropertyChanged with "Level" and then "Value", also when the
    /// level did not change.
    void SetLevel(int level);

    /// The upgrade's tag.
    const UpgradeTag* Tag() const override;
    /// AdditionPerLevel x Level, multiplied in single precision and then widened (level 3 at 0.1
    /// gives 0.30000001192092896).
    double Value() const override;
    /// The upgrade's StatType.
    StatBonusType Mode() const override;

private:
    int _level = 0;
    const UpgradeInfo* _info;
};
