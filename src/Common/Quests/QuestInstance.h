#pragma once

#include "Common/Quests/QuestAsset.h"
#include "Engine/Core/OrderedMap.h"

#include <memory>
#include <vector>

namespace Velmora::Common {

class QuestStepBehaviourInstance;

/// One run of one step: active from `Begin` until `Finish`, complete afterwards.
class QuestStepInstance : public SharedObject {
public:
    explicit QuestStepInstance(const QuestStepNode& node) : node_(&node) {}

    bool IsActive() const { return isActive_; }
    bool IsComplete() const { return isComplete_; }
    const QuestStepNode& Node() const { return *node_; }
    const std::string& Id() const { return node_->id; }
    bool IsSkip() const { return isSkip_; }
    /// Begun again from a save: what the save already holds (raised flags) is not done again.
    bool IsResumed() const { return isResumed_; }
    /// The quest, while it exists.
    std::shared_ptr<QuestInstance> Quest() const { return quest_.lock(); }
    const std::vector<std::shared_ptr<QuestStepBehaviourInstance>>& Behaviours() const { return behaviours_; }

    /// Makes the behaviours, listens to the node's manual advance, then begins the behaviours in order; a behaviour
    /// may finish the step at once, and those after it then do not begin.
    void Begin(QuestInstance& quest, Callback<QuestStepInstance&> finishedCallback, bool isSkip, bool isResumed = false);
    /// The one way for behaviours and advances to end the step. Ignored, with a log line, unless the step is active
    /// and was not started as skipped.
    void OnFinishCondition();
    /// Ends the step without its callback: completes the behaviours that began and unlocks its achievement.
    void Finish();
    /// Complete from an earlier session: no behaviour runs.
    void MarkAsPreviouslyCompleted(QuestInstance& quest);

private:
    std::string QuestName() const;

    bool isActive_ = false;
    bool isComplete_ = false;
    const QuestStepNode* node_;
    std::vector<std::shared_ptr<QuestStepBehaviourInstance>> behaviours_;
    Callback<QuestStepInstance&> finishedCallback_;
    std::weak_ptr<QuestInstance> quest_;
    bool isSkip_ = false;
    bool isResumed_ = false;
    Subscription manualAdvance_;
};

/// One run of a quest: idle at step -1, running at steps 0 to the last, finished past the last.
class QuestInstance : public SharedObject {
public:
    struct SaveData {
        std::int32_t stepIndex = -1;
        bool operator==(const SaveData&) const = default;
    };

    /// Raised around every change of step, before and after.
    Event<> Refreshed;

    QuestInstance(const QuestAsset& questAsset, QuestRunner& runner);

    const QuestAsset& Asset() const { return *questAsset_; }
    QuestRunner& Runner() const { return runner_; }
    const std::vector<std::shared_ptr<QuestStepInstance>>& Steps() const { return steps_; }
    int CurrentStepIndex() const { return stepIndex_; }
    bool IsValidStepIndex() const { return stepIndex_ >= 0 && stepIndex_ < static_cast<int>(steps_.size()); }
    /// Null unless running.
    QuestStepInstance* CurrentStep() const { return IsValidStepIndex() ? steps_[stepIndex_].get() : nullptr; }
    bool IsRunning() const { return stepIndex_ >= 0; }

    /// Indexes the steps by id. Throws ArgumentError for two steps with one id.
    void Initialize();
    /// Starts at the first step; `callback` hears when the last one has finished. Throws InvalidOperationError for a
    /// quest without steps.
    void Run(Callback<QuestInstance&> callback);
    void StepFinished(QuestStepInstance& step);
    /// Finishes the steps before `target` without their callbacks; those in between start as skipped.
    void SkipTo(int target);
    /// Back to idle; the quest's flags stay as they are.
    void Cancel();

    QuestStepInstance* GetStepById(std::string_view id) const;
    /// -1 when it is not a step of this quest.
    int GetStepIndex(const QuestStepInstance& step) const;
    QuestStepInstance* GetStepInstance(const QuestStepNode& node) const;

    SaveData GetSaveData() const { return {stepIndex_}; }
    /// Marks the steps before the saved one complete and begins the saved one again, resumed.
    void LoadSaveData(const SaveData& record, Callback<QuestInstance&> callback);

private:
    void StartNextStep(bool isSkip, bool isResumed = false);
    void OnFinished();

    const QuestAsset* questAsset_;
    std::vector<std::shared_ptr<QuestStepInstance>> steps_;
    Callback<QuestInstance&> finishedCallback_;
    int stepIndex_ = -1;
    OrderedMap<std::string, QuestStepInstance*> stepsByID_;
    QuestRunner& runner_;
};

} // namespace Velmora::Common
