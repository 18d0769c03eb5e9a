/*
 * Answers a successful counter by spawning the projectile where this object stands, handing its
 * attack volume to the countering player and shooting it along the counter's direction.
 */
#include "VelmoraGame/Combat/Hitboxes/ThrowProjectileCounterAction.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/Combat/Hitboxes/KiAttackHitbox.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {

void ThrowProjectileCounterAction::OnCounter(const std::shared_ptr<CounterContext>& counter) {
    if (!counter->succeeded || !projectile)
        return;
    const Ref<ProjectileBase> shot = Instantiate(projectile, {.position = Position()});
    // A counterer that is not a PlayerCharacter leaves the volume's player unset here, yet the
    // shot still flies. Inactive children are searched too.
    if (const Ref<PlayerCharacter> player = counter->countererUnit.As<PlayerCharacter>())
        if (const Ref<KiAttackHitbox> volume = shot->GetComponentInChildren<KiAttackHitbox>(Inactive::Include))
            volume->SetPlayer(player);
    const Vec2 direction(counter->direction);
    // The aim point lies one direction ahead: from (2, 3) with direction (1, 0) it is (3, 3).
    shot->Shoot(Position2D() + direction, direction);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ThrowProjectileCounterAction;

VELMORA_TYPE(ThrowProjectileCounterAction, MonoBehaviour) {
    type.Field("projectile", &ThrowProjectileCounterAction::projectile);
}
} // namespace Velmora
