/*
 * Turns authored throw and spawn nodes into the step components that run during an attack, and
 * describes the nodes' fields by name. Each BuildComponent call makes a new component, so nothing
 * built here is cached on the node. The two throw nodes hand over just their parameter block,
 * while the spawn node hands over itself. A setting therefore has to exist in two places: as a
 * member that the component can reach, and as a Field line in the second half.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Projectiles/ProjectileStepComponentNodes.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/SpawnTemplateStepComponent.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyAttackProjectile.h"

namespace Velmora::Game {

std::shared_ptr<HitActionStepComponentBase> ThrowProjectileComponentNode::BuildComponent() const {
    // GetParams returns this same `parameters` object, so what the node announces and what the
    // component is built from come from one source.
    return std::make_shared<ThrowProjectileStepComponent>(parameters);
}

std::shared_ptr<HitActionStepComponentBase> ThrowCurvedProjectileNode::BuildComponent() const {
    return std::make_shared<ThrowCurvedProjectileStepComponent>(parameters);
}

std::shared_ptr<HitActionStepComponentBase> SpawnTemplateStepComponentNode::BuildComponent() const {
    // The spawn settings sit directly on the node, with no block to pass. If the component keeps
    // the reference, the node has to outlive it.
    return std::make_shared<SpawnTemplateStepComponent>(*this);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::SingleStepComponentNode;
using Game::SpawnTemplateStepComponentNode;
using Game::ThrowCurvedProjectileNode;
using Game::ThrowProjectileComponentNode;
using ThrowParameters = Game::ThrowProjectileStepComponent::Parameters;
using CurvedThrowParameters = Game::ThrowCurvedProjectileStepComponent::Parameters;

VELMORA_TYPE(ThrowParameters) {
    type.Field("throwTime", &ThrowParameters::throwTime);
    type.Field("projectile", &ThrowParameters::projectile);
    type.Field("howMany", &ThrowParameters::howMany);
    type.Field("angleSpread", &ThrowParameters::angleSpread);
    type.Field("pivotOverride", &ThrowParameters::pivotOverride);
    type.Field("inheritFlip", &ThrowParameters::inheritFlip);
}

VELMORA_TYPE(CurvedThrowParameters) {
    type.Field("throwTime", &CurvedThrowParameters::throwTime);
    type.Field("projectile", &CurvedThrowParameters::projectile);
    type.Field("howMany", &CurvedThrowParameters::howMany);
    type.Field("baseControlPoint0", &CurvedThrowParameters::baseControlPoint0);
    type.Field("baseControlPoint1", &CurvedThrowParameters::baseControlPoint1);
    type.Field("controlPointScaling0", &CurvedThrowParameters::controlPointScaling0);
    type.Field("controlPointScaling1", &CurvedThrowParameters::controlPointScaling1);
    type.Field("offset0", &CurvedThrowParameters::offset0);
    type.Field("offset1", &CurvedThrowParameters::offset1);
}

VELMORA_TYPE(ThrowProjectileComponentNode, SingleStepComponentNode) {
    // The block is registered as a single field. Its inner names come from the ThrowParameters
    // description above, so a new throw setting is added there and not here.
    type.Field("parameters", &ThrowProjectileComponentNode::parameters);
}

VELMORA_TYPE(ThrowCurvedProjectileNode, SingleStepComponentNode) {
    type.Field("parameters", &ThrowCurvedProjectileNode::parameters);
}

VELMORA_TYPE(SpawnTemplateStepComponentNode, SingleStepComponentNode) {
    type.Field("normalizedStart", &SpawnTemplateStepComponentNode::normalizedStart);
    type.Field("storePositionAtStart", &SpawnTemplateStepComponentNode::storePositionAtStart);
    type.Field("inheritFlip", &SpawnTemplateStepComponentNode::inheritFlip);
    // `template` is a C++ keyword, hence the underscore on the member. The field name is given
    // separately and does without it.
    type.Field("template", &SpawnTemplateStepComponentNode::template_);
    type.Field("pivotOverride", &SpawnTemplateStepComponentNode::pivotOverride);
}
} // namespace Velmora
