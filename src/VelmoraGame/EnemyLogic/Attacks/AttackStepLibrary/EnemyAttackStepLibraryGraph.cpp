/*
 * Unrolls an attack preset, a chain of step nodes, into a flat list of tree nodes, and finds
 * presets by id in their library. Extra components travel beside the steps as pairs of step index
 * and property node: a preset adds its own pairs to the caller's and hands the merged list to each
 * step. The library also derives a list of animation ids when it is loaded.
 */
#include "VelmoraGame/EnemyLogic/Attacks/AttackStepLibrary/EnemyAttackStepLibraryGraph.h"

#include "Common/Animation/AnimationSetup.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/BehaviourTrees/Node.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/HitStepNodes.h"

#include <algorithm>

namespace Velmora::Game {

using Common::NodeGraphExtensions::GetOutputsArray;
using Common::NodeGraphExtensions::GetPath;

std::vector<HitActionStepNodeBase*> EnemyAttackPreset::GetStepsPath() const {
    return GetPath<HitActionStepNodeBase>(*this, "nextStep", "steps");
}

std::vector<ExtraStepBehavioursPropertyNodeBase*> EnemyAttackPreset::GetExtraBehaviourNodes() const {
    return GetOutputsArray<ExtraStepBehavioursPropertyNodeBase>(*this, "properties");
}

std::vector<std::shared_ptr<Node>> EnemyAttackPreset::BuildStepTreeNodes(const GraphNode& parent, EnemyImpl& user,
                                                                         const ExtraStepBehaviours& extraBehaviours,
                                                                         int startIndex) const {
    // Copied because the caller's list must not gain the pairs of this preset.
    ExtraStepBehaviours behaviours = extraBehaviours;
    for (const ExtraStepBehavioursPropertyNodeBase* node : GetExtraBehaviourNodes()) {
        // `stepIndex` counts from the start of the preset, so it is shifted into the caller's
        // numbering: index 1 in a preset that starts at 2 becomes 3.
        const ExtraStepBehaviour own{node->stepIndex + startIndex, node};
        // The caller may already have passed this same pair; adding it twice would attach its
        // components twice.
        if (std::find(behaviours.begin(), behaviours.end(), own) == behaviours.end())
            behaviours.push_back(own);
    }
    std::vector<std::shared_ptr<Node>> treeNodes;
    int index = startIndex;
    // A preset's step indices count its own steps, however many tasks each one turns into.
    for (const HitActionStepNodeBase* step : GetStepsPath()) {
        // Three steps from `startIndex` 2 are numbered 2, 3 and 4, even if the first yields two
        // nodes or none.
        std::vector<std::shared_ptr<Node>> built = step->BuildStepTreeNodes(parent, user, behaviours, index++);
        treeNodes.insert(treeNodes.end(), built.begin(), built.end());
    }
    return treeNodes;
}

const PrepHitStepNode* EnemyAttackPreset::GetFirstPrep() const {
    // The search goes depth first, so a preparation inside a preset step wins over a later one in
    // this chain. A preset step that resolves to nothing is passed over. Presets must not nest in
    // a circle.
    for (const HitActionStepNodeBase* step : GetStepsPath()) {
        if (const auto* prep = dynamic_cast<const PrepHitStepNode*>(step))
            return prep;
        if (const auto* presetStep = dynamic_cast<const PresetActionStepNode*>(step))
            if (const EnemyAttackPreset* preset = presetStep->GetAttackPreset())
                if (const PrepHitStepNode* prep = preset->GetFirstPrep())
                    return prep;
    }
    return nullptr;
}

EnemyAttackPreset* EnemyAttackStepLibraryGraph::GetAttackPreset(std::string_view id) const {
    return Common::NodeGraphExtensions::FindNode<EnemyAttackPreset>(
        *this, [id](const EnemyAttackPreset& preset) { return preset.id == id; });
}

std::vector<std::string> EnemyAttackStepLibraryGraph::GetAttackIds() const {
    std::vector<std::string> ids;
    // Ids are listed as they stand, so a duplicate appears twice although GetAttackPreset returns
    // only the first.
    for (const auto& node : Nodes())
        if (const auto* preset = dynamic_cast<const EnemyAttackPreset*>(node.get()))
            ids.push_back(preset->id);
    return ids;
}

void EnemyAttackStepLibraryGraph::OnLoaded() {
    // Cleared first so that loading again does not append the ids a second time; without a
    // reference the list stays empty.
    animationIds.clear();
    if (animationsRef)
        for (const auto& entry : animationsRef->entries)
            animationIds.push_back(entry.id);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyAttackPreset;
using Game::EnemyAttackStepLibraryGraph;

VELMORA_TYPE(EnemyAttackStepLibraryGraph, NodeGraph) {
    // `animationIds` is not described here because OnLoaded derives it from this reference.
    type.Field("animationsRef", &EnemyAttackStepLibraryGraph::animationsRef);
}

VELMORA_TYPE(EnemyAttackPreset, GraphNode) {
    type.Field("id", &EnemyAttackPreset::id);
    type.Field("steps", &EnemyAttackPreset::steps);
    type.Field("properties", &EnemyAttackPreset::properties);
}
} // namespace Velmora
