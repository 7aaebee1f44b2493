#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* texture, PixelSize size, std::weak_ptr<const void> rendererAlive)
    : _texture(texture), _size(size), _rendererAlive(std::move(rendererAlive)) {}

Texture::~Texture() {
    if (!_rendererAlive.expired()) SDL_DestroyTexture(_texture);
}

} // namespace engine
