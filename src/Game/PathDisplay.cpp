/*
 * Draws the enemies' path as a line with particles along it, bright while the board is preparing
 * and faint while it is playing. Portals announced by the wave controller are subscribed to one by
 * one, and each path they report replaces the line's points and the emitter's edge. The playing
 * machine drives the other half: entering a state fades the line, toggles the particle object and
 * starts or stops the texture scroll. Path updates do not depend on that state, so a path changed
 * during play is still redrawn.
 */
#include "Game/PathDisplay.h"

#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/WaveController.h"
#include "Game/PlayingStateMachine.h"

#include "engine/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleShape.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"

#include <algorithm>

void PathDisplay::Initialize(WaveController& waveController, PlayingStateMachine& playingStateMachine) {
    _waveController = waveController.GetWeakAs<WaveController>();
    _playingStateMachine = playingStateMachine.GetWeakAs<PlayingStateMachine>();
    // Subscribing during injection rather than in OnStart means portals created between the two
    // are heard as well.
    waveController.OnPortalsCreated.Subscribe(
        *this, [this](const std::vector<EnemyPortal*>& portals) { HandlePortalsCreated(portals); });
}

void PathDisplay::SetLineRenderer(engine::LineRenderer* line) {
    _lineRendererModel = line ? line->GetWeakAs<engine::LineRenderer>() : engine::Weak<engine::LineRenderer>{};
}

void PathDisplay::SetParticleSystem(engine::ParticleEmitter* particles) {
    _particleSystem =
        particles ? particles->GetWeakAs<engine::ParticleEmitter>() : engine::Weak<engine::ParticleEmitter>{};
}

void PathDisplay::RefreshPortals() {
    for (const auto& portal : _portals)
        if (portal) portal->RecalculatePortalPath();
}

void PathDisplay::HandlePortalsCreated(const std::vector<EnemyPortal*>& portals) {
    // The new batch replaces the old one, so RefreshPortals reaches only the portals announced
    // last.
    _portals.clear();
    for (EnemyPortal* portal : portals) {
        if (!portal) continue;
        _portals.push_back(portal->GetWeakAs<EnemyPortal>());
        portal->OnPathChanged.Subscribe(*this,
                                        [this](const std::vector<engine::Vector2>& path) { HandlePathChanged(path); });
    }
}

void PathDisplay::HandlePathChanged(const std::vector<engine::Vector2>& path) {
    engine::LineRenderer* line = _lineRendererModel.Get();
    // Without a line the particles are left alone too, since their edge is derived from the line's
    // space.
    if (!line) return;
    // Every portal draws on this one line, so the path reported last is the one shown.
    line->SetPositions(path);
    engine::ParticleEmitter* particles = _particleSystem.Get();
    if (!particles) return;
    const engine::Transform& lineSpace = line->GetGameObject().GetTransform();
    const engine::Transform& emitterSpace = particles->GetGameObject().GetTransform();
    std::vector<engine::Vector2> edge;
    edge.reserve(path.size());
    for (engine::Vector2 point : path) {
        // The emitter takes points in its own space, so each goes through world space first. With
        // the line's object at (2, 0) and the emitter's at (5, 0), neither rotated nor scaled, the
        // local point (1, 0) becomes (3, 0) in the world and (-2, 0) for the emitter.
        const engine::Vector2 world = line->UseWorldSpace() ? point : lineSpace.TransformPoint(point);
        edge.push_back(emitterSpace.InverseTransformPoint(world));
    }
    particles->SetEdgePoints(std::move(edge));
    particles->SetShape(engine::ParticleShape::Edge);
    particles->SetEmitting(true);
}

void PathDisplay::OnCreate() { _createdAt = EngineRef().GetTime().TimeSinceStart; }

void PathDisplay::OnStart() {
    if (engine::LineRenderer* line = _lineRendererModel.Get()) {
        // The line's start colour is kept as the full-strength reference, because every fade
        // overwrites the colours on the line itself.
        _materialColor = line->StartColor();
        _materialColorTransparent = _materialColor.WithAlpha(0);
        _lineMaterialTaken = true;
    }
    PlayingStateMachine* playing = _playingStateMachine.Get();
    if (!playing) return;
    using Enter = PlayingStateMachine::StateEnter;
    // These subscriptions report later changes; the state already current when the component is
    // enabled is handled by ApplyCurrentState.
    playing->StateEnterObs()
        .Where([](const Enter& record) { return record.To() == PlayingState::Playing; })
        .Subscribe(*this, [this](const Enter&) { Deactivate(); });
    playing->StateEnterObs()
        .Where([](const Enter& record) { return record.To() == PlayingState::Preparing; })
        .Subscribe(*this, [this](const Enter&) { Activate(); });
}

void PathDisplay::OnEnable() { ApplyCurrentState(); }

void PathDisplay::ApplyCurrentState() {
    PlayingStateMachine* playing = _playingStateMachine.Get();
    if (!playing) return;
    // Any other state, such as Paused, leaves the line and particles as they were.
    if (playing->CurrentState() == PlayingState::Playing) Deactivate();
    else if (playing->CurrentState() == PlayingState::Preparing) Activate();
}

void PathDisplay::Activate() {
    _canUpdatePathVisual = true;
    FadeShare(0, 1);
    SetParticlesOn(true);
}

void PathDisplay::Deactivate() {
    // Stops only the texture scroll in Update; the line stays visible at its faint share.
    _canUpdatePathVisual = false;
    // The fade starts from full strength whatever the line shows at that moment, just as Activate
    // starts from transparent.
    FadeShare(1, FaintShare);
    SetParticlesOn(false);
}

void PathDisplay::FadeShare(float from, float to) {
    // A fade is never stopped by the next: when they overlap both write until they end, and the
    // later one, ending last, decides the final colour.
    EngineRef()
        .Tweens()
        .Number(from, to, FadeSeconds, [this](float share) { SetColorShare(share); })
        .SetUnscaled()
        .SetLink(*this);
}

void PathDisplay::SetColorShare(float share) {
    engine::LineRenderer* line = _lineRendererModel.Get();
    // A fade started by OnEnable can run before OnStart has taken the colour; until then its
    // values are dropped, as the stored colours are not yet the line's own.
    if (!_lineMaterialTaken || !line) return;
    const float v = std::clamp(share, 0.0f, 1.0f);
    // Between the transparent and the own colour only the alpha differs.
    const engine::Color colour = engine::Color::Lerp(_materialColorTransparent, _materialColor, v);
    // Both ends get the same colour: an own alpha of 0.8 at share 0.5 gives 0.4 along the whole
    // line.
    line->SetColors(colour, colour);
}

// Switches the emitter's whole object, so anything else on that object goes on and off with it.
void PathDisplay::SetParticlesOn(bool on) {
    if (engine::ParticleEmitter* particles = _particleSystem.Get()) particles->GetGameObject().SetActive(on);
}

void PathDisplay::Update() {
    if (!_canUpdatePathVisual) return;
    engine::LineRenderer* line = _lineRendererModel.Get();
    if (!line) return;
    // One texture width per second of game time, towards the gate.
    const double sinceLoad = EngineRef().GetTime().TimeSinceStart - _createdAt;
    // The offset comes from the time since creation, not from a sum of frames: 12.5 s in it is
    // -12.5, and after a spell without scrolling it jumps to the current value instead of
    // resuming.
    line->SetTextureOffset(static_cast<float>(-sinceLoad));
}
