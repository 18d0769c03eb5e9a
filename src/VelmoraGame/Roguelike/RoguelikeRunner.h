#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Callback.h"
#include "VelmoraGame/Roguelike/RoguelikeChallenges.h"
#include "VelmoraGame/Roguelike/RoguelikeProgressionStatus.h"
#include "VelmoraGame/Roguelike/Tutorial/RoguelikeTutorialRunner.h"

#include <optional>
#include <string>

namespace Velmora::Game {

class RoguelikeEnemyTable;
class VelmoraGameStateManager;

/// What a new roguelike session starts with; a record without fields that nothing reads yet.
struct RoguelikeStartingState {};

/// The mode's settings, named by the game-state configuration.
class RoguelikeRunnerSettings : public Asset {
public:
    std::string HubScene;
    RoguelikeTutorialRunner::Settings tutorialSettings;
    RoguelikeProgressionStatus::Configs roomProgressionSettings;
    RoguelikeStartingState startingState;
    const RoguelikeEnemyTable* defaultEnemyTable = nullptr;
    RoguelikeChallengesConfig challenges;
};

/// How a run ended.
struct RoguelikeResult {
    RoguelikeResult() = default;
    RoguelikeResult(bool victory, int floor, int challengeLevel, bool clearedNew)
        : WasVictory(victory), Floor(floor), ChallengeLevel(challengeLevel), ClearedNewChallenge(clearedNew) {}

    bool WasVictory = false;
    /// The floor index when the run ended: -1 before the first room, the number of floors in the ending scene.
    std::int32_t Floor = 0;
    /// -1 for a run without challenge.
    std::int32_t ChallengeLevel = 0;
    /// Won at a tier above every tier won before.
    bool ClearedNewChallenge = false;

    bool operator==(const RoguelikeResult&) const = default;
};

/// What the result popup's listeners hear when it closes.
struct RoguelikeResultShownArgs {
    bool RequestedRestart = false;
};

/// The roguelike mode of one play session: the run progression, the challenge tiers and the tutorial. It prepares
/// runs, shows how they ended, wipes the session's items, wallets and equipment between runs, and sends the player
/// back to the hub or straight into a new run. Only a roguelike session has one.
class RoguelikeRunner {
public:
    struct SaveData {
        static constexpr std::string_view RecordKey = "Harrowdeck.VelmoraGame.RoguelikeRunner+SaveData";

        RoguelikeChallengesStatus::State challenges;
        std::optional<RoguelikeResult> lastResult;
    };

    RoguelikeRunner(VelmoraGameStateManager& gameState, const RoguelikeRunnerSettings& configs);

    /// The session's runner; null outside a roguelike session.
    static RoguelikeRunner* Instance();

    const std::optional<RoguelikeResult>& LastResult() const { return lastResult_; }
    RoguelikeProgressionStatus& ProgressionStatus() { return progression_; }
    RoguelikeChallengesStatus& ChallengesStatus() { return challenges_; }
    RoguelikeTutorialRunner& TutorialRunner() { return tutorial_; }
    const RoguelikeEnemyTable* CurrentEnemyTable() const { return configs_.defaultEnemyTable; }
    const RoguelikeRunnerSettings& Configs() const { return configs_; }

    /// Clears the last result, activates the base and the chosen tiers and builds a new path.
    void PrepareRun();
    void GoToNextLevel(Callback<> callback) { progression_.GoToNextRoomScene(std::move(callback)); }
    /// Prepares a run, selects its first option and enters its first room: how every starter begins a run.
    void StartRun();
    /// The player's death has been shown.
    void OnPlayerDead();
    /// The credits of the ending have run out.
    void OnVictory();
    /// Records the result and shows it until the popup is closed; on a victory the challenge status hears of it
    /// after the record was made, so a new top tier is judged against the tiers won before.
    void ShowResult(bool wasVictory, Callback<RoguelikeResultShownArgs> callback);
    void OnResultShown(RoguelikeResultShownArgs args);
    /// Wipes the run's state, saves and starts a new run at the same tier.
    void ResetToNewRun();
    /// Wipes the run's state, goes to the hub and saves.
    void ResetToHub();
    /// Everything of a run but the challenge status, quests, map, arena and dialogue goes back to its start.
    void PerformStateReset();
    void OnResultShownInHub() { lastResult_.reset(); }

    SaveData GetSaveData() const { return {challenges_.GetSaveData(), lastResult_}; }
    void LoadSaveData(const SaveData& record);

    /// For a room scene started on its own: a run prepared and moved `skips` + 1 rooms on, without a scene change.
    void SetupForRoomFromEditor(int skips);
    void SkipToRoomBeforeFinalBossMinus(int amount) { progression_.SkipToFinalBossMinus(amount); }

private:
    VelmoraGameStateManager& gameState_;
    const RoguelikeRunnerSettings& configs_;
    std::optional<RoguelikeResult> lastResult_;
    RoguelikeProgressionStatus progression_;
    RoguelikeChallengesStatus challenges_;
    RoguelikeTutorialRunner tutorial_;
};

/// Fades to black one frame after `when`, then starts a run: the last steps of every run starter.
void FadeOutAndStartRun();

} // namespace Velmora::Game
