#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawSizeHistory.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

/// A sprite from assets/sprites/<name>.svg drawn at its object's world position, rotation and scale
/// through the camera. A MaterialProperties on the same object with "_FlashAmount" above 0 blends
/// the sprite toward white by that amount (1 is all white), for hit flashes.
class SpriteRenderer : public Renderer {
public:
    const std::string& Sprite() const { return _sprite; }
    /// The sprite's file name without folder or extension; empty draws nothing.
    void SetSprite(std::string name) { _sprite = std::move(name); }
    /// Width and height in world units at scale 1; the sprite is stretched to fill it.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    /// The point placed on the object's position, as a fraction of the size from the bottom-left
    /// corner; the sprite turns about it. (0.5, 0.5) is the middle.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    /// Multiplies every texel; its alpha fades the sprite.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    /// Mirrors the sprite about its pivot; a negative scale mirrors it too (both cancel out).
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    void Draw(RenderContext& context) override;

    static constexpr const char* FlashAmountProperty = "_FlashAmount";

private:
    float FlashAmount() const;

    std::string _sprite;
    DrawSizeHistory _drawSizes;
    Vector2 _size{1, 1};
    Vector2 _pivot{0.5f, 0.5f};
    Color _tint = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace engine
