#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/tween/Tween.h"

#include <string>

class UpgradeInfo;

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
class UIImage;
} // namespace engine

namespace UI {

/// One upgrade's row in an upgrade list: its name with the level in Roman numerals, description,
/// icon and the price on its buy button. The list decides what it shows; the row only reports the
/// button's click.
class UpgradeElement : public engine::Component {
public:
    /// Template data; any part may be null and is then left alone.
    struct Parts {
        engine::Text* Title = nullptr;
        engine::Text* Description = nullptr;
        engine::Text* Price = nullptr;
        engine::UIImage* Icon = nullptr;
        /// The button's look for a first purchase and for a level-up.
        engine::GameObject* BuyDisplay = nullptr;
        engine::GameObject* UpgradeDisplay = nullptr;
    };

    /// Raised by every click of the row's button.
    engine::Event<> OnLevelPurchased;

    void SetParts(Parts parts);

    /// Shows the upgrade's name, description and icon, and hides the row (alpha 0) until Show.
    void Setup(const UpgradeInfo& info);
    /// Titles the row with its name and `level` in Roman numerals (level 0: the name and a space).
    /// Below the maximum level: shows `price`, the first-purchase or level-up look as `owned`
    /// says, and the row bright and clickable when `canBuy`, otherwise half-faded and not
    /// clickable. At the maximum: not clickable and "MAX" in red; alpha and looks stay as they are.
    void UpdateStatus(int level, const std::string& price, bool canBuy, bool owned);
    /// Fades the row in from alpha 0 to 1 over `duration` seconds; the button's state is not
    /// touched, so a half-faded row ends fully opaque until the next UpdateStatus.
    void Show(int duration);

    /// The first button among the row's children; null when it has none.
    engine::Button* Button() const;

    /// The price text shown at the maximum level, and its colour.
    static constexpr const char* MaxText = "MAX";

protected:
    /// Takes the first button among its children (its click raises OnLevelPurchased) and the
    /// canvas group of its own object.
    void OnCreate() override;

private:
    void SetAlpha(float alpha);

    engine::Weak<engine::Text> _title;
    engine::Weak<engine::Text> _description;
    engine::Weak<engine::Text> _price;
    engine::Weak<engine::UIImage> _icon;
    engine::Weak<engine::GameObject> _buyDisplay;
    engine::Weak<engine::GameObject> _upgradeDisplay;
    engine::Weak<engine::CanvasGroup> _canvasGroup;
    engine::Weak<engine::Button> _button;
    std::string _titleName;
    int _maxLevel = 0;
    engine::Tween _fade;
};

} // namespace UI
