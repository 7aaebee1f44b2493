#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleShape.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace engine {

/// Emits particles at a steady rate from a point, a circle or along a polyline of its object, each
/// flying straight at Speed for Lifetime seconds while its size and colour blend from start to end.
/// Particles live in world space (moving the emitter leaves them where they are). Simulated in
/// Update, on game time unless UseUnscaledTime; drawn as circles, or as a sprite when one is named.
class ParticleEmitter : public Renderer {
public:
    /// Particles per second while emitting; a fraction carries over to the next frame.
    float Rate() const { return _rate; }
    void SetRate(float perSecond) { _rate = perSecond; }
    float Lifetime() const { return _lifetime; }
    void SetLifetime(float seconds) { _lifetime = seconds; }
    /// Diameters in world units at birth and at death.
    float StartSize() const { return _startSize; }
    float EndSize() const { return _endSize; }
    void SetSizes(float start, float end) { _startSize = start, _endSize = end; }
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetColors(Color start, Color end) { _startColor = start, _endColor = end; }
    /// World units per second.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    ParticleShape Shape() const { return _shape; }
    void SetShape(ParticleShape shape) { _shape = shape; }
    /// The circle's radius in the object's local units.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    /// The polyline of the Edge shape, in the object's local space.
    const std::vector<Vector2>& EdgePoints() const { return _edge; }
    void SetEdgePoints(std::vector<Vector2> points) { _edge = std::move(points); }

    bool UseUnscaledTime() const { return _unscaled; }
    void SetUseUnscaledTime(bool unscaled) { _unscaled = unscaled; }
    /// Empty (the default) draws circles.
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string name) { _sprite = std::move(name); }
    /// Past this many live particles no new ones are born.
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int count) { _maxParticles = count; }

    /// Whether new particles are born; stopping lets the live ones finish.
    bool IsEmitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    /// Removes every live particle.
    void Clear() { _particles.clear(); }
    const std::vector<Particle>& Particles() const { return _particles; }

    void Draw(RenderContext& context) override;

protected:
    void Update() override;

private:
    void Simulate(float deltaTime);
    void Emit();
    /// A birth place and direction in local space for the current shape.
    void PickLocalStart(Vector2& position, Vector2& direction);

    float _rate = 10;
    float _lifetime = 1;
    float _startSize = 0.2f;
    float _endSize = 0;
    Color _startColor = Color::White();
    Color _endColor = Color::White().WithAlpha(0);
    float _speed = 1;
    ParticleShape _shape = ParticleShape::Point;
    float _radius = 0.5f;
    std::vector<Vector2> _edge;
    bool _unscaled = false;
    std::string _sprite;
    int _maxParticles = 1000;
    bool _emitting = true;
    double _toEmit = 0;
    std::vector<Particle> _particles;
};

} // namespace engine
