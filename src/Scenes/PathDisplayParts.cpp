#include "Scenes/PathDisplayParts.h"

#include "Game/PathDisplay.h"

#include "engine/math/Color.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

/// Above the cells and the portal, below the towers and the enemies walking the route.
constexpr int LineSortingOrder = 2;
constexpr int ParticleSortingOrder = 2;
constexpr float LineWidth = 0.4f;
/// One pair of footprints every this many world units.
constexpr float StepLength = 0.8f;
constexpr engine::Color LineColor = engine::Color::FromHex(0xd9ccff, 0.9f);
constexpr float ParticleRate = 14;
constexpr float ParticleLifetime = 1.2f;
constexpr float ParticleSpeed = 0.25f;
constexpr float ParticleStartSize = 0.16f;
constexpr engine::Color ParticleColor = engine::Color::FromHex(0xa98bff, 0.8f);

engine::LineRenderer& AddLine(engine::GameObject& display) {
    auto& line = display.AddComponent<engine::LineRenderer>();
    line.SetWidth(LineWidth);
    line.SetTextureSprite("path_footprints");
    line.SetTextureTileLength(StepLength);
    line.SetColors(LineColor, LineColor);
    line.SetSortingOrder(LineSortingOrder);
    return line;
}

engine::ParticleEmitter& AddParticles(engine::GameObject& display) {
    auto& particles = display.AddChild("PathParticles").AddComponent<engine::ParticleEmitter>();
    particles.SetSprite("path_particle");
    particles.SetRate(ParticleRate);
    particles.SetLifetime(ParticleLifetime);
    particles.SetSpeed(ParticleSpeed);
    particles.SetSizes(ParticleStartSize, 0);
    particles.SetColors(ParticleColor, ParticleColor.WithAlpha(0));
    particles.SetSortingOrder(ParticleSortingOrder);
    // Silent until the first path is drawn, so no particles rise from the board's middle.
    particles.SetEmitting(false);
    return particles;
}

} // namespace

void AddPathDisplay(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateRoot("PathDisplay");
    auto& display = root.AddComponent<PathDisplay>();
    display.SetLineRenderer(&AddLine(root));
    display.SetParticleSystem(&AddParticles(root));
}
