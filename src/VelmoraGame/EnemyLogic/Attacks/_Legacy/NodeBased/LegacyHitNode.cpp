/*
 * Builds the behaviour-tree node of a single-node attack, fills such a node from a shared
 * clipboard, and describes its fields. The settings shared with the older assets are copied and
 * described as one block, apart from the fields that belong to the node itself.
 */
#include "VelmoraGame/EnemyLogic/Attacks/_Legacy/NodeBased/LegacyHitNode.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackBTNodes.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraphUtils.h"
#include "VelmoraGame/EnemyLogic/Attacks/_Legacy/SingleAsset/AttackAssets.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyAttackProjectile.h"

namespace Velmora::Game {

// Only the place at the front matters; being last in the layer changes nothing.
std::shared_ptr<Node> LegacyHitNode::BuildIndividualNode(EnemyImpl& user, bool isFirst, bool /*isLast*/) const {
    if (isFirst)
        return EnemyAttackGraphUtils::BuildShovableHitBTNode(user, *this, true);
    return EnemyAttackBTNodes::SimpleHitBTNode(user, *this, {}, false, false);
}

// Created on first use and returned by reference, so that what a caller writes into it is what a
// later paste reads.
AttackHit& LegacyHitNode::Clipboard() {
    static EngineLocal<AttackHit> clipboard;
    return *clipboard;
}

void LegacyHitNode::PasteFromClipboard() {
    const AttackHit& hit = Clipboard();
    SetName(hit.id);
    // The cast limits the assignment to the shared settings and overwrites all of them. isHeavy
    // and usePrepFx are declared on the node and keep their values.
    static_cast<LegacyHitSettings&>(*this) = hit;
    Log::Info("Pasted!");
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ActionNodeBase;
using Game::LegacyHitNode;
using Game::LegacyHitSettings;
using Game::ProjectileThrowParameters;

// Described as a type of its own because the shared settings hold a whole volley in their single
// "projectile" field.
VELMORA_TYPE(ProjectileThrowParameters) {
    type.Field("enabled", &ProjectileThrowParameters::enabled);
    type.Field("throwTime", &ProjectileThrowParameters::throwTime);
    type.Field("projectile", &ProjectileThrowParameters::projectile);
    type.Field("howMany", &ProjectileThrowParameters::howMany);
    type.Field("angleSpread", &ProjectileThrowParameters::angleSpread);
    type.Field("range", &ProjectileThrowParameters::range);
    type.Field("speed", &ProjectileThrowParameters::speed);
}

VELMORA_TYPE(LegacyHitNode, ActionNodeBase) {
    type.Field("isHeavy", &LegacyHitNode::isHeavy);
    type.Field("usePrepFx", &LegacyHitNode::usePrepFx);
    // The shared fields come from one list next to their declaration; a new setting has to be
    // added there to be described here.
    LegacyHitSettings::DescribeFields(type);
    type.Method("PasteFromClipboard", &LegacyHitNode::PasteFromClipboard);
}
} // namespace Velmora
