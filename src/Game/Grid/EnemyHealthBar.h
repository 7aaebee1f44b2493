#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/tween/Tween.h"

#include <deque>

namespace engine {
class SpriteRenderer;
}
class Enemy;

/// A bar over an enemy whose local x scale follows its health. Hidden, it shows for a moment after
/// a hit and fades out one second after the first hit of a run of hits (later hits do not push the
/// fade back); otherwise it always shows. Its animations run in game time.
class EnemyHealthBar : public engine::Component {
public:
    static constexpr const char* HideAfterCooldownMethod = "HideAfterCooldown";
    /// Seconds of the fade-out.
    static constexpr float _duration = 0.3f;
    /// Seconds the bar takes to reach a new length.
    static constexpr float ScaleSeconds = 0.1f;
    /// Seconds after a hit before the fade-out starts.
    static constexpr double HideDelay = 1;

    /// Template data: the bar (pivot on its left end), its background, and whether it hides.
    void SetParts(engine::SpriteRenderer* healthBar, engine::SpriteRenderer* healthBackground, bool hide = true);

protected:
    /// Finds the enemy above and captures the template's colours and the bar's full length.
    void OnCreate() override;
    /// Listens to the enemy, hides at once and, when it does not hide, shows at once.
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleDamageTaken(float damage);
    /// Each hit's fade-out, one second after it, in turn.
    void ScheduleHide();
    void HideAfterCooldown();
    void HandleDied(Enemy& enemy);
    void Show(float seconds);
    void Hide(float seconds);
    /// Both renderers' colours to these over `seconds` (at once for 0), after stopping their fade.
    void ColorsTo(engine::Color barColor, engine::Color backgroundColor, float seconds);
    void StopColorAnimations();
    /// Stops the colour animations and the bar's scaling.
    void StopAnimations();

    engine::Weak<engine::SpriteRenderer> _healthBar;
    engine::Weak<engine::SpriteRenderer> _healthBackground;
    bool _hide = true;
    engine::Weak<Enemy> _enemy;
    engine::Color _healtBarColor;
    engine::Color _healtBackgroundColor;
    float _startScale = 1;
    // Only the bar animates its renderers and its transform, so its own handles are all there is
    // to stop (a search of every running tween per hit costs too much in a crowded wave).
    engine::Tween _colorTween;
    engine::Tween _scaleTween;
    /// Game times of the fade-outs still due, earliest first; only the earliest is a pending timed
    /// call, so a bar hit ten times a second does not crowd the scheduler that the enemy's own
    /// flash searches on every hit.
    std::deque<double> _hidesDue;
};
