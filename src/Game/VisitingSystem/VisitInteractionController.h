#pragma once

#include "engine/events/ObservableValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

class InventorySystem;
class PlayingStateMachine;

/// A visit's countdown before its single wave: the player may build while it runs, and when it runs
/// out the wave starts as the play button starts it, unless the player pressed play already. It
/// runs on game time, so a pause holds it.
class VisitInteractionController : public engine::Component {
public:
    VisitInteractionController();

    /// Inject-marked. Only the playing machine is used.
    void Initialize(PlayingStateMachine& playingStateMachine, InventorySystem& inventorySystem);

    /// Scene data: the countdown in seconds; sets the time left to it.
    void SetInteractionDuration(int seconds);
    /// Scene data: the essence a won visit pays.
    void SetEssenceReward(int essence) { _essenceReward = essence; }

    /// The whole seconds left, for display.
    engine::ObservableValue<int>& TimeRemainingUntilStart() { return _timeRemainingUntilStart; }
    int EssenceReward() const { return _essenceReward; }

    /// Starts the prepared wave; does nothing unless the match is preparing.
    void StartWave();

    /// `seconds` rounded to the nearest whole second, a half going to the even neighbour.
    static int WholeSeconds(float seconds);

protected:
    void OnStart() override;
    void Update() override;

private:
    int _interactionDuration = 60;
    int _essenceReward = 500;
    engine::Weak<PlayingStateMachine> _playingStateMachine;
    float _timeRemaining = 0;
    bool _countDownStarted = false;
    engine::ObservableValue<int> _timeRemainingUntilStart;
};
