/*
 * Fills an end screen when its page reports that it is shown: it reads the night's rewards and the
 * match state, switches the outcome objects and adds reward rows. OnCreate hooks the page on the
 * same object, and the wave controller and state machine must be injected before the first
 * showing. Setup can also be called directly with prizes and an outcome, and then needs neither of
 * them.
 */
#include "UI/MainMenu/EndScreenController.h"

#include "Game/GameStateMachine.h"
#include "Game/Grid/WaveController.h"
#include "Game/InventorySystem.h"
#include "UI/MainMenu/BaseMenuPage.h"
#include "UI/MainMenu/EndScreenReward.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace {

void SetActiveIfThere(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

using engine::WeakOf;

} // namespace

void EndScreenController::SetScreens(engine::GameObject* winBackground, engine::GameObject* winScreen,
                                     engine::GameObject* loseScreen) {
    _winBackground = WeakOf(winBackground);
    _winScreen = WeakOf(winScreen);
    _loseScreen = WeakOf(loseScreen);
}

void EndScreenController::SetRewardModel(std::string templatePath, engine::GameObject* holder) {
    _rewardModel = std::move(templatePath);
    _holder = WeakOf(holder);
}

void EndScreenController::Initialize(GameStateMachine& gameStateMachine, InventorySystem& inventorySystem,
                                     VisitingSavedData& visitSaveData, WaveController& waveController) {
    // The state machine and the wave controller are held weakly and tested before use. The other
    // two are plain pointers, so they must outlive this screen.
    _gameStateMachine = gameStateMachine.GetWeakAs<GameStateMachine>();
    _inventorySystem = &inventorySystem;
    _visitSaveData = &visitSaveData;
    _waveController = waveController.GetWeakAs<WaveController>();
}

void EndScreenController::OnCreate() {
    auto* page = GetGameObject().GetComponent<BaseMenuPage>();
    // The page's event is what triggers the filling, so without a page the screen only logs the
    // error.
    if (!page) {
        engine::Log::ErrorF("The end screen on '{}' has no page to fill", GetGameObject().Name());
        return;
    }
    _page = page->GetWeakAs<BaseMenuPage>();
    page->StateChanged.Subscribe(*this, [this](BaseMenuPage& changed) { OnPageChanged(changed); });
}

void EndScreenController::OnPageChanged(BaseMenuPage& /*page*/) {
    // Hiding reports a change too; only a showing fills the page.
    if (IsActiveAndEnabled()) SetupPrizes();
}

void EndScreenController::SetupPrizes() {
    WaveController* waves = _waveController.Get();
    GameStateMachine* game = _gameStateMachine.Get();
    if (!waves || !game) {
        engine::Log::Error("The end screen was not injected; it shows no outcome");
        return;
    }
    // The local keeps the result in place while Setup reads it through a span.
    const auto prizes = waves->RewardsThisNight();
    // Every state other than EndedInWin shows the lose screen.
    Setup(prizes, game->CurrentState() == GameState::EndedInWin);
}

// Sets both sides each time, so a screen left on by an earlier, different outcome goes off.
void EndScreenController::ShowOutcome(bool win) {
    SetActiveIfThere(_winBackground, win);
    SetActiveIfThere(_winScreen, win);
    SetActiveIfThere(_loseScreen, !win);
}

void EndScreenController::Setup(std::span<const int> prizes, bool win) {
    ShowOutcome(win);
    // Prizes of {10, 0, 5} give two rows: +10 at 0 seconds and +5 at 2 seconds.
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        if (prizes[i] == 0) continue;
        // The delay is the prize's place in the list, so each kind of prize keeps its moment.
        if (EndScreenReward* row = AddRow(prizes[i], static_cast<double>(i)))
            rewards.push_back(row->GetWeakAs<EndScreenReward>());
        if (_inventorySystem) _inventorySystem->TemporaryEssence = 0;
    }
}

EndScreenReward* EndScreenController::AddRow(int prize, double delay) {
    engine::GameObject* holder = _holder.Get();
    engine::GameObject* row = EngineRef().Instantiate(_rewardModel, holder ? holder : &GetGameObject());
    if (!row) return nullptr;
    auto* reward = row->GetComponent<EndScreenReward>();
    if (!reward) {
        engine::Log::ErrorF("The reward row '{}' has no EndScreenReward", _rewardModel);
        return nullptr;
    }
    reward->Setup(prize);
    // Show also hides the row at once, so it stays invisible until its delay is over.
    reward->Show(delay);
    return reward;
}
