#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

class CustomButtonAnimationStates;
class InventorySystem;
class TowerLevelInfo;
class TooltipWindow;
class TowerUgrades;
class EvolveTower;
struct IconData;
struct TowerLevelIconData;

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
struct PointerEventData;
class Text;
class UIImage;
} // namespace engine

namespace UI {

/// A tower kind's level panel on the upgrades page: levels bought out of the total, a progress bar,
/// a buy button with the next level's price, and one row per milestone showing its two evolutions,
/// dimmed until the milestone's level is bought. The level always comes from TowerUgrades.
class TowerUpdateController : public engine::Component {
public:
    /// One milestone row.
    struct LevelElement {
        engine::Weak<engine::Text> Title;
        engine::Weak<engine::Button> ButtonA;
        engine::Weak<engine::Button> ButtonB;
        engine::Weak<engine::CanvasGroup> CanvasGroup;
        /// Copies of the evolutions' descriptions, written by Setup.
        std::string DescriptionA;
        std::string DescriptionB;
    };

    /// Template data. Any widget may be null; the panel then leaves that part alone.
    struct Parts {
        const TowerLevelInfo* Info = nullptr;
        const TowerLevelIconData* InfoIcons = nullptr;
        /// Shared by every evolution button of the panel.
        ::TooltipWindow* Tooltip = nullptr;
        CustomButtonAnimationStates* UpgradeButton = nullptr;
        engine::GameObject* CurrencyIcon = nullptr;
        engine::Text* ButtonText = nullptr;
        std::vector<LevelElement> LevelElements;
        engine::UIImage* ProgressBar = nullptr;
        engine::Text* LevelTextInfo = nullptr;
    };

    /// A row whose milestone is not reached yet shows at this alpha.
    static constexpr float DimmedRowAlpha = 0.4f;
    /// Seconds the bar takes to reach a new level.
    static constexpr double BarSeconds = 0.3;

    TowerUpdateController();
    ~TowerUpdateController() override;

    void SetParts(Parts parts);
    /// Inject method; both are long-lived services.
    void Initialize(InventorySystem& inventorySystem, TowerUgrades& towerUpgrades);

    /// Builds the milestone rows and the display. Runs once, before the first frame.
    void Setup();
    /// Buys the next level, reports it when the level rose and refreshes the panel. It checks
    /// neither the balance nor the last level: the button is only enabled when both allow it.
    void PurchaseUpgrade();
    /// Opens the tooltip on the first milestone's B evolution, for the menu tutorial.
    void OpenTutorialTooltip();
    /// Logs "YES" and hides the tooltip when it is shown; for a binding to a tap anywhere.
    void PointerClickedSomewhere(const engine::PointerEventData& eventData);

protected:
    /// Listens to the buy button, then runs Setup.
    void OnStart() override;

private:
    /// The index of the highest level bought; -1 before the first purchase.
    int CurrentLevel() const;
    int LevelCount() const;
    float Progression() const;
    void RefreshPriceAndLevelText();
    void RefreshRows();
    void SetProgressBar(float fill);
    void AnimateProgressBar();
    void ShowMilestone(const IconData& milestone, LevelElement& row);
    /// A click on `button` opens the tooltip with the evolution's name and description.
    void OpenTooltipOnClick(const engine::Weak<engine::Button>& button, const EvolveTower* evolution);
    void OpenTooltip(const EvolveTower& evolution, float pos);

    const TowerLevelInfo* _info = nullptr;
    const TowerLevelIconData* _infoIcons = nullptr;
    engine::Weak<::TooltipWindow> _tooltipWindow;
    engine::Weak<CustomButtonAnimationStates> _upgradeButton;
    engine::Weak<engine::GameObject> _curencyIcon;
    engine::Weak<engine::Text> _buttonText;
    std::vector<LevelElement> _levelElements;
    engine::Weak<engine::UIImage> _progressBar;
    engine::Weak<engine::Text> _levelTextInfo;
    /// Milestone and row pairs in milestone order.
    std::vector<std::pair<const IconData*, LevelElement*>> _levels;
    InventorySystem* _inventorySystem = nullptr;
    engine::Weak<TowerUgrades> _towerUgrades;
    engine::Tween _barTween;
};

} // namespace UI
