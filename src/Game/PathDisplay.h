#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <vector>

namespace engine {
class LineRenderer;
class ParticleEmitter;
} // namespace engine
class EnemyPortal;
class PlayingStateMachine;
class WaveController;

/// Previews the enemies' route: one line through the path the wave controller's portals report,
/// with a texture scrolling towards the gate and particles rising off it. Fully shown while the
/// player prepares, a faint trace while a wave runs. Its fades run on unscaled time, so pausing
/// does not freeze them half-way.
class PathDisplay : public engine::Component {
public:
    /// Inject-marked. Also reached while its object is inactive, so the portals are learned even
    /// when the display is switched on later.
    void Initialize(WaveController& waveController, PlayingStateMachine& playingStateMachine);

    /// Scene data: the drawn line; its colour is the shown colour and its texture scrolls.
    void SetLineRenderer(engine::LineRenderer* line);
    /// Scene data: the particles along the line; their object is switched on and off with the
    /// display, and they start emitting with the first path drawn.
    void SetParticleSystem(engine::ParticleEmitter* particles);

    /// Asks every announced portal for a fresh path, which redraws the line on their next frame.
    void RefreshPortals();

    /// The line's alpha while shown is its own; while a wave runs, this share of it.
    static constexpr float FaintShare = 0.2f;
    static constexpr double FadeSeconds = 0.5;

protected:
    void OnCreate() override;
    void OnStart() override;
    /// Applies the playing state of this moment, so a display switched on mid-match looks right.
    void OnEnable() override;
    void Update() override;

private:
    void HandlePortalsCreated(const std::vector<EnemyPortal*>& portals);
    void HandlePathChanged(const std::vector<engine::Vector2>& path);
    void ApplyCurrentState();
    void Activate();
    void Deactivate();
    /// A fade from `from` to `to` of the share of the line's own colour, on unscaled time.
    void FadeShare(float from, float to);
    void SetColorShare(float share);
    void SetParticlesOn(bool on);

    engine::Weak<engine::LineRenderer> _lineRendererModel;
    engine::Weak<engine::ParticleEmitter> _particleSystem;
    engine::Weak<WaveController> _waveController;
    engine::Weak<PlayingStateMachine> _playingStateMachine;
    bool _canUpdatePathVisual = false;
    std::vector<engine::Weak<EnemyPortal>> _portals;
    bool _lineMaterialTaken = false;
    engine::Color _materialColor;
    engine::Color _materialColorTransparent;
    /// The game clock when the display came into being, which is when its scene loaded.
    double _createdAt = 0;
};
