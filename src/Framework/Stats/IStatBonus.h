#pragma once

#include "Framework/Stats/StatBonusType.h"
#include "engine/events/Event.h"

#include <string>

struct UpgradeTag;

/// A bonus to every stat of one tag, such as a purchased permanent upgrade.
class IStatBonus {
public:
    virtual ~IStatBonus() = default;

    /// The kind of stat the bonus improves; a bonus without a tag cannot be added to the system.
    virtual const UpgradeTag* Tag() const = 0;
    /// The amount: added to the base for Add, added to the factor for Multiply.
    virtual double Value() const = 0;
    virtual StatBonusType Mode() const = 0;

    /// Raised by the bonus with itself and the name of the property that changed ("Level", "Value").
    engine::Event<IStatBonus&, const std::string&> OnPropertyChanged;
};
