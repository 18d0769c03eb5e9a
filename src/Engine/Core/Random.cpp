/*
 * Draws pseudo-random numbers from a 64-bit state that each draw moves on, so the order and number
 * of draws decide what later callers get. The functions in Random share one source, seeded from
 * the engine's settings.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Engine.h"

namespace Velmora {

namespace {

constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15ull;
constexpr int DoubleBits = 53;
constexpr int FloatBits = 24;

struct EngineRandom {
    RandomSource source{Engine::Settings().seed};
};

} // namespace

// SplitMix64: plain integer arithmetic, so every platform draws the same numbers.
std::uint64_t RandomSource::NextBits() {
    std::uint64_t z = (state_ += Golden);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double RandomSource::NextDouble() {
    // Keeps the top 53 bits, which a double holds exactly, so the result cannot round up to 1.
    return static_cast<double>(NextBits() >> (64 - DoubleBits)) * (1.0 / (1ull << DoubleBits));
}

float RandomSource::Value() {
    constexpr std::uint64_t top = (1ull << FloatBits) - 1;
    // Dividing by 2^24 - 1 instead of 2^24 is what makes 1 reachable.
    return static_cast<float>(NextBits() >> (64 - FloatBits)) / static_cast<float>(top);
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomSource::Range(int min, int max) {
    if (max <= min)
        return min;
    // Subtracts in 64 bits, as the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(((NextBits() >> 32) * span) >> 32));
}

Vec2 RandomSource::InsideUnitCircle() {
    for (;;) {
        const Vec2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Rejecting points outside the circle keeps the spread even, but the number of draws
        // varies.
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

namespace Random {

RandomSource& Source() {
    static EngineLocal<EngineRandom> random;
    return random->source;
}

float Value() {
    return Source().Value();
}

float Range(float min, float max) {
    return Source().Range(min, max);
}

int Range(int min, int max) {
    return Source().Range(min, max);
}

Vec2 InsideUnitCircle() {
    return Source().InsideUnitCircle();
}

} // namespace Random
} // namespace Velmora
