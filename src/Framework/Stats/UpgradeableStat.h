#pragma once

#include "Framework/Stats/IUpgradeableStat.h"
#include "engine/Event.h"
#include "engine/ObservableValue.h"

#include <vector>

class IStatBonus;
struct UpgradeTag;

/// An observable number with a configured default value and tag: Value() is the effective value,
/// the default until the stat is registered, then (default + sum of Add) x (1 + sum of Multiply)
/// of its tag's bonuses.
class UpgradeableStat : public engine::ObservableValue<double>, public IUpgradeableStat {
public:
    UpgradeableStat() = default;
    /// Value and default start at `defaultValue`; `tag` may be null (the stat then never registers).
    explicit UpgradeableStat(double defaultValue, const UpgradeTag* tag = nullptr);

    /// The base value before bonuses.
    double DefaultValue() const { return _defaultValue; }

    const UpgradeTag* Tag() const override { return _tag; }
    engine::Event<UpgradeableStat&>& BaseValueChanged() override { return _baseValueChanged; }
    /// Value = (default + sum of Add values) x (1 + sum of Multiply values), in list order.
    void Recalculate(const std::vector<IStatBonus*>& bonuses) override;

protected:
    double _defaultValue = 0;

private:
    const UpgradeTag* _tag = nullptr;
    engine::Event<UpgradeableStat&> _baseValueChanged;
};
