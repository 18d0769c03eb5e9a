#pragma once

#include "Common/Quests/QuestInstance.h"
#include "Engine/Core/OrderedMap.h"

#include <memory>
#include <optional>

namespace Velmora::Common {

class AchievementNode;

/// The play session's record of quest progress. A quest is in one of three states: never touched (no entry), known
/// (an instance: running from step 0 on, idle at -1) or complete (an entry without instance). The runner starts quests
/// when they are triggered, answers every question about quests and steps, lets others push a step forward by id, and
/// writes and reads the quests' block of the save.
///
///     runner.OnQuestTriggered(*quest);                       // runs it when it may run
///     runner.TriggerStepAdvance("herbalist", "bring-herbs"); // finishes that step, when it is active
///     runner.IsQuestStepComplete("herbalist", "bring-herbs");
///
/// Questions never change any state, and neither does listening.
class QuestRunner : public Object {
public:
    static constexpr std::string_view AchievementSetsPath = "Achievements/";

    struct SaveData {
        /// By quest GUID, in the order the quests became known; null for a complete quest.
        OrderedMap<std::string, std::optional<QuestInstance::SaveData>> questInstances;
    };

    /// Loads the achievement sets. Throws InvalidOperationError when none of them has a final achievement.
    QuestRunner();
    QuestRunner(const QuestRunner&) = delete;
    QuestRunner& operator=(const QuestRunner&) = delete;
    ~QuestRunner() override;

    void OnQuestTriggered(const QuestAsset& quest);
    bool IsQuestAvailableToRun(const QuestAsset& quest) const;
    /// The quest's instance, or a new idle one in place of none or of a completed run.
    std::shared_ptr<QuestInstance> GetOrCreateInstance(const QuestAsset& quest);
    void RunQuest(QuestInstance& instance);
    void Finished(QuestInstance& instance);

    /// Finishes the step with that id of the quest registered under the id, when it is active.
    void TriggerStepAdvance(std::string_view questId, std::string_view stepId);
    void TriggerStepAdvance(const QuestAsset& quest, std::string_view stepId);
    /// Cancels the quest when it runs and forgets it, as if never touched.
    void ClearQuestState(const QuestAsset& quest);

    /// `callback` hears every refresh of the quest's instances, also of those that a repeat makes later.
    void RegisterRefreshListener(const QuestAsset& quest, Callback<> callback);
    void DeregisterRefreshListener(const QuestAsset& quest, const Callback<>& callback);
    void UnlockAchievement(const AchievementNode& node) const;

    bool IsQuestActive(const QuestAsset& quest) const;
    bool IsQuestActive(std::string_view questId) const;
    bool IsQuestComplete(const QuestAsset& quest) const;
    bool IsQuestComplete(std::string_view questId) const;
    int GetQuestStepIndex(const QuestAsset& quest) const;
    bool IsQuestStepComplete(std::string_view questId, std::string_view stepId) const;
    bool IsQuestStepComplete(const QuestAsset& quest, std::string_view stepId) const;
    bool IsQuestStepComplete(const QuestStepNode& step) const;
    bool IsQuestStepActive(std::string_view questId, std::string_view stepId) const;
    bool IsQuestStepActive(const QuestStepNode& step) const;

    // For the debug menu and for content that skips ahead.
    void DebugAdvanceActiveQuestStep(const QuestAsset& quest);
    void SkipQuestTo(const QuestAsset& quest, std::string_view stepId);
    void SkipQuestToComplete(const QuestAsset& quest);
    /// Forces steps to finish while the quest runs below the step `index`; stops with a warning when one will not.
    void SkipQuestToStepIndex(const QuestAsset& quest, int index);
    void LogQuestState(const QuestAsset& quest) const;
    void _DebugClearAchievements() {}

    int RegularAchievementsCount() const { return regularAchievementsCount_; }
    const AchievementNode& FinalAchievement() const { return *finalAchievement_; }

    SaveData GetSaveData() const;
    /// Throws MissingKeyError for a GUID that `questAssets` does not know.
    void LoadSaveData(const SaveData& saveData, const QuestAssetRefs& questAssets);

private:
    /// The entry of the quest: null when never touched, else the instance, itself null for a complete quest.
    const std::shared_ptr<QuestInstance>* Entry(const QuestAsset& quest) const;
    const std::shared_ptr<QuestInstance>* EntryById(std::string_view questId) const;
    void SetEntry(const QuestAsset& quest, std::shared_ptr<QuestInstance> instance);
    void AdvanceStep(QuestInstance& instance, std::string_view stepId);
    /// One debug advance of a running quest; false, with a warning, when it moved nothing on.
    bool DebugAdvanceMadeProgress(const QuestAsset& quest);
    void ForwardRefreshes(QuestInstance& instance);
    void LoadAchievements();

    OrderedMap<const QuestAsset*, std::shared_ptr<QuestInstance>> questInstances_;
    OrderedMap<std::string, std::shared_ptr<QuestInstance>> questsById_;
    OrderedMap<const QuestAsset*, Event<>> refreshListeners_;
    int regularAchievementsCount_ = 0;
    const AchievementNode* finalAchievement_ = nullptr;
};

} // namespace Velmora::Common
