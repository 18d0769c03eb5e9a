#include "Common/Quests/QuestInstance.h"

#include "Common/Quests/Achievements.h"
#include "Common/Quests/QuestRunner.h"
#include "Common/Quests/QuestStepBehaviour.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Core/Log.h"

namespace Velmora::Common {

// Steps ----------------------------------------------------------------------------------------------------------

std::string QuestStepInstance::QuestName() const {
    return node_->questAsset().Name();
}

void QuestStepInstance::Begin(QuestInstance& quest, Callback<QuestStepInstance&> finishedCallback, bool isSkip,
                              bool isResumed) {
    const auto pin = SharedAs<QuestStepInstance>();
    quest_ = quest.SharedAs<QuestInstance>();
    isSkip_ = isSkip;
    isResumed_ = isResumed;
    behaviours_.clear();
    for (const QuestStepBehaviourNode* behaviour :
         NodeGraphExtensions::GetOutputsEnumerable<QuestStepBehaviourNode>(*node_, "behaviours"))
        behaviours_.push_back(behaviour->GenerateInstance(*this));
    manualAdvance_ = node_->ManualAdvanceTriggered.Subscribe(this, &QuestStepInstance::OnFinishCondition);
    finishedCallback_ = std::move(finishedCallback);
    isActive_ = true;
    // A behaviour may finish the step at once; what comes after it then has nothing left to listen for.
    const auto behaviours = behaviours_;
    for (const std::shared_ptr<QuestStepBehaviourInstance>& behaviour : behaviours) {
        if (!isActive_)
            break;
        behaviour->Begin();
    }
}

void QuestStepInstance::OnFinishCondition() {
    Log::Info("On Finish Condition for {} - {}", Id(), QuestName());
    if (!isActive_ || isSkip_) {
        Log::Info("{} ignored. IsActive: {}, isSkip: {}", "OnFinishCondition", isActive_, isSkip_);
        return;
    }
    const auto pin = SharedAs<QuestStepInstance>();
    Finish();
    std::exchange(finishedCallback_, {})(*this);
}

void QuestStepInstance::Finish() {
    const auto pin = SharedAs<QuestStepInstance>();
    node_->ManualAdvanceTriggered.Unsubscribe(std::exchange(manualAdvance_, {}));
    Log::Info("Completed Step {} of quest - {}", Id(), QuestName());
    isActive_ = false;
    isComplete_ = true;
    const auto behaviours = behaviours_;
    for (const std::shared_ptr<QuestStepBehaviourInstance>& behaviour : behaviours)
        behaviour->Complete();
    if (const std::shared_ptr<QuestInstance> quest = Quest(); quest && node_->achievement)
        quest->Runner().UnlockAchievement(*node_->achievement);
}

void QuestStepInstance::MarkAsPreviouslyCompleted(QuestInstance& quest) {
    quest_ = quest.SharedAs<QuestInstance>();
    isActive_ = false;
    isComplete_ = true;
    if (node_->achievement)
        quest.Runner().UnlockAchievement(*node_->achievement);
}

// Quests ---------------------------------------------------------------------------------------------------------

QuestInstance::QuestInstance(const QuestAsset& questAsset, QuestRunner& runner)
    : questAsset_(&questAsset), runner_(runner) {
    for (const QuestStepNode* step : questAsset.Steps())
        steps_.push_back(step->GenerateInstance());
}

void QuestInstance::Initialize() {
    stepsByID_.clear();
    for (const std::shared_ptr<QuestStepInstance>& step : steps_) {
        if (step->Id().empty())
            continue;
        if (stepsByID_.Contains(step->Id()))
            throw ArgumentError("Quest {} has two steps with the id \"{}\"", questAsset_->Name(), step->Id());
        stepsByID_[step->Id()] = step.get();
    }
}

void QuestInstance::Run(Callback<QuestInstance&> callback) {
    if (steps_.empty())
        throw InvalidOperationError("Quest {} has no steps to run", questAsset_->Name());
    finishedCallback_ = std::move(callback);
    stepIndex_ = 0;
    questAsset_->OnStarted();
    StartNextStep(false);
}

void QuestInstance::StartNextStep(bool isSkip, bool isResumed) {
    const auto pin = SharedAs<QuestInstance>();
    Refreshed.Invoke();
    CurrentStep()->Begin(*this, {this, &QuestInstance::StepFinished}, isSkip, isResumed);
    Refreshed.Invoke();
}

void QuestInstance::StepFinished(QuestStepInstance&) {
    ++stepIndex_;
    if (stepIndex_ >= static_cast<int>(steps_.size()))
        OnFinished();
    else
        StartNextStep(false);
}

void QuestInstance::SkipTo(int target) {
    const auto pin = SharedAs<QuestInstance>();
    while (stepIndex_ < target) {
        if (QuestStepInstance* current = CurrentStep(); current && current->IsActive())
            current->Finish();
        ++stepIndex_;
        if (stepIndex_ >= static_cast<int>(steps_.size())) {
            OnFinished();
            return;
        }
        StartNextStep(stepIndex_ < target);
    }
}

void QuestInstance::Cancel() {
    if (!IsRunning())
        return;
    const auto pin = SharedAs<QuestInstance>();
    if (QuestStepInstance* current = CurrentStep(); current && current->IsActive())
        current->Finish();
    stepIndex_ = -1;
    Refreshed.Invoke();
}

void QuestInstance::OnFinished() {
    const auto pin = SharedAs<QuestInstance>();
    Refreshed.Invoke();
    questAsset_->OnFinished();
    if (const AchievementNode* achievement = questAsset_->Info().questAchievement)
        runner_.UnlockAchievement(*achievement);
    std::exchange(finishedCallback_, {})(*this);
    Refreshed.Invoke();
}

QuestStepInstance* QuestInstance::GetStepById(std::string_view id) const {
    QuestStepInstance* const* step = stepsByID_.Find(id);
    return step ? *step : nullptr;
}

int QuestInstance::GetStepIndex(const QuestStepInstance& step) const {
    for (std::size_t index = 0; index < steps_.size(); ++index)
        if (steps_[index].get() == &step)
            return static_cast<int>(index);
    return -1;
}

QuestStepInstance* QuestInstance::GetStepInstance(const QuestStepNode& node) const {
    for (const std::shared_ptr<QuestStepInstance>& step : steps_)
        if (&step->Node() == &node)
            return step.get();
    return nullptr;
}

void QuestInstance::LoadSaveData(const SaveData& record, Callback<QuestInstance&> callback) {
    stepIndex_ = record.stepIndex;
    for (int index = 0; index < std::min(stepIndex_, static_cast<int>(steps_.size())); ++index)
        steps_[index]->MarkAsPreviouslyCompleted(*this);
    if (stepIndex_ < 0)
        return;
    if (!IsValidStepIndex())
        throw OutOfRangeError("Saved step {} of quest {} is past its {} steps", stepIndex_, questAsset_->Name(),
                              steps_.size());
    finishedCallback_ = std::move(callback);
    StartNextStep(false, true);
}

} // namespace Velmora::Common
