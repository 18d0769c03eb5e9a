#include "Common/Quests/QuestBehaviours.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Common/Quests/QuestWaitRunner.h"
#include "Engine/Content/Contexts.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Common {

void StartQuestDelay(QuestDelayMode mode, float time, Callback<> callback) {
    const Ref<MonoBehaviour> runner = QuestWaitRunner::Instance();
    switch (mode) {
    case QuestDelayMode::Time:
        RilletTools::Wait::ForSecondsThenDo(time, std::move(callback), runner);
        return;
    case QuestDelayMode::OneFrame:
        RilletTools::Wait::OneFrameThenDo(std::move(callback), runner);
        return;
    }
    throw OutOfRangeError("mode {} is out of range", static_cast<int>(mode));
}

// Auto advance ---------------------------------------------------------------------------------------------------

void AutoAdvanceBehaviourInstance::OnStepBegin() {
    StartQuestDelay(Node().mode, Node().time, {this, &AutoAdvanceBehaviourInstance::OnTimerFinished});
}

void AutoAdvanceBehaviourInstance::OnTimerFinished() {
    Log::Info("Auto Advance - Timer Finished");
    ReportFinishCondition();
}

// Control flag ---------------------------------------------------------------------------------------------------

void ControlFlagBehaviourInstance::OnStepBegin() {
    if (!Node().raiseAtStart || !Node().flag)
        return;
    const std::shared_ptr<QuestStepInstance> step = Step();
    if (step && step->IsResumed() && Node().flag->scope == BlackboardScope::Game)
        return;
    Node().flag->Raise();
}

void ControlFlagBehaviourInstance::OnStepComplete() {
    if (Node().lowerAtEnd && Node().flag)
        Node().flag->Lower();
}

// Delay ----------------------------------------------------------------------------------------------------------

void DelayBehaviourInstance::OnCreated() {
    const std::shared_ptr<QuestStepInstance> step = Step();
    if (const auto* target = NodeGraphExtensions::GetOutput<QuestStepBehaviourNode>(Node(), "target"); target && step)
        target_ = target->GenerateInstance(*step);
}

void DelayBehaviourInstance::OnStepBegin() {
    StartQuestDelay(Node().mode, Node().time, {this, &DelayBehaviourInstance::OnDelayOver});
}

void DelayBehaviourInstance::OnDelayOver() {
    delayOver_ = true;
    // The target's own Begin refuses when the step ended before the delay came due.
    if (target_)
        target_->Begin();
}

void DelayBehaviourInstance::OnStepComplete() {
    if (target_)
        target_->Complete();
}

void DelayBehaviourInstance::Update() {
    if (delayOver_ && target_)
        target_->Update();
}

// Manual trigger -------------------------------------------------------------------------------------------------

void ManualNextStepTriggerInstance::OnStepBegin() {
    fired_ = Node().Fired.Subscribe(this, &ManualNextStepTriggerInstance::ReportFinishCondition);
}

void ManualNextStepTriggerInstance::OnStepComplete() {
    Node().Fired.Unsubscribe(std::exchange(fired_, {}));
}

// Condition ------------------------------------------------------------------------------------------------------

void OnConditionNextStepInstance::OnStepBegin() {
    const BlackboardVariable& variable = *Node().condition.targetVariable;
    BlackboardManager::Instance()->AddListener(variable, {this, &OnConditionNextStepInstance::OnVariableChanged});
    variable.ForceInitialized();
    CheckCondition();
}

void OnConditionNextStepInstance::OnStepComplete() {
    if (const Ref<BlackboardManager> store = BlackboardManager::InstanceIfAvailable())
        store->RemoveListener(*Node().condition.targetVariable,
                              {this, &OnConditionNextStepInstance::OnVariableChanged});
}

void OnConditionNextStepInstance::OnVariableChanged(const BlackboardValue&) {
    CheckCondition();
}

void OnConditionNextStepInstance::CheckCondition() {
    if (Node().condition.PerformCheck())
        ReportFinishCondition();
}

void OnConditionNextStepBehaviour::Check(LoadContext& context) const {
    if (const std::string mistake = condition.Mistake(); !mistake.empty())
        context.Report("condition: " + mistake);
}

// Dialogue -------------------------------------------------------------------------------------------------------

