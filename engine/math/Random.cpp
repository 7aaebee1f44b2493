#include "engine/math/Random.h"

#include <cmath>

namespace engine {
namespace {

/// Value() picks one of Steps + 1 evenly spaced floats, so 0 and 1 are as likely as any other.
constexpr std::uint32_t Steps = 1u << 24;

} // namespace

Random::Random() : _engine(std::random_device{}()) {}

Random::Random(std::uint32_t seed) : _engine(seed) {}

void Random::Seed(std::uint32_t seed) { _engine.seed(seed); }

int Random::Range(int min, int max) {
    if (min == max) return min;
    if (min < max) return std::uniform_int_distribution<int>(min, max - 1)(_engine);
    return std::uniform_int_distribution<int>(max + 1, min)(_engine);
}

float Random::Range(float min, float max) { return std::lerp(min, max, Value()); }

float Random::Value() {
    std::uint32_t step = std::uniform_int_distribution<std::uint32_t>(0, Steps)(_engine);
    return static_cast<float>(step) / static_cast<float>(Steps);
}

} // namespace engine
