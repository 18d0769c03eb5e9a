#pragma once

#include "Engine/Core/Component.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"

namespace Velmora::Game {

class ProjectileBase;

/// Beside an attack volume: a counter on it throws a projectile back along the counter's direction, as the
/// player's own shot.
class ThrowProjectileCounterAction final : public MonoBehaviour, public ICounterAction {
public:
    /// Carries a KiAttackHitbox among its children.
    const ProjectileBase* projectile = nullptr;

    void OnCounter(const std::shared_ptr<CounterContext>& counter) override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
