/*
 * Spawns, moves and draws short-lived particles. Update feeds the scaled or unscaled frame time to
 * Simulate, which ages and removes particles before it emits new ones. Emit takes a start in the
 * object's local space and stores it in world space, so live particles do not follow the object.
 * Draw derives size and colour from each particle's progress.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleEmitter::Update() {
    const Time& time = GetTime();
    Simulate(static_cast<float>(_unscaled ? time.UnscaledDeltaTime : time.DeltaTime));
}

void ParticleEmitter::Simulate(float deltaTime) {
    if (deltaTime <= 0) return;
    for (Particle& particle : _particles) {
        particle.Age += deltaTime;
        particle.Position += particle.Velocity * deltaTime;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
    if (!_emitting || _rate <= 0 || _lifetime <= 0) {
        // Dropping the fraction makes emission start afresh when it resumes.
        _toEmit = 0;
        return;
    }
    // Fractions of a birth carry over: a rate of 30 and a step of 0.05 add 1.5, so one is born now
    // and two on the next step.
    _toEmit += static_cast<double>(_rate) * deltaTime;
    // The tolerance keeps sums of frame times such as 60 × 1/60 from falling a hair short of a birth.
    while (_toEmit >= 1 - 1e-6) {
        _toEmit -= 1;
        // At the limit the birth is still used up, so no backlog bursts out once there is room.
        if (static_cast<int>(_particles.size()) < _maxParticles) Emit();
    }
}

void ParticleEmitter::Emit() {
    Vector2 local, direction;
    PickLocalStart(local, direction);
    const Transform& transform = GetGameObject().GetTransform();
    Vector2 world = transform.TransformPoint(local);
    // Subtracting two transformed points cancels the object's position and keeps its rotation;
    // normalizing keeps its scale out of the speed.
    Vector2 worldDirection = (transform.TransformPoint(local + direction) - world).Normalized();
    _particles.push_back({world, worldDirection * _speed, 0, _lifetime});
}

void ParticleEmitter::PickLocalStart(Vector2& position, Vector2& direction) {
    Random& random = EngineRef().GetRandom();
    auto randomDirection = [&random] { return Vector2{1, 0}.Rotated(random.Range(0.0f, 360.0f)); };
    float length = 0;
    for (std::size_t i = 1; i < _edge.size(); ++i) length += Vector2::Distance(_edge[i - 1], _edge[i]);
    // An edge without length has no segment to choose, so it emits as a point.
    ParticleShape shape = _shape == ParticleShape::Edge && length <= 0 ? ParticleShape::Point : _shape;
    switch (shape) {
    case ParticleShape::Point:
        position = {};
        direction = randomDirection();
        return;
    case ParticleShape::Circle:
        direction = randomDirection();
        position = direction * _radius;
        return;
    case ParticleShape::Edge: break;
    }
    // Choosing by distance gives longer segments more births. With segments of 3 and 1, 3.5 passes
    // the first and leaves 0.5, halfway along the second.
    float along = random.Range(0.0f, length);
    for (std::size_t i = 1; i < _edge.size(); ++i) {
        float segment = Vector2::Distance(_edge[i - 1], _edge[i]);
        if (segment <= 0) continue;
        // Rounding can leave a little more than the last segment's length, so that segment accepts
        // it and the blend stops at 1.
        if (along <= segment || i + 1 == _edge.size()) {
            Vector2 segmentDirection = (_edge[i] - _edge[i - 1]).Normalized();
            position = Vector2::Lerp(_edge[i - 1], _edge[i], std::min(along / segment, 1.0f));
            float side = random.Value() < 0.5f ? 1.0f : -1.0f;
            // The direction is perpendicular to the segment, to either side with equal chance.
            direction = Vector2{-segmentDirection.y, segmentDirection.x} * side;
            return;
        }
        along -= segment;
    }
}

void ParticleEmitter::Draw(RenderContext& context) {
    const Camera* camera = context.ActiveCamera;
    if (!camera || _particles.empty()) return;
    const float ppu = camera->PixelsPerUnit(context.ScreenInfo);
    const bool sprite = !_sprite.empty() && context.Sprites;
    for (const Particle& particle : _particles) {
        float t = std::clamp(particle.Progress(), 0.0f, 1.0f);
        float diameter = (_startSize + (_endSize - _startSize) * t) * ppu;
        Color color = Color::Lerp(_startColor, _endColor, t);
        if (diameter <= 0 || color.a <= 0) continue;
        Vector2 at = camera->WorldToScreenPoint(particle.Position, context.ScreenInfo);
        if (!sprite) {
            context.Painter.FillCircle(at, diameter / 2, color);
            continue;
        }
        // Only the requested sprite size is rounded up; the drawn square keeps the exact diameter,
        // centred on the particle.
        int side = static_cast<int>(std::ceil(diameter));
        context.Painter.DrawTexture(context.Sprites->GetForDrawSize(_sprite, {side, side}, true),
                                    {at.x - diameter / 2, at.y - diameter / 2, diameter, diameter}, {.Tint = color});
    }
}

} // namespace engine
