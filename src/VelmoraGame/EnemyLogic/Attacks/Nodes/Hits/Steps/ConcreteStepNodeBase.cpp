/*
 * Turns one authored step node into a single behaviour-tree task by gathering the components that
 * run in it. BuildStepTreeNodes joins three sources into one list and hands it to the task
 * together with the step's basic parameters. The order of joining matters, because the step calls
 * its components in list order.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/ConcreteStepNodeBase.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/ActionStepComponentNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/HitActionStepComponentBase.h"

#include <algorithm>

namespace Velmora::Game {
namespace {

/// A component object joins a step once, however many ways it arrives.
void AppendOnce(StepComponentList& list, const StepComponentList& more) {
    // Null entries are dropped, and duplicates are found by pointer, so two separate components of
    // the same type both stay. A repeated one keeps its first place: A, B joined with B, C gives
    // A, B, C.
    for (const auto& component : more)
        if (component && std::ranges::find(list, component) == list.end())
            list.push_back(component);
}

} // namespace

StepComponentList ConcreteStepNodeBase::GetExtraComponents() const {
    StepComponentList components;
    for (const GraphLink& link : stepComponents.Links()) {
        Log::Info("{}", link.node->LogName());
        // The cast is the check on the link: one wrong node throws and stops the build of the
        // whole step, rather than being left out.
        const auto* componentNode = dynamic_cast<const ActionStepComponentNodeBase*>(link.node);
        if (!componentNode)
            throw InvalidOperationError("{}: {} on \"stepComponents\" is no step component node", LogName(),
                                        link.node->LogName());
        AppendOnce(components, componentNode->BuildComponents());
    }
    return components;
}

std::vector<std::shared_ptr<Node>> ConcreteStepNodeBase::BuildStepTreeNodes(const GraphNode& /*parent*/,
                                                                            EnemyImpl& user,
                                                                            const ExtraStepBehaviours& extraBehaviours,
                                                                            int startIndex) const {
    StepComponentList components = BuildDefaultComponents();
    AppendOnce(components, GetExtraComponents());
    // An extra behaviour joins only the step whose first task has its index. With a startIndex of
    // 2, one with index 2 is added and one with index 3 is passed over. An extra without a node is
    // skipped.
    for (const ExtraStepBehaviour& extra : extraBehaviours)
        if (extra.index == startIndex && extra.node)
            AppendOnce(components, extra.node->BuildComponents());
    // The list holds exactly one task, so a concrete step takes up one index in the attack.
    return {std::make_shared<HitActionStepBTNode>(Name(), user, basicParameters, std::move(components))};
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

VELMORA_TYPE(AttackHitStepParameters) {
    type.Field("minDuration", &AttackHitStepParameters::minDuration);
}

VELMORA_TYPE(ConcreteStepNodeBase, HitActionStepNodeBase) {
    type.Field("stepComponents", &ConcreteStepNodeBase::stepComponents);
    type.Field("basicParameters", &ConcreteStepNodeBase::basicParameters);
}

} // namespace Velmora
