/*
 * Places one copy of the node's template at a position taken either when the step begins or when
 * the component fires. Both paths share pos_, which once filled is not replaced on firing.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/SpawnTemplateStepComponent.h"

#include "Common/Geometry/MathExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Projectiles/ProjectileStepComponentNodes.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

float SpawnTemplateStepComponent::NormalizedFireTimeBase() const {
    return node_->normalizedStart;
}

void SpawnTemplateStepComponent::Begin() {
    if (node_->storePositionAtStart)
        StorePosition();
}

void SpawnTemplateStepComponent::StorePosition() {
    const EnemyBody& body = User().Body();
    pos_ = node_->pivotOverride.empty() ? body.Position() : body.GetPivot(node_->pivotOverride)->Position();
}

void SpawnTemplateStepComponent::OnFired() {
    // Still empty unless Begin stored the position.
    if (!pos_)
        StorePosition();
    const Ref<SceneObject> spawned = Instantiate(node_->template_, {.position = *pos_});
    if (node_->inheritFlip) {
        const Vec2 bodyScale = User().Body().GetObject().Scale();
        // Only the signs are taken, so the template is mirrored but keeps its size: a body scale
        // of (-2, 1.5) multiplies it by (-1, 1, 1).
        const Vec3 signs = Common::MathExtensions::Signs(Vec3(bodyScale, 1));
        spawned->SetLocalScale(spawned->LocalScale() * signs);
    }
}

} // namespace Velmora::Game