void OnFinishDialogueNodeNextStepInstance::OnStepBegin() {
    Log::Info("Listening for Node {}", Node().dialogueNodeID);
    DialogueManager::Instance()->DialogueNodeCompleted.Subscribe(this, &OnFinishDialogueNodeNextStepInstance::OnNodeCompleted);
}

void OnFinishDialogueNodeNextStepInstance::OnStepComplete() {
    if (DialogueManager::HasInstance())
        DialogueManager::Instance()->DialogueNodeCompleted.Unsubscribe(
            this, &OnFinishDialogueNodeNextStepInstance::OnNodeCompleted);
}

void OnFinishDialogueNodeNextStepInstance::OnNodeCompleted(std::string node) {
    if (node != Node().dialogueNodeID)
        return;
    Log::Info("Triggered advance by Node {}", node);
    if (Node().skipTo.empty()) {
        ReportFinishCondition();
        return;
    }
    const std::shared_ptr<QuestStepInstance> step = Step();
    const std::shared_ptr<QuestInstance> quest = step ? step->Quest() : nullptr;
    if (!quest)
        return;
    if (const QuestStepInstance* target = quest->GetStepById(Node().skipTo))
        quest->SkipTo(quest->GetStepIndex(*target));
}

// Trigger --------------------------------------------------------------------------------------------------------

void OnTriggerNextStepInstance::OnStepBegin() {
    BlackboardManager::Instance()->AddListener(*Node().trigger, {this, &OnTriggerNextStepInstance::OnTriggered});
}

void OnTriggerNextStepInstance::OnStepComplete() {
    if (const Ref<BlackboardManager> store = BlackboardManager::InstanceIfAvailable())
        store->RemoveListener(*Node().trigger, {this, &OnTriggerNextStepInstance::OnTriggered});
}

void OnTriggerNextStepInstance::OnTriggered(const BlackboardValue&) {
    ReportFinishCondition();
}

} // namespace Velmora::Common

namespace Velmora {

using Common::AutoAdvanceBehaviourNode;
using Common::ControlFlagBehaviourNode;
using Common::DelayBehaviourNode;
using Common::ManualNextStepTrigger;
using Common::OnFinishDialogueNodeNextStepBehaviour;
using Common::OnConditionNextStepBehaviour;
using Common::OnTriggerNextStepBehaviour;
using Common::QuestStepBehaviourNode;

VELMORA_TYPE(AutoAdvanceBehaviourNode, QuestStepBehaviourNode) {
    type.Field("mode", &AutoAdvanceBehaviourNode::mode);
    type.Field("time", &AutoAdvanceBehaviourNode::time);
}

VELMORA_TYPE(ControlFlagBehaviourNode, QuestStepBehaviourNode) {
    type.Field("raiseAtStart", &ControlFlagBehaviourNode::raiseAtStart);
    type.Field("lowerAtEnd", &ControlFlagBehaviourNode::lowerAtEnd);
    type.Field("flag", &ControlFlagBehaviourNode::flag);
}

VELMORA_TYPE(DelayBehaviourNode, QuestStepBehaviourNode) {
    type.Field("mode", &DelayBehaviourNode::mode);
    type.Field("time", &DelayBehaviourNode::time);
    type.Field("target", &DelayBehaviourNode::target);
}

VELMORA_TYPE(ManualNextStepTrigger, QuestStepBehaviourNode) {
    type.Field("Fired", &ManualNextStepTrigger::Fired);
    type.Method("Fire", &ManualNextStepTrigger::Fire);
}

VELMORA_TYPE(OnConditionNextStepBehaviour, QuestStepBehaviourNode) {
    type.Field("condition", &OnConditionNextStepBehaviour::condition);
}

VELMORA_TYPE(OnFinishDialogueNodeNextStepBehaviour, QuestStepBehaviourNode) {
    type.Field("dialogueNodeID", &OnFinishDialogueNodeNextStepBehaviour::dialogueNodeID);
    type.Field("skipTo", &OnFinishDialogueNodeNextStepBehaviour::skipTo);
}

VELMORA_TYPE(OnTriggerNextStepBehaviour, QuestStepBehaviourNode) {
    type.Field("trigger", &OnTriggerNextStepBehaviour::trigger);
}

} // namespace Velmora
