#include "Game/Grid/EnemyHealthBar.h"

#include "Game/Grid/Enemy.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"

#include <algorithm>

void EnemyHealthBar::SetParts(engine::SpriteRenderer* healthBar, engine::SpriteRenderer* healthBackground, bool hide) {
    _healthBar = healthBar ? healthBar->GetWeakAs<engine::SpriteRenderer>() : engine::Weak<engine::SpriteRenderer>();
    _healthBackground = healthBackground ? healthBackground->GetWeakAs<engine::SpriteRenderer>()
                                         : engine::Weak<engine::SpriteRenderer>();
    _hide = hide;
}

void EnemyHealthBar::OnCreate() {
    RegisterMethod(HideAfterCooldownMethod, [this] { Hide(_duration); });
    if (Enemy* enemy = GetGameObject().GetComponentInParent<Enemy>()) _enemy = enemy->GetWeakAs<Enemy>();
    else engine::Log::ErrorF("The health bar '{}' has no enemy above it", GetGameObject().Name());
    if (engine::SpriteRenderer* bar = _healthBar.Get()) {
        _healtBarColor = bar->Tint();
        _startScale = bar->GetGameObject().GetTransform().LocalScale().x;
    }
    if (engine::SpriteRenderer* background = _healthBackground.Get()) _healtBackgroundColor = background->Tint();
}

void EnemyHealthBar::OnStart() {
    if (Enemy* enemy = _enemy.Get()) {
        enemy->OnDamageTaken.Subscribe(*this, [this](float damage) { HandleDamageTaken(damage); });
        enemy->OnDied.Add<&EnemyHealthBar::HandleDied>(*this);
    }
    Hide(0);
    if (!_hide) Show(0);
}

void EnemyHealthBar::HandleDamageTaken(float /*damage*/) {
    Enemy* enemy = _enemy.Get();
    engine::SpriteRenderer* bar = _healthBar.Get();
    if (!enemy || enemy->MaxHealth() == 0) return;
    const float ratio = enemy->CurrentHealth() / enemy->MaxHealth();
    if (ratio == 0) return;
    if (bar) {
        engine::GameObject& barObject = bar->GetGameObject();
        const float y = barObject.GetTransform().LocalScale().y;
        EngineRef().Tweens().Scale(barObject, {std::clamp(ratio, 0.0f, 1.0f) * _startScale, y}, ScaleSeconds);
    }
    if (!_hide) return;
    Show(0);
    // Not cancelled by later hits: the bar fades out a second after the first of them.
    Invoke(HideAfterCooldownMethod, HideDelay);
}

void EnemyHealthBar::HandleDied(Enemy& /*enemy*/) {
    CancelInvoke(HideAfterCooldownMethod);
    StopAnimations();
}

void EnemyHealthBar::OnDestroy() {
    CancelInvoke(HideAfterCooldownMethod);
    StopAnimations();
    if (Enemy* enemy = _enemy.Get()) enemy->OnDied.Remove<&EnemyHealthBar::HandleDied>(*this);
}

void EnemyHealthBar::Show(float seconds) {
    StopColorAnimations();
    if (engine::SpriteRenderer* bar = _healthBar.Get()) ColorTo(*bar, _healtBarColor, seconds);
    if (engine::SpriteRenderer* background = _healthBackground.Get())
        ColorTo(*background, _healtBackgroundColor, seconds);
}

void EnemyHealthBar::Hide(float seconds) {
    StopColorAnimations();
    if (engine::SpriteRenderer* bar = _healthBar.Get()) ColorTo(*bar, _healtBarColor.WithAlpha(0), seconds);
    if (engine::SpriteRenderer* background = _healthBackground.Get())
        ColorTo(*background, _healtBackgroundColor.WithAlpha(0), seconds);
}

void EnemyHealthBar::StopColorAnimations() {
    engine::TweenScheduler& tweens = EngineRef().Tweens();
    if (engine::SpriteRenderer* bar = _healthBar.Get()) tweens.KillTarget(bar);
    if (engine::SpriteRenderer* background = _healthBackground.Get()) tweens.KillTarget(background);
}

void EnemyHealthBar::ColorTo(engine::SpriteRenderer& renderer, engine::Color color, float seconds) {
    engine::Weak<engine::SpriteRenderer> weak = renderer.GetWeakAs<engine::SpriteRenderer>();
    EngineRef()
        .Tweens()
        .ColorTo([weak] { return weak ? weak->Tint() : engine::Color{}; },
                 [weak](engine::Color tint) {
                     if (weak) weak->SetTint(tint);
                 },
                 color, seconds)
        .SetTarget(&renderer)
        .SetLink(renderer);
}

void EnemyHealthBar::StopAnimations() {
    StopColorAnimations();
    if (engine::SpriteRenderer* bar = _healthBar.Get()) EngineRef().Tweens().KillTarget(&bar->GetGameObject());
}
