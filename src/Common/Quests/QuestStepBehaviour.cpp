#include "Common/Quests/QuestStepBehaviour.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

void QuestStepBehaviourInstance::Begin() {
    if (begun_)
        return;
    const std::shared_ptr<QuestStepInstance> step = Step();
    // A step that finished meanwhile (an earlier behaviour ended it, or a delay came due late) begins nothing.
    if (!step || !step->IsActive())
        return;
    begun_ = true;
    const auto pin = SharedAs<QuestStepBehaviourInstance>();
    OnStepBegin();
}

void QuestStepBehaviourInstance::Complete() {
    if (!begun_ || completed_)
        return;
    completed_ = true;
    const auto pin = SharedAs<QuestStepBehaviourInstance>();
    OnStepComplete();
}

void QuestStepBehaviourInstance::ReportFinishCondition() const {
    if (const std::shared_ptr<QuestStepInstance> step = Step())
        step->OnFinishCondition();
}

} // namespace Velmora::Common

namespace Velmora {

using Common::QuestStepBehaviourNode;

VELMORA_TYPE(QuestStepBehaviourNode, GraphNode) {
    type.Field("step", &QuestStepBehaviourNode::step);
}

} // namespace Velmora
