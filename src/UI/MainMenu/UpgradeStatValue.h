#pragma once

#include "Framework/Stats/UpgradeableStat.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <memory>

class Upgrades;
class UpgradeStatsSystem;
struct UpgradeTag;

namespace engine {
class Text;
} // namespace engine

namespace UI {

/// A stat template's label for the current value of one upgradeable stat after every bonus of its
/// tag. The stat is registered with the stat registry while the label lives, so the text follows
/// each purchase.
class UpgradeStatValue : public engine::Component {
public:
    UpgradeStatValue();
    ~UpgradeStatValue() override;

    /// Template data: the stat's default and tag, and the two texts. A null value text means the
    /// text on this label's own object.
    void SetParts(double defaultValue, const UpgradeTag* tag, engine::Text* displayTextName, engine::Text* displayText);
    /// Template data for a label without a stat: it keeps both texts as the template has them.
    void SetTexts(engine::Text* displayTextName, engine::Text* displayText);

    /// Inject method; both are long-lived services.
    void Initialize(UpgradeStatsSystem& upgradeStatsSystem, Upgrades& upgrades);

protected:
    /// Registers the stat, follows its value and writes the upgrade's name.
    void OnStart() override;
    /// Takes the stat back from the registry.
    void OnDestroy() override;

private:
    void ShowName();

    engine::Weak<engine::Text> _displayTextName;
    engine::Weak<engine::Text> _displayText;
    std::unique_ptr<UpgradeableStat> _stat;
    engine::Weak<UpgradeStatsSystem> _upgradeStatsSystem;
    engine::Weak<Upgrades> _upgrades;
    /// Declared after the stat: both end before the stat does.
    engine::Subscription _registration;
    engine::Subscription _valueSubscription;
};

} // namespace UI
