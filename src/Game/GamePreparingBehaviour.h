#pragma once

#include "engine/scene/Component.h"

class GameStateMachine;
class InventorySystem;
class PlayingStateMachine;

/// Gives the match its starting DreamDust before the first frame. It sets the balance, so dust left
/// from an earlier match does not carry over.
class GamePreparingBehaviour : public engine::Component {
public:
    /// Inject-marked; only the wallet is used.
    void Initialize(GameStateMachine& gameStateMachine, PlayingStateMachine& playingStateMachine,
                    InventorySystem& inventorySystem);
    /// Scene data; 1000 unless the scene sets another.
    void SetStartingBudget(int budget) { _startingBudget = budget; }
    int StartingBudget() const { return _startingBudget; }

protected:
    void OnStart() override;

private:
    int _startingBudget = 1000;
    GameStateMachine* _gameStateMachine = nullptr;
    PlayingStateMachine* _playingStateMachine = nullptr;
    InventorySystem* _inventorySystem = nullptr;
};
