/*
 * Numbers each texture from 1 upwards and destroys the SDL texture only while the renderer's
 * lifetime token is still held, since SDL frees a renderer's textures along with it.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {
namespace {

// Textures are made on the main thread only.
std::uint64_t made = 0;

} // namespace

Texture::Texture(SDL_Texture* texture, PixelSize size, std::weak_ptr<const void> rendererAlive, bool opaque,
                 std::optional<PixelRect> shown)
    : _texture(texture), _size(size), _id(++made), _opaque(opaque),
      _shown(shown.value_or(PixelRect{0, 0, size.width, size.height})), _rendererAlive(std::move(rendererAlive)) {}

Texture::~Texture() {
    if (!_rendererAlive.expired()) SDL_DestroyTexture(_texture);
}

} // namespace engine
