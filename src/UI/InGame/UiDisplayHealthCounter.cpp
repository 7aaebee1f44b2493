/*
 * Follows the gate's health, punching the heart and rewriting the label for the values it lets
 * through. OnCreate registers Subscribe under a name, OnStart invokes it by that name after the
 * delay, and Subscribe then routes the gate's values to ShowHealth. The gate must be given before
 * that delayed call, which looks it up once.
 */
#include "UI/InGame/UiDisplayHealthCounter.h"

#include "Game/Grid/Gate.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr const char* SubscribeMethod = "Subscribe";
constexpr engine::Vector2 HeartPunch{-0.3f, -0.3f};
constexpr double HeartPunchSeconds = 0.4;

} // namespace

void UiDisplayHealthCounter::Initialize(Gate& gate) { _gate = gate.GetWeakAs<Gate>(); }

void UiDisplayHealthCounter::SetReferences(engine::Text* healthText, engine::GameObject* heart) {
    _healthText = healthText ? healthText->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>{};
    _heart = heart ? heart->GetWeak() : engine::Weak<engine::GameObject>{};
}

void UiDisplayHealthCounter::OnCreate() {
    RegisterMethod(SubscribeMethod, [this] { Subscribe(); });
}

void UiDisplayHealthCounter::OnStart() { Invoke(SubscribeMethod, SubscribeDelay); }

void UiDisplayHealthCounter::Subscribe() {
    Gate* gate = _gate.Get();
    if (!gate) {
        engine::Log::ErrorF("The health counter on '{0}' has no gate to follow", GetGameObject().Name());
        return;
    }
    gate->Health().Subscribe(*this, [this](const int& health) { ShowHealth(health); });
}

void UiDisplayHealthCounter::ShowHealth(int health) {
    // The first call only flips the flag. If 20 is delivered at subscription and 18 after a hit,
    // 20 is dropped and 18 is shown; with SetDontSkip(true) beforehand, 20 is shown too and the
    // heart beats for it.
    if (!_dontSkip) {
        _dontSkip = true;
        return;
    }
    if (engine::GameObject* heart = _heart.Get())
        EngineRef().Tweens().PunchScale(*heart, HeartPunch, HeartPunchSeconds, 1, 1);
    if (engine::Text* text = _healthText.Get()) text->SetText(std::to_string(health));
}
