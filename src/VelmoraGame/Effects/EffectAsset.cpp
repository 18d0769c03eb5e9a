/*
 * Runs an effect graph by passing each apply or remove call on to the nodes linked to its base
 * node, in link order. The scene's player is looked up at each switch, so the world part takes
 * effect even where there is no player. Loading must come first, since it finds the base node that
 * these calls go through.
 */
#include "VelmoraGame/Effects/EffectAsset.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {
namespace {

PlayerCharacter* ScenePlayer() {
    return Common::GetSceneComponent<PlayerCharacter>().Get();
}

} // namespace

void EffectBaseNode::Init() {
    trinketEffects_ = Common::NodeGraphExtensions::GetOutputsArray<EffectNode>(*this, "effects");
}

void EffectAsset::OnLoaded() {
    baseNode_ = &Common::NodeGraphExtensions::SetupStartingNode<EffectBaseNode>(*this);
    NodeGraph::OnLoaded();
}

void EffectAsset::OnActivated() {
    ApplyToWorld();
    if (PlayerCharacter* player = ScenePlayer())
        ApplyToPlayer(player);
}

void EffectAsset::OnDeactivated() {
    RemoveFromWorld();
    if (PlayerCharacter* player = ScenePlayer())
        RemoveFromPlayer(player);
}

// Only the player part is repeated. The world part still stands from the activation, and applying
// it again would, for example, pay out a currency gift twice.
void EffectAsset::OnPlayerInstanceRefresh(PlayerCharacter* player) {
    if (player)
        ApplyToPlayer(player);
}

void EffectAsset::ResetRuntimeState() {
    // Goes through the whole graph, not just the base node's links, so effect nodes that hang
    // behind other nodes as their results are reset too.
    for (const auto& node : Nodes())
        if (auto* effect = dynamic_cast<EffectNode*>(node.get()))
            effect->ResetRuntimeState();
}

void EffectAsset::ApplyToWorld() {
    for (EffectNode* node : baseNode_->TrinketEffects())
        node->ApplyToWorld();
}

void EffectAsset::RemoveFromWorld() {
    for (EffectNode* node : baseNode_->TrinketEffects())
        node->RemoveFromWorld();
}

void EffectAsset::ApplyToPlayer(PlayerCharacter* player) {
    for (EffectNode* node : baseNode_->TrinketEffects())
        node->ApplyToPlayer(player);
}

void EffectAsset::RemoveFromPlayer(PlayerCharacter* player) {
    for (EffectNode* node : baseNode_->TrinketEffects())
        node->RemoveFromPlayer(player);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::EffectAsset;
using Game::EffectBaseNode;
using Game::EffectNode;

VELMORA_TYPE(EffectNode, GraphNode) {
    type.Field("parent", &EffectNode::parent);
}

VELMORA_TYPE(EffectBaseNode, GraphNode) {
    type.Field("effects", &EffectBaseNode::effects);
}

VELMORA_TYPE(EffectAsset, NodeGraph) {}

} // namespace Velmora
