#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

class Upgrades;
struct UpgradeTag;

namespace engine {
class Text;
} // namespace engine

namespace UI {

/// A stat template's label for one permanent upgrade's bonus as a percentage of the base ("130%"
/// at three levels of 0.1), shown again after every level purchase of any upgrade.
class UpgradeStatPercent : public engine::Component {
public:
    /// Template data: the upgrade shown and its two texts. A null value text means the text on this
    /// label's own object.
    void SetParts(const UpgradeTag* tag, engine::Text* displayTextName, engine::Text* displayText);

    /// Inject method; Upgrades is a long-lived service.
    void Initialize(Upgrades& upgrades);

protected:
    /// Listens to level purchases, writes the upgrade's name and shows the bonus.
    void OnStart() override;

    /// The owned bonus of the tag, or 0 when it is not owned (or nothing is injected).
    double GetBonusValue() const;
    /// Writes 100 + 100 x `bonus` (to the cent, halves to even) followed by "%".
    void UpdateText(double bonus);

    engine::Weak<engine::Text> _displayTextName;
    engine::Weak<engine::Text> _displayText;

private:
    void ShowName();

    const UpgradeTag* _tag = nullptr;
    engine::Weak<Upgrades> _upgrades;
};

} // namespace UI
