#include "engine/scene/LifeTokens.h"

namespace engine {

namespace {

// Every token points at the same flag: the token says nothing but that its owner lives.
constexpr bool Alive = true;

} // namespace

std::uint64_t LifeTokens::_ended = 0;
std::array<const void*, LifeTokens::Remembered> LifeTokens::_latest{};

LifeToken LifeTokens::Make() { return LifeToken(&Alive, CountEnd{}); }

const void* LifeTokens::IdOf(const std::weak_ptr<const bool>& token) {
    // The deleter lives inside the token's shared count, so its address names the token.
    const LifeToken living = token.lock();
    return living ? std::get_deleter<CountEnd>(living) : nullptr;
}

void LifeTokens::CountEnd::operator()(const bool*) const {
    _latest[_ended % Remembered] = this;
    ++_ended;
}

} // namespace engine
