#pragma once

#include "Framework/Stats/IUpgradeableStat.h"
#include "engine/events/Event.h"
#include "engine/events/ObservableValue.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

class IStatBonus;
struct UpgradeTag;

/// An observable number with a configured default value and tag: Value() is the effective value,
/// the default until the stat is registered, then (default + sum of Add) x (1 + sum of Multiply)
/// of its tag's bonuses. Lives inside the component or asset that holds it; configured by data.
class UpgradeableStat : public engine::ObservableValue<double>, public IUpgradeableStat {
public:
    /// A stat of default 0 without a tag, to be filled by from_json.
    UpgradeableStat() = default;
    /// Value and default start at `defaultValue`; `tag` may be null (the stat then never registers).
    explicit UpgradeableStat(double defaultValue, const UpgradeTag* tag = nullptr);

    /// The effective value.
    operator double() const { return Value(); }
    /// The effective value in single precision.
    explicit operator float() const { return static_cast<float>(Value()); }

    /// The base value before bonuses.
    double DefaultValue() const { return _defaultValue; }
    /// Stores a different default and raises BaseValueChanged; Value() only follows through a
    /// registration. A value equal to the stored one (no difference at all) raises nothing.
    void SetDefaultValue(double value);

    const UpgradeTag* Tag() const override { return _tag; }
    engine::Event<UpgradeableStat&>& BaseValueChanged() override { return _baseValueChanged; }
    /// Value = (default + sum of Add values) x (1 + sum of Multiply values), in list order.
    void Recalculate(const std::vector<IStatBonus*>& bonuses) override;

    /// Nothing to prepare before the fields are written.
    virtual void OnBeforeSerialize() {}
    /// After the fields were read: Value() = the default.
    virtual void OnAfterDeserialize();

    /// Reads "DefaultValue" (a number) and "Tag" (an UpgradeTag asset name) where present, then
    /// runs OnAfterDeserialize.
    friend void from_json(const nlohmann::json& json, UpgradeableStat& stat);

protected:
    double _defaultValue = 0;

private:
    const UpgradeTag* _tag = nullptr;
    engine::Event<UpgradeableStat&> _baseValueChanged;
};
