#pragma once

#include "engine/render/Image.h"

namespace engine {
class Renderer2D;
class TextureCache;
} // namespace engine

namespace engine::testing {

/// A 720 × 1280 frame with a rectangle, a rounded panel, the primary button sprite, a title and a
/// gold coin, drawn the same way by the headless and the window tests.
void DrawSmallScene(Renderer2D& renderer, TextureCache& sprites);
/// Checks (with gtest expectations) that `frame` shows that scene.
void ExpectSmallScene(const Image& frame);

} // namespace engine::testing
