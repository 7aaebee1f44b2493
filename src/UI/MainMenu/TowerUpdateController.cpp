/*
 * Shows one tower's upgrade track: price, level text, progress bar and a row per milestone with
 * two evolution buttons. SetParts and Initialize must both come before OnStart, which subscribes
 * the upgrade button and runs Setup to pair milestones with rows and draw the first state. After
 * that a click goes through PurchaseUpgrade, which asks TowerUgrades to buy and then redraws from
 * the level it reports. The level is read afresh for each redraw and not stored here, so the
 * display depends on refreshing after the purchase.
 */
#include "UI/MainMenu/TowerUpdateController.h"

#include "Analytics/AnalyticsService.h"
#include "Game/Grid/EvolveTower.h"
#include "Game/InventorySystem.h"
#include "Game/Upgrades/IconData.h"
#include "Game/Upgrades/TowerLevelIconData.h"
#include "Game/Upgrades/TowerLevelInfo.h"
#include "Game/Upgrades/TowerUgrades.h"
#include "UI/Buttons/CustomButtonAnimationStates.h"
#include "UI/TooltipWindow.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <fmt/format.h>

#include <algorithm>

namespace UI {

namespace {

using engine::WeakOf;

// A missing button or evolution leaves the sprite that is already there.
void ShowIcon(const engine::Weak<engine::Button>& button, const EvolveTower* evolution) {
    engine::Button* target = button.Get();
    if (!target || !evolution) return;
    if (auto* image = target->GetGameObject().GetComponent<engine::UIImage>()) image->SetSprite(evolution->Icon);
}

} // namespace

TowerUpdateController::TowerUpdateController() = default;
TowerUpdateController::~TowerUpdateController() = default;

// _levels holds pointers into _levelElements, so replacing the rows here makes earlier pairs
// invalid; Setup has to run again before they are used.
void TowerUpdateController::SetParts(Parts parts) {
    _info = parts.Info;
    _infoIcons = parts.InfoIcons;
    _tooltipWindow = WeakOf(parts.Tooltip);
    _upgradeButton = WeakOf(parts.UpgradeButton);
    _curencyIcon = parts.CurrencyIcon ? parts.CurrencyIcon->GetWeak() : engine::Weak<engine::GameObject>{};
    _buttonText = WeakOf(parts.ButtonText);
    _levelElements = std::move(parts.LevelElements);
    _progressBar = WeakOf(parts.ProgressBar);
    _levelTextInfo = WeakOf(parts.LevelTextInfo);
}

void TowerUpdateController::Initialize(InventorySystem& inventorySystem, TowerUgrades& towerUpgrades) {
    // Kept as a plain pointer, unlike the weak reference below, so the inventory must outlive this
    // component's use of it.
    _inventorySystem = &inventorySystem;
    _towerUgrades = towerUpgrades.GetWeakAs<TowerUgrades>();
}

void TowerUpdateController::OnStart() {
    if (CustomButtonAnimationStates* button = _upgradeButton.Get()) {
        button->OnClick().Subscribe(*this, [this] { PurchaseUpgrade(); });
    }
    Setup();
}

void TowerUpdateController::Setup() {
    if (!_info || !_towerUgrades.Get()) {
        engine::Log::ErrorF("TowerUpdateController on {}: no tower levels to show", GetGameObject().Name());
        return;
    }
    // The pairs are rebuilt from nothing, so a repeated Setup does not list a milestone twice.
    _levels.clear();
    if (_infoIcons) {
        const std::size_t milestones = _infoIcons->IconDatas.size();
        if (_levelElements.size() < milestones) {
            engine::Log::ErrorF("TowerUpdateController on {}: {} milestones but only {} rows; the rest are not shown",
                                GetGameObject().Name(), milestones, _levelElements.size());
        }
        // Milestones and rows are paired by index up to the shorter list: five milestones and
        // three rows show the first three, while surplus rows are left untouched.
        const std::size_t shown = std::min(milestones, _levelElements.size());
        for (std::size_t i = 0; i < shown; ++i) _levels.emplace_back(&_infoIcons->IconDatas[i], &_levelElements[i]);
    }
    RefreshPriceAndLevelText();
    for (auto& [milestone, row] : _levels) ShowMilestone(*milestone, *row);
    RefreshRows();
    // The first fill is set directly; later changes go through AnimateProgressBar.
    SetProgressBar(Progression());
}

void TowerUpdateController::ShowMilestone(const IconData& milestone, LevelElement& row) {
    if (engine::Text* title = row.Title.Get()) title->SetText(milestone.Title);
    ShowIcon(row.ButtonA, milestone.InfoA);
    ShowIcon(row.ButtonB, milestone.InfoB);
    // The descriptions are overwritten even when an evolution is missing, so a row does not keep
    // an older text.
    row.DescriptionA = milestone.InfoA ? milestone.InfoA->Description : std::string();
    row.DescriptionB = milestone.InfoB ? milestone.InfoB->Description : std::string();
    OpenTooltipOnClick(row.ButtonA, milestone.InfoA);
    OpenTooltipOnClick(row.ButtonB, milestone.InfoB);
}

void TowerUpdateController::OpenTooltipOnClick(const engine::Weak<engine::Button>& button,
                                               const EvolveTower* evolution) {
    engine::Button* target = button.Get();
    if (!target || !evolution) return;
    // The position is the one the button had when the panel was set up; the window ignores it.
    const float pos = target->GetGameObject().GetTransform().Position().x;
    // The handler keeps a pointer to the evolution, not a copy, so the milestone data must live as
    // long as the subscription.
    target->OnClick.Subscribe(*this, [this, evolution, pos] { OpenTooltip(*evolution, pos); });
}

void TowerUpdateController::OpenTooltip(const EvolveTower& evolution, float pos) {
    if (::TooltipWindow* window = _tooltipWindow.Get()) window->Setup(evolution.Name, evolution.Description, pos);
}

void TowerUpdateController::OpenTutorialTooltip() {
    if (_levels.empty()) return;
    const auto& [milestone, row] = _levels.front();
    if (!milestone->InfoB) return;
    engine::Button* buttonA = row->ButtonA.Get();
    const float pos = buttonA ? buttonA->GetGameObject().GetTransform().Position().x : 0.0f;
    OpenTooltip(*milestone->InfoB, pos);
}

void TowerUpdateController::PointerClickedSomewhere(const engine::PointerEventData& /*eventData*/) {
    engine::Log::Info("YES");
    ::TooltipWindow* window = _tooltipWindow.Get();
    if (window && window->IsActiveAndEnabled()) window->Hide();
}

// Returns a zero-based level index. Without a tower service or level table it is -1, which the
// level + 1 sums below turn into 0.
int TowerUpdateController::CurrentLevel() const {
    TowerUgrades* towers = _towerUgrades.Get();
    return towers && _info ? towers->GetCurrentLevel(*_info) : -1;
}

int TowerUpdateController::LevelCount() const { return _info ? static_cast<int>(_info->Levels().size()) : 0; }

// With five levels, index 1 gives 2 / 4 = 0.5, and index 3 gives 4 / 4 = 1 while the text still
// reads 4/5. The table needs at least two levels, since one would make the divisor zero.
float TowerUpdateController::Progression() const {
    // The bar divides by one level less than the text shows, so it is full one purchase before
    // the last; the image clamps the fill above 1 at the top level. A loaded table has two levels.
    return static_cast<float>(CurrentLevel() + 1) / static_cast<float>(LevelCount() - 1);
}

// Writes the price and level, then sets the button by one of two cases: more levels to buy, or the
// last one reached. It changes nothing without the tower service or the level table.
void TowerUpdateController::RefreshPriceAndLevelText() {
    TowerUgrades* towers = _towerUgrades.Get();
    if (!towers || !_info) return;
    const int price = towers->GetUpgradePrice(*_info);
    const int level = CurrentLevel();
    engine::Text* buttonText = _buttonText.Get();
    if (buttonText) buttonText->SetText(fmt::format("{}", price));
    if (engine::Text* levelText = _levelTextInfo.Get())
        levelText->SetText(fmt::format("{}/{}", level + 1, LevelCount()));
    CustomButtonAnimationStates* button = _upgradeButton.Get();
    // The last index is LevelCount() - 1: with five levels, index 3 can still buy, while index 4
    // reads 5/5 and falls to the other branch.
    if (level < LevelCount() - 1) {
        // An exact match is enough: a price of 50 with 50 in the inventory enables the button.
        // Without an inventory it stays disabled.
        const bool affordable = _inventorySystem && _inventorySystem->DreamEssence.Value() >= price;
        if (button) affordable ? button->EnableButton() : button->DisableButton();
    } else {
        // Replaces the price written above, which has no meaning once there is nothing left to
        // buy.
        if (buttonText) buttonText->SetText("MAXED");
        if (engine::GameObject* icon = _curencyIcon.Get()) icon->SetActive(false);
        if (button) button->DisableButton();
    }
    // The rebuild comes last because the new text, and the icon when it is hidden, change the
    // space the parent's layout has to share out.
    if (buttonText) {
        if (auto* parent = buttonText->GetGameObject().Parent()) {
            if (auto* rect = parent->GetComponent<engine::RectTransform>())
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}

void TowerUpdateController::RefreshRows() {
    const int level = CurrentLevel();
    for (auto& [milestone, row] : _levels) {
        if (engine::CanvasGroup* group = row->CanvasGroup.Get()) {
            // UpgradeLevel counts from 1 and `level` from 0, hence the subtraction. A milestone at
            // 3 is dimmed at index 1, since 1 < 2, and fully opaque from index 2.
            group->SetAlpha(level < milestone->UpgradeLevel - 1 ? DimmedRowAlpha : 1.0f);
        }
    }
}

void TowerUpdateController::SetProgressBar(float fill) {
    if (engine::UIImage* bar = _progressBar.Get()) bar->SetFillAmount(fill);
}

// Moves the bar from the fill it shows now to the current Progression(). Call it after the level
// has changed, because the target is fixed when the tween starts.
void TowerUpdateController::AnimateProgressBar() {
    engine::UIImage* bar = _progressBar.Get();
    engine::Engine* engine = GetEngine();
    if (!bar || !engine) return;
    // Starting from the visible fill lets a second purchase during the animation carry on from
    // there without a jump.
    const float start = bar->FillAmount();
    const float target = Progression();
    // Two running tweens would both write the fill, so the old one is stopped first.
    _barTween.Kill();
    _barTween = engine->Tweens().Number(0, 1, BarSeconds, [this, start, target](float t) {
        // From 0.25 to 0.5, t = 0.5 gives 0.25 + 0.25 * 0.5 = 0.375. The clamp keeps the fill
        // between start and target.
        SetProgressBar(start + (target - start) * std::clamp(t, 0.0f, 1.0f));
    });
    _barTween.SetLink(*this);
}

void TowerUpdateController::PurchaseUpgrade() {
    TowerUgrades* towers = _towerUgrades.Get();
    if (!towers || !_info) return;
    // The purchase is judged by comparing the level before and after it, so both reads must stay
    // on their own side of the call.
    const int before = towers->GetCurrentLevel(*_info);
    towers->PurchaseLevelUpgrade(*_info);
    const int after = towers->GetCurrentLevel(*_info);
    // A refused purchase (the last level already bought) must not reach analytics as a sale.
    if (after > before) {
        AnalyticsService(EngineRef().Analytics()).ReportUpgrade(EngineRef().Assets().NameOf(_info), after);
    }
    // The redraws follow the purchase, so that they read the new level. They also run after a
    // refusal, where the level is the same and the bar's target does not move.
    RefreshRows();
    AnimateProgressBar();
    RefreshPriceAndLevelText();
}

} // namespace UI
