#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// A seedable source of random numbers: the same seed gives the same sequence on every run.
class Random {
public:
    /// Seeded from the system's entropy source.
    Random();
    explicit Random(std::uint32_t seed);

    /// Restarts the sequence that `seed` gives.
    void Seed(std::uint32_t seed);
    /// An integer in [min, max); `min` when they are equal; in (max, min] when max < min.
    int Range(int min, int max);
    /// A number in [min, max], both ends included; the ends may come in either order.
    float Range(float min, float max);
    /// A number in [0, 1], both ends included.
    float Value();

private:
    std::mt19937 _engine;
};

} // namespace engine
