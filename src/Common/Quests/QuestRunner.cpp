#include "Common/Quests/QuestRunner.h"

#include "Common/Quests/Achievements.h"
#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora::Common {

QuestRunner::QuestRunner() {
    LoadAchievements();
}

QuestRunner::~QuestRunner() = default;

void QuestRunner::LoadAchievements() {
    int count = 0;
    for (const AchievementSetGraph* set : Content::LoadAll<AchievementSetGraph>(AchievementSetsPath))
        for (const AchievementNode* achievement : set->GetAchievements()) {
            ++count;
            if (!finalAchievement_ && achievement->isFinal)
                finalAchievement_ = achievement;
        }
    if (!finalAchievement_)
        throw InvalidOperationError("No achievement in \"{}\" is marked final; the quest runner needs one",
                                    AchievementSetsPath);
    regularAchievementsCount_ = count - 1;
    AchievementOperations::RegisterAsFinalAchievement(*finalAchievement_);
}

// Entries --------------------------------------------------------------------------------------------------------

const std::shared_ptr<QuestInstance>* QuestRunner::Entry(const QuestAsset& quest) const {
    return questInstances_.Find(&quest);
}

const std::shared_ptr<QuestInstance>* QuestRunner::EntryById(std::string_view questId) const {
    return questsById_.Find(questId);
}

void QuestRunner::SetEntry(const QuestAsset& quest, std::shared_ptr<QuestInstance> instance) {
    if (!quest.Id().empty())
        questsById_[quest.Id()] = instance;
    questInstances_[&quest] = std::move(instance);
}

// Running --------------------------------------------------------------------------------------------------------

void QuestRunner::OnQuestTriggered(const QuestAsset& quest) {
    if (IsQuestAvailableToRun(quest))
        RunQuest(*GetOrCreateInstance(quest));
}

bool QuestRunner::IsQuestAvailableToRun(const QuestAsset& quest) const {
    const std::shared_ptr<QuestInstance>* entry = Entry(quest);
    if (!entry)
        return true;
    return *entry ? !(*entry)->IsRunning() : quest.IsRepeatable();
}

std::shared_ptr<QuestInstance> QuestRunner::GetOrCreateInstance(const QuestAsset& quest) {
    if (const std::shared_ptr<QuestInstance>* entry = Entry(quest); entry && *entry)
        return *entry;
    std::shared_ptr<QuestInstance> instance = quest.GenerateInstance(*this);
    SetEntry(quest, instance);
    instance->Initialize();
    ForwardRefreshes(*instance);
    return instance;
}

void QuestRunner::ForwardRefreshes(QuestInstance& instance) {
    const QuestAsset* quest = &instance.Asset();
    instance.Refreshed.Subscribe(this, [this, quest] { refreshListeners_[quest].Invoke(); });
}

void QuestRunner::RunQuest(QuestInstance& instance) {
    instance.Run({this, &QuestRunner::Finished});
}

void QuestRunner::Finished(QuestInstance& instance) {
    SetEntry(instance.Asset(), nullptr);
}

void QuestRunner::TriggerStepAdvance(std::string_view questId, std::string_view stepId) {
    if (const std::shared_ptr<QuestInstance>* entry = EntryById(questId); entry && *entry)
        AdvanceStep(*std::shared_ptr(*entry), stepId);
}

void QuestRunner::TriggerStepAdvance(const QuestAsset& quest, std::string_view stepId) {
    const std::shared_ptr<QuestInstance>* entry = Entry(quest);
    if (!entry || !*entry || !(*entry)->IsRunning()) {
        Log::Warning("Tried to trigger manual step advance for Quest Step with Id {} in quest {}, but the quest is not "
                     "active, so it was ignored",
                     stepId, quest.Name());
        return;
    }
    AdvanceStep(*std::shared_ptr(*entry), stepId);
}

void QuestRunner::AdvanceStep(QuestInstance& instance, std::string_view stepId) {
    QuestStepInstance* step = instance.GetStepById(stepId);
    if (!step) {
        Log::Warning("No Quest Step found with Id {} in quest {}", stepId, instance.Asset().Name());
        return;
    }
    if (!step->IsActive()) {
        Log::Warning("Tried to trigger manual step advance for Quest Step with Id {} in quest {}, but it is not "
                     "active, so it was ignored",
                     stepId, instance.Asset().Name());
        return;
    }
    step->OnFinishCondition();
}

