/*
 * Runs the gate's reaction to being hit and keeps its health. A hit starts the nightmare clip and
 * queues a completion handler; when a clip completes, the handler switches to the dream clip,
 * freezes it and schedules the call that unfreezes it. Once health is at 0 or below, each hit
 * requests the loss through the state machine.
 */
#include "Game/Grid/Gate.h"

#include "Game/GameStateMachine.h"
#include "GameSettings.h"

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Haptics.h"

namespace {
constexpr const char* DreamClip = "Dream";
constexpr const char* NightmareClip = "Nightmare";
constexpr const char* ResumeMethod = "ResumeAnimation";
/// Game-time seconds the settled "Dream" pose stays frozen after a hit.
constexpr double FrozenDreamSeconds = 3;
} // namespace

void Gate::Initialize(GameStateMachine& gameStateMachine, GameSettings& gameSettings) {
    _gameStateMachine = gameStateMachine.GetWeakAs<GameStateMachine>();
    _gameSettings = &gameSettings;
}

void Gate::SetAnimation(engine::ClipPlayer* animation) {
    _animation = animation ? animation->GetWeakAs<engine::ClipPlayer>() : engine::Weak<engine::ClipPlayer>{};
}

void Gate::OnCreate() {
    // Registered by name because the delayed Invoke in OnAnimationCompleted refers to it by that
    // name.
    RegisterMethod(ResumeMethod, [this] { ResumeAnimation(); });
    if (engine::ClipPlayer* animation = _animation.Get())
        animation->OnClipCompleted.Subscribe(*this, [this](const std::string&) { _completionHandlers.Invoke(); });
}

void Gate::OnStart() {
    _health.SetValue(_maxHealth);
    if (engine::ClipPlayer* animation = _animation.Get()) animation->Play(DreamClip);
}

void Gate::TakeDamage(int damage) {
    if (_gameSettings && _gameSettings->Vibration.Value())
        if (engine::Haptics* haptics = EngineRef().GetHaptics()) haptics->Vibrate();
    if (engine::ClipPlayer* animation = _animation.Get()) {
        // The gate may still be frozen at scale 0 from an earlier hit, and the clip would not
        // advance.
        animation->SetTimeScale(1);
        animation->Play(NightmareClip);
    }
    // Two hits before a completion add two handlers, and each schedules its own resume.
    _completionHandlers.Add<&Gate::OnAnimationCompleted>(*this);
    OnDamageTakem.Invoke();
    DamageTaken.Invoke();
    _health.SetValue(_health.Value() - damage);
    if (_health.Value() <= 0)
        if (GameStateMachine* game = _gameStateMachine.Get()) game->TryAct(GameAction::GameLost);
}

void Gate::OnAnimationCompleted() {
    if (engine::ClipPlayer* animation = _animation.Get()) {
        animation->Play(DreamClip);
        animation->SetTimeScale(0);
    }
    Invoke(ResumeMethod, FrozenDreamSeconds);
    _completionHandlers.Remove<&Gate::OnAnimationCompleted>(*this);
}

void Gate::ResumeAnimation() {
    if (engine::ClipPlayer* animation = _animation.Get()) animation->SetTimeScale(1);
}
