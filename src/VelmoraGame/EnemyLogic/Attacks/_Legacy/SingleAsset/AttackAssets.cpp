/*
 * Copies attack hits from three kinds of asset onto the one clipboard that LegacyHitNode hands
 * out, each renamed after its asset. Basic and shove assets hold a single hit, while a combo holds
 * a tree of steps, which Steps flattens for both Validate and the copy command. The type
 * descriptions at the end register the fields and the commands under their names.
 */
#include "VelmoraGame/EnemyLogic/Attacks/_Legacy/SingleAsset/AttackAssets.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/EnemyLogic/Attacks/_Legacy/NodeBased/LegacyHitNode.h"

#include <deque>

namespace Velmora::Game {
namespace {

// The clipboard is reached by reference, so each copy replaces the one before it.
void Copy(const AttackHit& hit, const std::string& name) {
    AttackHit& clipboard = LegacyHitNode::Clipboard();
    clipboard = hit;
    // Must follow the assignment, which also copies the hit's own id and would overwrite the name.
    clipboard.id = name;
    Log::Info("Copied!");
}

} // namespace

void BasicAttackAsset::CopyToClipboard() const {
    Copy(hit, Name());
}

void ShoveAttackAsset::CopyToClipboard() const {
    Copy(hit, Name());
}

// Walks the tree with a queue: if the first step has options B and C, and B has option D, the
// result is first, B, C, D. The pointers lead into this asset's own steps, so changing a
// nextOptions list can leave them dangling.
std::vector<const ComboAttackStep*> ComboAttackAsset::Steps() const {
    std::vector<const ComboAttackStep*> steps;
    std::deque<const ComboAttackStep*> waiting{&firstStep};
    while (!waiting.empty()) {
        const ComboAttackStep* step = waiting.front();
        waiting.pop_front();
        steps.push_back(step);
        for (const ComboAttackStep& next : step->nextOptions)
            waiting.push_back(&next);
    }
    return steps;
}

// Rebuilds the list from scratch, keeping duplicate and empty ids, so its entries line up one to
// one with Steps().
void ComboAttackAsset::Validate() {
    allIds.clear();
    for (const ComboAttackStep* step : Steps())
        allIds.push_back(step->hit.id);
}

void ComboAttackAsset::CopyToClipboard() const {
    // When several steps share the id, the first in breadth-first order wins: a shallower step
    // comes before a deeper one.
    for (const ComboAttackStep* step : Steps())
        if (step->hit.id == id) {
            Copy(step->hit, Name());
            return;
        }
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

VELMORA_TYPE(AttackHit) {
    // The id is added here because it belongs to AttackHit itself; the inherited settings describe
    // their own fields.
    type.Field("id", &AttackHit::id);
    LegacyHitSettings::DescribeFields(type);
}

VELMORA_TYPE(EnemyAttackAsset, Asset) {}

VELMORA_TYPE(BasicAttackAsset, EnemyAttackAsset) {
    type.Field("shoveCancel", &BasicAttackAsset::shoveCancel);
    type.Field("hit", &BasicAttackAsset::hit);
    type.Method("CopyToClipboard", &BasicAttackAsset::CopyToClipboard);
}

VELMORA_TYPE(ShoveAttackAsset, EnemyAttackAsset) {
    type.Field("hasFollowup", &ShoveAttackAsset::hasFollowup);
    type.Field("hit", &ShoveAttackAsset::hit);
    type.Method("CopyToClipboard", &ShoveAttackAsset::CopyToClipboard);
}

VELMORA_TYPE(ComboAttackStep) {
    type.Field("hit", &ComboAttackStep::hit);
    type.Field("myScoreFactors", &ComboAttackStep::myScoreFactors);
    type.Field("nextScoreRequirement", &ComboAttackStep::nextScoreRequirement);
    type.Field("nextOptions", &ComboAttackStep::nextOptions);
}

VELMORA_TYPE(ComboAttackAsset, EnemyAttackAsset) {
    type.Field("firstStep", &ComboAttackAsset::firstStep);
    type.Field("allIds", &ComboAttackAsset::allIds);
    type.Field("id", &ComboAttackAsset::id);
    type.Method("CopyToClipboard", &ComboAttackAsset::CopyToClipboard);
    type.Method("Validate", &ComboAttackAsset::Validate);
}
} // namespace Velmora
