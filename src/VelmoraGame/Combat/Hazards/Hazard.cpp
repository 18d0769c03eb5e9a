/*
 * Answers hits and counters on an attack volume that belongs to no enemy. A counter fails unless
 * `breakable` is set. Otherwise it raises `counteredEvent`, destroys the object and hands back a
 * context that carries the counter's direction.
 */
#include "VelmoraGame/Combat/Hazards/Hazard.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"

namespace Velmora::Game {

namespace {

/// Below this squared length a counter's direction counts as none.
constexpr float NoDirectionSquared = 1e-10f;

} // namespace

std::shared_ptr<CounterContext> Hazard::OnCounterHitBy(ICountererUnit& target, bool /*isCriticalFrame*/) {
    if (!breakable)
        return CounterContext::Fail();
    counteredEvent.Invoke();
    GetObject().Destroy();
    std::shared_ptr<CounterContext> context = CounterContext::Common(false);
    context->direction = target.Direction();
    // A counterer without a direction gets the flat offset from itself to the hazard, left
    // unnormalized: with the hazard at (3, 1) and the counterer at (1, 1) it is (2, 0, 0).
    if (glm::dot(context->direction, context->direction) < NoDirectionSquared) {
        const Vec3 away = Position() - target.Transform().Position();
        context->direction = Vec3(away.x, away.y, 0);
    }
    return context;
}

void Hazard::OnHit(ICountererUnit& /*target*/) {
    OnHitEvent.Invoke();
}

Vec3 Hazard::GetDirectionToHitTarget(Vec3 target) const {
    return target - Position();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::Hazard;

VELMORA_TYPE(Hazard, MonoBehaviour) {
    type.Field("OnHitEvent", &Hazard::OnHitEvent);
    type.Field("counteredEvent", &Hazard::counteredEvent);
    type.Field("breakable", &Hazard::breakable);
}

} // namespace Velmora
