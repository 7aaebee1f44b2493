#pragma once

#include <cmath>

namespace engine {

/// A 2D point or direction in world units (or pixels, where a caller says so).
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vector2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float len = Length();
        return len > 1e-6f ? Vector2{x / len, y / len} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    /// Componentwise product (scales).
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    /// Turns the vector by `degrees` counter-clockwise.
    Vector2 Rotated(float degrees) const {
        // Most transforms are not turned, and every world position passes through here per parent.
        if (degrees == 0) return *this;
        float r = degrees * 3.14159265358979f / 180.0f;
        float c = std::cos(r), s = std::sin(r);
        return {x * c - y * s, x * s + y * c};
    }
};

constexpr Vector2 operator*(float k, Vector2 v) { return v * k; }

} // namespace engine
