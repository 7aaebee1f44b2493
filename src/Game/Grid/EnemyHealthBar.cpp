/*
 * Turns an enemy's damage events into two kinds of animation: a scale tween that shortens the bar
 * and a colour tween that fades the bar and its background through their alpha. OnCreate must
 * capture the template's colours and length before OnStart first hides the renderers, since later
 * shows and lengths are derived from those values. A hit flows from HandleDamageTaken through Show
 * to ScheduleHide, and HideAfterCooldown later starts the fade. The queue of due times and the one
 * pending timed call must stay in step, so death clears both together.
 */
#include "Game/Grid/EnemyHealthBar.h"

#include "Game/Grid/Enemy.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/schedule/Time.h"
#include "engine/tween/TweenScheduler.h"

#include <algorithm>

void EnemyHealthBar::SetParts(engine::SpriteRenderer* healthBar, engine::SpriteRenderer* healthBackground, bool hide) {
    // A null renderer becomes an empty handle, and the code that uses these handles skips an empty
    // one, so a bar without a background still works.
    _healthBar = healthBar ? healthBar->GetWeakAs<engine::SpriteRenderer>() : engine::Weak<engine::SpriteRenderer>();
    _healthBackground = healthBackground ? healthBackground->GetWeakAs<engine::SpriteRenderer>()
                                         : engine::Weak<engine::SpriteRenderer>();
    _hide = hide;
}

void EnemyHealthBar::OnCreate() {
    RegisterMethod(HideAfterCooldownMethod, [this] { HideAfterCooldown(); });
    if (Enemy* enemy = GetGameObject().GetComponentInParent<Enemy>()) _enemy = enemy->GetWeakAs<Enemy>();
    else engine::Log::ErrorF("The health bar '{}' has no enemy above it", GetGameObject().Name());
    // The x scale found here counts as full health. Reading the tints after a hide would capture
    // alpha 0, and Show would then bring back nothing.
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
    // A maximum of 0 would make the ratio below a division by zero.
    if (!enemy || enemy->MaxHealth() == 0) return;
    const float ratio = enemy->CurrentHealth() / enemy->MaxHealth();
    if (ratio == 0) return;
    // A killing hit: the death that follows at once stops whatever this hit would start, so the
    // bar stays as it was.
    if (ratio < 0 && !enemy->IsDead()) return;
    if (bar) {
        engine::GameObject& barObject = bar->GetGameObject();
        // Only x follows health, so the current y is passed back unchanged. With a start scale of
        // 0.8 and 25 of 100 health left, the ratio is 0.25 and the bar shrinks to x 0.2. The old
        // tween is killed first, so two tweens never pull the same scale towards different
        // lengths.
        const float y = barObject.GetTransform().LocalScale().y;
        _scaleTween.Kill();
        _scaleTween =
            EngineRef().Tweens().Scale(barObject, {std::clamp(ratio, 0.0f, 1.0f) * _startScale, y}, ScaleSeconds);
    }
    if (!_hide) return;
    Show(0);
    ScheduleHide();
}

void EnemyHealthBar::ScheduleHide() {
    const double due = GetTime().TimeSinceStart + HideDelay;
    // Not cancelled by later hits: the bar fades out a second after the first of them, and again
    // a second after each later one.
    if (!_hidesDue.empty() && _hidesDue.back() >= due) return;
    // Due times are added in rising order, so the front is the next one. Hits at 0 s and 0.4 s
    // queue 1.0 and 1.4; only the first arms a call, and HideAfterCooldown arms the second with
    // the 0.4 s that remain.
    _hidesDue.push_back(due);
    if (_hidesDue.size() == 1) Invoke(HideAfterCooldownMethod, HideDelay);
}

void EnemyHealthBar::HideAfterCooldown() {
    // The fade starts even when later hides are queued; a hit during it shows the bar at once,
    // because Show stops the running fade.
    Hide(_duration);
    const double now = GetTime().TimeSinceStart;
    // Hides that fall due together are one hide.
    constexpr double SameMoment = 1e-6;
    while (!_hidesDue.empty() && _hidesDue.front() <= now + SameMoment) _hidesDue.pop_front();
    if (!_hidesDue.empty()) Invoke(HideAfterCooldownMethod, _hidesDue.front() - now);
}

void EnemyHealthBar::HandleDied(Enemy& /*enemy*/) {
    CancelInvoke(HideAfterCooldownMethod);
    // Leftover entries would keep the queue from ever reaching a size of one again, and
    // ScheduleHide arms its call only at that size.
    _hidesDue.clear();
    StopAnimations();
}

void EnemyHealthBar::OnDestroy() {
    CancelInvoke(HideAfterCooldownMethod);
    StopAnimations();
    // The damage listener was subscribed with this component as its owner, while the death handler
    // was added by method and is taken off here by the same method and object.
    if (Enemy* enemy = _enemy.Get()) enemy->OnDied.Remove<&EnemyHealthBar::HandleDied>(*this);
}

void EnemyHealthBar::Show(float seconds) { ColorsTo(_healtBarColor, _healtBackgroundColor, seconds); }

void EnemyHealthBar::Hide(float seconds) {
    ColorsTo(_healtBarColor.WithAlpha(0), _healtBackgroundColor.WithAlpha(0), seconds);
}

void EnemyHealthBar::StopColorAnimations() { _colorTween.Kill(); }

void EnemyHealthBar::ColorsTo(engine::Color barColor, engine::Color backgroundColor, float seconds) {
    // Stopping comes before the immediate branch too, or a fade still running would overwrite the
    // colours set there on its next step.
    StopColorAnimations();
    engine::SpriteRenderer* bar = _healthBar.Get();
    engine::SpriteRenderer* background = _healthBackground.Get();
    // At once is at once: a tween of no length would only land in the frame's tween phase, and a
    // crowded wave shows and hides hundreds of bars a second.
    if (seconds <= 0) {
        if (bar) bar->SetTint(barColor);
        if (background) background->SetTint(backgroundColor);
        return;
    }
    // One tween moves both colours, as two in step would.
    const engine::Color barFrom = bar ? bar->Tint() : barColor;
    // The fade starts from the tints as they are now, so one begun halfway through another does
    // not jump. The step function holds weak handles and looks them up each time, so a renderer
    // that goes in mid-fade is skipped.
    const engine::Color backgroundFrom = background ? background->Tint() : backgroundColor;
    engine::Weak<engine::SpriteRenderer> barHandle = _healthBar, backgroundHandle = _healthBackground;
    _colorTween = EngineRef()
                      .Tweens()
                      .Number(0, 1, seconds,
                              [=](float t) {
                                  if (engine::SpriteRenderer* b = barHandle.Get())
                                      b->SetTint(engine::Color::Lerp(barFrom, barColor, t));
                                  if (engine::SpriteRenderer* g = backgroundHandle.Get())
                                      g->SetTint(engine::Color::Lerp(backgroundFrom, backgroundColor, t));
                              })
                      .SetLink(*this);
}

void EnemyHealthBar::StopAnimations() {
    StopColorAnimations();
    _scaleTween.Kill();
}
