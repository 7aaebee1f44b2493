#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class BaseMenuPage;
class EndScreenReward;
class GameStateMachine;
class InventorySystem;
class VisitingSavedData;
class WaveController;

/// Fills the end page each time it is shown: the win or the lose screen, and one row per prize of
/// the night that came to something. The prizes are only shown: the wave controller has already
/// paid them.
class EndScreenController : public engine::Component {
public:
    /// Scene data: the objects switched by the outcome (any may be null), the template path of one
    /// reward row (an EndScreenReward on it) and the parent the rows go under.
    void SetScreens(engine::GameObject* winBackground, engine::GameObject* winScreen, engine::GameObject* loseScreen);
    void SetRewardModel(std::string templatePath, engine::GameObject* holder);

    /// Inject-marked.
    void Initialize(GameStateMachine& gameStateMachine, InventorySystem& inventorySystem,
                    VisitingSavedData& visitSaveData, WaveController& waveController);

    /// The night's prizes from the wave controller, won when the match ended in a win.
    virtual void SetupPrizes();
    /// Switches the win or lose screen on, and for every prize that is not 0 adds a row that shows
    /// it after as many seconds as its place in `prizes`; the wallet's TemporaryEssence is then 0.
    void Setup(std::span<const int> prizes, bool win);

    /// The rows made by every Setup so far.
    const std::vector<engine::Weak<EndScreenReward>>& Rewards() const { return rewards; }

protected:
    /// Takes the page on its own object and fills it in whenever it is shown.
    void OnCreate() override;
    /// The win background and screen on when `win`, the lose screen on otherwise.
    void ShowOutcome(bool win);
    /// A row from the reward template under the holder, set to `prize` and shown after `delay`
    /// seconds; null (logged) when the template gives no row.
    EndScreenReward* AddRow(int prize, double delay);

    engine::Weak<GameStateMachine> _gameStateMachine;
    InventorySystem* _inventorySystem = nullptr;
    VisitingSavedData* _visitSaveData = nullptr;
    engine::Weak<WaveController> _waveController;

private:
    void OnPageChanged(BaseMenuPage& page);

    engine::Weak<engine::GameObject> _winBackground;
    engine::Weak<engine::GameObject> _winScreen;
    engine::Weak<engine::GameObject> _loseScreen;
    std::string _rewardModel;
    engine::Weak<engine::GameObject> _holder;
    engine::Weak<BaseMenuPage> _page;
    std::vector<engine::Weak<EndScreenReward>> rewards;
};
