#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace engine {

/// A polyline through points in world space (or in its object's local space), drawn with a width
/// in world units and a colour blending from start to end by distance along the line. With a
/// texture it is laid along the line and repeated every TextureTileLength units; scrolling
/// TextureOffset animates it, which is how a dashed path seems to flow.
class LineRenderer : public Renderer {
public:
    const std::vector<Vector2>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector2> positions) { _positions = std::move(positions); }
    /// True (the default): the positions are world points; false: local points of the object,
    /// which then move, turn and scale with it.
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    /// In world units; the transform's scale does not change it.
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }
    void SetColors(Color start, Color end) { _startColor = start, _endColor = end; }

    /// A sprite name; empty (the default) draws the line in plain colour.
    const std::string& TextureSprite() const { return _texture; }
    void SetTextureSprite(std::string sprite) { _texture = std::move(sprite); }
    /// World units of line per repeat of the texture; 0 or less stretches it once over the line.
    float TextureTileLength() const { return _tileLength; }
    void SetTextureTileLength(float length) { _tileLength = length; }
    /// In repeats: the texture column at distance d is d / TextureTileLength + offset, so a growing
    /// offset moves the pattern towards the first point and a shrinking one towards the last.
    float TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(float offset) { _textureOffset = offset; }

    void Draw(RenderContext& context) override;

private:
    std::vector<Vector2> _positions;
    bool _useWorldSpace = true;
    float _width = 0.1f;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    std::string _texture;
    float _tileLength = 1;
    float _textureOffset = 0;
    std::vector<Vector2> _screenPoints;
};

} // namespace engine
