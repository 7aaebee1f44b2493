#pragma once

#include "engine/events/Event.h"
#include "engine/events/MulticastDelegate.h"
#include "engine/events/ObservableValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class ClipPlayer;
}
class GameSettings;
class GameStateMachine;

/// The door the enemies walk to. Every hit plays "Nightmare", then settles back into a frozen
/// "Dream" for 3 s of game time; the match is lost when health reaches 0.
class Gate : public engine::Component {
public:
    /// Raised on every hit.
    engine::Event<> OnDamageTakem;
    /// The scene's listeners of a hit, raised right after OnDamageTakem.
    engine::Event<> DamageTaken;

    /// Inject-marked.
    void Initialize(GameStateMachine& gameStateMachine, GameSettings& gameSettings);

    /// Scene data.
    void SetMaxHealth(int maxHealth) { _maxHealth = maxHealth; }
    void SetAnimation(engine::ClipPlayer* animation);

    int MaxHealth() const { return _maxHealth; }
    /// 0 until the gate's first frame, then MaxHealth; only decreases after that.
    engine::ObservableValue<int>& Health() { return _health; }
    const engine::ObservableValue<int>& Health() const { return _health; }

    /// Vibrates (when the setting is on), plays "Nightmare", raises both events, lowers Health and
    /// asks for GameLost at 0 or below. Hits keep landing after 0.
    void TakeDamage(int damage);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnAnimationCompleted();
    void ResumeAnimation();

    int _maxHealth = 10;
    engine::Weak<engine::ClipPlayer> _animation;
    /// One handler per hit; a completion runs those present and each removes one.
    engine::MulticastDelegate<> _completionHandlers;
    engine::Weak<GameStateMachine> _gameStateMachine;
    GameSettings* _gameSettings = nullptr;
    engine::ObservableValue<int> _health{0};
};