void QuestRunner::ClearQuestState(const QuestAsset& quest) {
    const std::shared_ptr<QuestInstance>* entry = Entry(quest);
    if (!entry)
        return;
    if (const std::shared_ptr<QuestInstance> instance = *entry; instance && instance->IsRunning()) {
        Log::Info("Cancellings Quest {}", quest.Id());
        instance->Cancel();
    }
    questInstances_.Remove(&quest);
    if (!quest.Id().empty())
        questsById_.Remove(quest.Id());
}

void QuestRunner::RegisterRefreshListener(const QuestAsset& quest, Callback<> callback) {
    refreshListeners_[&quest].Subscribe(std::move(callback));
}

void QuestRunner::DeregisterRefreshListener(const QuestAsset& quest, const Callback<>& callback) {
    if (Event<>* listeners = refreshListeners_.Find(&quest))
        listeners->Unsubscribe(callback);
}

void QuestRunner::UnlockAchievement(const AchievementNode& node) const {
    AchievementOperations::MarkComplete(node);
}

// Questions ------------------------------------------------------------------------------------------------------

namespace {

bool IsRunningEntry(const std::shared_ptr<QuestInstance>* entry) {
    return entry && *entry && (*entry)->IsRunning();
}
bool IsCompleteEntry(const std::shared_ptr<QuestInstance>* entry) {
    return entry && !*entry;
}

} // namespace

bool QuestRunner::IsQuestActive(const QuestAsset& quest) const {
    return IsRunningEntry(Entry(quest));
}

bool QuestRunner::IsQuestActive(std::string_view questId) const {
    return IsRunningEntry(EntryById(questId));
}

bool QuestRunner::IsQuestComplete(const QuestAsset& quest) const {
    return IsCompleteEntry(Entry(quest));
}

bool QuestRunner::IsQuestComplete(std::string_view questId) const {
    return IsCompleteEntry(EntryById(questId));
}

int QuestRunner::GetQuestStepIndex(const QuestAsset& quest) const {
    const std::shared_ptr<QuestInstance>* entry = Entry(quest);
    if (IsCompleteEntry(entry))
        return quest.StepCount();
    return IsRunningEntry(entry) ? (*entry)->CurrentStepIndex() : -1;
}

namespace {

/// The step of a known quest by id, with the warning for an unknown id.
QuestStepInstance* StepById(const QuestInstance& instance, std::string_view stepId, std::string_view questName) {
    QuestStepInstance* step = instance.GetStepById(stepId);
    if (!step)
        Log::Warning("No Quest Step found with Id {} in quest {}", stepId, questName);
    return step;
}

} // namespace

bool QuestRunner::IsQuestStepComplete(std::string_view questId, std::string_view stepId) const {
    const std::shared_ptr<QuestInstance>* entry = EntryById(questId);
    if (!entry)
        return false;
    if (!*entry)
        return true;
    const QuestStepInstance* step = StepById(**entry, stepId, questId);
    return step && step->IsComplete();
}

bool QuestRunner::IsQuestStepComplete(const QuestAsset& quest, std::string_view stepId) const {
    const std::shared_ptr<QuestInstance>* entry = Entry(quest);
    if (!entry)
        return false;
    if (!*entry)
        return true;
    const QuestStepInstance* step = StepById(**entry, stepId, quest.Name());
    return step && step->IsComplete();
}

bool QuestRunner::IsQuestStepComplete(const QuestStepNode& step) const {
    const std::shared_ptr<QuestInstance>* entry = Entry(step.questAsset());
    if (!entry)
        return false;
    if (!*entry)
        return true;
    const QuestStepInstance* instance = (*entry)->GetStepInstance(step);
    return instance && instance->IsComplete();
}

bool QuestRunner::IsQuestStepActive(std::string_view questId, std::string_view stepId) const {
    const std::shared_ptr<QuestInstance>* entry = EntryById(questId);
    if (!entry || !*entry)
        return false;
    const QuestStepInstance* step = StepById(**entry, stepId, questId);
    return step && step->IsActive();
}

