#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>

namespace Velmora {

/// A seedable generator that gives the same numbers on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextBits();
    /// In [0, 1).
    double NextDouble();
    /// In [0, 1].
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// Without `max`; `min` when the two are equal.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t state_;
};

/// The running engine's own generator. Effects that must not disturb it seed their own from `Engine::Settings().seed`.
namespace Random {

RandomSource& Source();
float Value();
float Range(float min, float max);
int Range(int min, int max);
Vec2 InsideUnitCircle();

} // namespace Random
} // namespace Velmora
