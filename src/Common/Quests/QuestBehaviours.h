#pragma once

#include "Common/Blackboards/Condition.h"
#include "Common/Quests/QuestStepBehaviour.h"

namespace Velmora::Common {

class BlackboardValue;
class BlackboardVariable;
class FlagVariable;

/// How long a timed behaviour waits: a number of seconds of game time, or one frame.
enum class QuestDelayMode { Time = 0, OneFrame = 1 };
VELMORA_ENUM(QuestDelayMode, Time, OneFrame);

/// Waits for the delay and then calls `callback`, on the quest wait runner, so that the wait outlasts scene changes.
void StartQuestDelay(QuestDelayMode mode, float time, Callback<> callback);

class AutoAdvanceBehaviourNode;
class AutoAdvanceBehaviourInstance : public QuestStepBehaviourInstanceOf<AutoAdvanceBehaviourNode> {
    void OnStepBegin() override;
    void OnStepComplete() override {}
    void OnTimerFinished();
};

/// Finishes its step after a delay.
class AutoAdvanceBehaviourNode : public QuestStepBehaviourNodeOf<AutoAdvanceBehaviourNode, AutoAdvanceBehaviourInstance> {
public:
    using Mode = QuestDelayMode;
    Mode mode = Mode::Time;
    float time = 1;

private:
    VELMORA_DESCRIBED;
};

class ControlFlagBehaviourNode;
class ControlFlagBehaviourInstance : public QuestStepBehaviourInstanceOf<ControlFlagBehaviourNode> {
    void OnStepBegin() override;
    void OnStepComplete() override;
};

/// Holds a flag raised while its step is active. A step begun again from a save does not raise a flag of the saved
/// board again: the save already holds that raise.
class ControlFlagBehaviourNode : public QuestStepBehaviourNodeOf<ControlFlagBehaviourNode, ControlFlagBehaviourInstance> {
public:
    bool raiseAtStart = true;
    bool lowerAtEnd = true;
    const FlagVariable* flag = nullptr;

private:
    VELMORA_DESCRIBED;
};

class DelayBehaviourNode;
class DelayBehaviourInstance : public QuestStepBehaviourInstanceOf<DelayBehaviourNode> {
public:
    void Update() override;

private:
    void OnCreated() override;
    void OnStepBegin() override;
    void OnStepComplete() override;
    void OnDelayOver();

    std::shared_ptr<QuestStepBehaviourInstance> target_;
    bool delayOver_ = false;
};

/// Begins the behaviour on "target" only after a delay; that behaviour belongs to the same step. When the step ends
/// first, the target never begins.
class DelayBehaviourNode : public QuestStepBehaviourNodeOf<DelayBehaviourNode, DelayBehaviourInstance> {
public:
    using Mode = QuestDelayMode;
    Mode mode = Mode::Time;
    float time = 1;
    OutputPort target{std::string(QuestConnections::Behaviour)};

private:
    VELMORA_DESCRIBED;
};

class ManualNextStepTrigger;
class ManualNextStepTriggerInstance : public QuestStepBehaviourInstanceOf<ManualNextStepTrigger> {
    void OnStepBegin() override;
    void OnStepComplete() override;

    Subscription fired_;
};

/// Finishes its step when something calls `Fire`, such as a wired event in a scene.
class ManualNextStepTrigger : public QuestStepBehaviourNodeOf<ManualNextStepTrigger, ManualNextStepTriggerInstance> {
public:
    mutable Event<> Fired;
    void Fire() const { Fired.Invoke(); }

private:
    VELMORA_DESCRIBED;
};

class OnConditionNextStepBehaviour;
class OnConditionNextStepInstance : public QuestStepBehaviourInstanceOf<OnConditionNextStepBehaviour> {
    void OnStepBegin() override;
    void OnStepComplete() override;
    void OnVariableChanged(const BlackboardValue& value);
    void CheckCondition();
};

/// Finishes its step once a blackboard condition holds, at once when it already does.
class OnConditionNextStepBehaviour
    : public QuestStepBehaviourNodeOf<OnConditionNextStepBehaviour, OnConditionNextStepInstance> {
public:
    Condition condition;

    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

class OnFinishDialogueNodeNextStepBehaviour;
class OnFinishDialogueNodeNextStepInstance
    : public QuestStepBehaviourInstanceOf<OnFinishDialogueNodeNextStepBehaviour> {
    void OnStepBegin() override;
    void OnStepComplete() override;
    void OnNodeCompleted(std::string node);
};

/// Finishes its step when the dialogue node `dialogueNodeID` completes, or skips the quest to the step `skipTo`.
class OnFinishDialogueNodeNextStepBehaviour
    : public QuestStepBehaviourNodeOf<OnFinishDialogueNodeNextStepBehaviour, OnFinishDialogueNodeNextStepInstance> {
public:
    std::string dialogueNodeID;
    /// A step id of the quest, or empty to finish this step; an id that names no step skips nothing.
    std::string skipTo;

private:
    VELMORA_DESCRIBED;
};

class OnTriggerNextStepBehaviour;
class OnTriggerNextStepInstance : public QuestStepBehaviourInstanceOf<OnTriggerNextStepBehaviour> {
    void OnStepBegin() override;
    void OnStepComplete() override;
    void OnTriggered(const BlackboardValue& value);
};

/// Finishes its step at the next write of a blackboard variable, whatever the value.
class OnTriggerNextStepBehaviour
    : public QuestStepBehaviourNodeOf<OnTriggerNextStepBehaviour, OnTriggerNextStepInstance> {
public:
    const BlackboardVariable* trigger = nullptr;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