bool QuestRunner::IsQuestStepActive(const QuestStepNode& step) const {
    const std::shared_ptr<QuestInstance>* entry = Entry(step.questAsset());
    if (!entry || !*entry)
        return false;
    const QuestStepInstance* instance = (*entry)->GetStepInstance(step);
    return instance && instance->IsActive();
}

// Debugging ------------------------------------------------------------------------------------------------------

void QuestRunner::DebugAdvanceActiveQuestStep(const QuestAsset& quest) {
    const std::shared_ptr<QuestInstance>* entry = Entry(quest);
    if (!entry || !*entry)
        throw InvalidOperationError("Quest {} has no instance to advance", quest.Name());
    const std::shared_ptr<QuestInstance> instance = *entry;
    if (QuestStepInstance* current = instance->CurrentStep())
        current->OnFinishCondition();
}

bool QuestRunner::DebugAdvanceMadeProgress(const QuestAsset& quest) {
    const int before = GetQuestStepIndex(quest);
    if (IsQuestActive(quest))
        DebugAdvanceActiveQuestStep(quest);
    if (GetQuestStepIndex(quest) != before || IsQuestComplete(quest))
        return true;
    // An idle quest, or a step that ignores its finish condition, would hold the skip here for good.
    Log::Warning("Skipping quest {} stopped at step {}: the quest does not advance", quest.Name(), before);
    return false;
}

void QuestRunner::SkipQuestTo(const QuestAsset& quest, std::string_view stepId) {
    const QuestStepNode* target = quest.GetNode(stepId);
    if (!target)
        throw MissingKeyError("Quest {} has no step with the id \"{}\"", quest.Name(), stepId);
    while (!IsQuestStepActive(*target) && !IsQuestStepComplete(*target) && DebugAdvanceMadeProgress(quest)) {
    }
    LogQuestState(quest);
}

void QuestRunner::SkipQuestToComplete(const QuestAsset& quest) {
    while (!IsQuestComplete(quest) && DebugAdvanceMadeProgress(quest)) {
    }
    LogQuestState(quest);
}

void QuestRunner::SkipQuestToStepIndex(const QuestAsset& quest, int index) {
    while (!IsQuestComplete(quest) && GetQuestStepIndex(quest) < index && DebugAdvanceMadeProgress(quest)) {
    }
}

void QuestRunner::LogQuestState(const QuestAsset& quest) const {
    const std::shared_ptr<QuestInstance>* entry = Entry(quest);
    if (IsCompleteEntry(entry)) {
        Log::Info("Quest state of quest {}: Complete", quest.Name());
    } else if (IsRunningEntry(entry)) {
        const QuestInstance& instance = **entry;
        Log::Info("Quest state of quest {}: Running\nCurrent Step - (Index: {}) (ID: {})", quest.Name(),
                  instance.CurrentStepIndex(), instance.CurrentStep()->Id());
    } else {
        Log::Info("Quest state of quest {}: Inactive", quest.Name());
    }
}

// Saving ---------------------------------------------------------------------------------------------------------

QuestRunner::SaveData QuestRunner::GetSaveData() const {
    SaveData data;
    for (const auto& [quest, instance] : questInstances_) {
        if (instance)
            data.questInstances[quest->GUID()] = instance->GetSaveData();
        else
            data.questInstances[quest->GUID()] = std::nullopt;
    }
    return data;
}

void QuestRunner::LoadSaveData(const SaveData& saveData, const QuestAssetRefs& questAssets) {
    for (const auto& [guid, record] : saveData.questInstances) {
        const QuestAsset& quest = *questAssets[guid];
        if (record)
            GetOrCreateInstance(quest)->LoadSaveData(*record, {this, &QuestRunner::Finished});
        else
            SetEntry(quest, nullptr);
    }
}

} // namespace Velmora::Common

namespace Velmora {

using Common::QuestInstance;
using Common::QuestRunner;

VELMORA_TYPE(QuestInstance::SaveData) {
    type.Field("stepIndex", &QuestInstance::SaveData::stepIndex);
}

VELMORA_TYPE(QuestRunner::SaveData) {
    type.Field("questInstances", &QuestRunner::SaveData::questInstances);
}

} // namespace Velmora
