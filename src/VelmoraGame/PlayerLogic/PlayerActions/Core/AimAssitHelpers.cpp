/*
 * Searches the enemies the player reports in reach for one to aim at and turns the choice into a
 * unit direction from the body. Both entry points share BestTarget, which filters with
 * CheckIfValid and ranks with AimScore; they differ in the direction they search around and in
 * what they return without a target. Positions and limits are read from context.player on each
 * call, so it must be set.
 */
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/AimAssitHelpers.h"

#include "VelmoraGame/PlayerLogic/PlayerActions/Core/ActionContext.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/IActionPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Velmora::Game::AimAssitHelpers {

namespace {

constexpr float RadiansToDegrees = 57.29578f;
/// Below this product of lengths the angle counts as 0.
constexpr float DegenerateLengths = 1e-15f;
/// At most this long, a vector has no direction.
constexpr float NormalizeEpsilon = 1e-5f;

float AngleBetween(Vec2 a, Vec2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Avoids dividing by zero for an empty input or an enemy exactly on the body; the angle 0 then
    // passes any positive angle limit.
    if (lengths < DegenerateLengths)
        return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. For (1,
    // 0) and (1, 1) it is 1 / 1.414 = 0.707, which gives 45 degrees.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * RadiansToDegrees;
}

Vec2 SafeNormalized(Vec2 v) {
    const float length = glm::length(v);
    return length > NormalizeEpsilon ? v / length : Vec2{};
}

} // namespace

Vec2 VectorTo(const ActionContext& context, Vec2 enemy) {
    return enemy - context.player->BodyPosition();
}

float AimScore(const ActionContext& context, Vec2 enemy) {
    return glm::length(VectorTo(context, enemy));
}

bool CheckIfValid(const ActionContext& context, Vec2 enemy, Vec2 input) {
    const Vec2 v = VectorTo(context, enemy);
    return glm::length(v) < context.player->AimAssistMaxDistance() &&
           AngleBetween(input, v) < context.player->AimAssistMaxAngle();
}

namespace {

/// The valid enemy with the highest score; the earliest on ties.
std::optional<Vec2> BestTarget(const ActionContext& context, Vec2 input) {
    std::optional<Vec2> best;
    float bestScore = 0;
    for (Vec2 enemy : context.player->EnemiesInReach()) {
        if (!CheckIfValid(context, enemy, input))
            continue;
        const float score = AimScore(context, enemy);
        // Testing best first lets a valid enemy at distance 0 be chosen, since its score does not
        // exceed the initial 0.
        if (!best || score > bestScore) {
            best = enemy;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

Vec2 TryToAimFor(const ActionContext& context, Vec2 input) {
    const std::optional<Vec2> target = BestTarget(context, input);
    return target ? SafeNormalized(VectorTo(context, *target)) : input;
}

Vec2 CalculateAimAssistedDirection(const ActionContext& context, NeutralBehaviour neutral) {
    Vec2 input = context.directionInput;
    if (input == Vec2{}) {
        if (neutral == NeutralBehaviour::StayNeutral)
            return input;
        input = context.player->LookVector();
    }
    const std::optional<Vec2> target = BestTarget(context, input);
    // Falls back to the original direction, not to the local input: after a failed search around
    // the facing direction the caller still gets zero.
    return target ? SafeNormalized(VectorTo(context, *target)) : context.directionInput;
}

} // namespace Velmora::Game::AimAssitHelpers
