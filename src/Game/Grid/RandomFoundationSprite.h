#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class SpriteRenderer;
}

/// Dresses a foundation in one of several pictures, drawn at random when it is made, so a row of
/// foundations does not look stamped out.
class RandomFoundationSprite : public engine::Component {
public:
    /// Scene data: the sprite names to choose from.
    void SetSprites(std::vector<std::string> sprites) { _sprites = std::move(sprites); }
    const std::vector<std::string>& Sprites() const { return _sprites; }

protected:
    /// Picks the picture for the sprite renderer on this object; with no sprites or no renderer
    /// it logs an error and leaves the picture as it is.
    void OnCreate() override;

private:
    std::vector<std::string> _sprites;
    engine::Weak<engine::SpriteRenderer> _spriteRenderer;
};
