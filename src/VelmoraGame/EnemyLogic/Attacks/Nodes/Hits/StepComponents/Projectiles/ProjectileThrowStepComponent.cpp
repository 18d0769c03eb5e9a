/*
 * Makes sure a step throws exactly once: Update throws when the moment has passed, and Finish
 * makes up for a throw that has not happened yet.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/ProjectileThrowStepComponent.h"

#include "Common/Utils/RefDependentBehaviour.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyAttackProjectile.h"

namespace Velmora::Game {

void ProjectileThrowStepComponent::Update() {
    // The comparison is strict: at 0.5 of a 2 s step, the throw comes in the first update after 1
    // s.
    if (!shotProjectiles_ && ThrowTime() < Step().ElapsedSeconds() / Step().Duration())
        Shoot();
}

void ProjectileThrowStepComponent::Finish() {
    if (!shotProjectiles_)
        Shoot();
}

void ProjectileThrowStepComponent::Shoot() {
    // Set before Throw, so a nested call cannot throw twice.
    shotProjectiles_ = true;
    Throw();
}

Ref<EnemyAttackProjectile> ProjectileThrowStepComponent::Launch(const EnemyAttackProjectile* projectile,
                                                                Vec3 start) const {
    const Ref<EnemyAttackProjectile> thrown = Instantiate(projectile, {.position = start, .rotation = 0.0f});
    Common::ProvideReference<EnemyImpl>(thrown->GetObject(), Ref<EnemyImpl>(&User()));
    return thrown;
}

} // namespace Velmora::Game
