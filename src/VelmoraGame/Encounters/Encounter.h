#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "VelmoraGame/Encounters/EncounterWaves.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {
class CameraBrain;
class TimelinePlayer;
class VirtualCamera;
} // namespace Velmora

namespace Velmora::Common {
class BlackboardManager;
class FlockingSeeker2D;
class GuidObject;
} // namespace Velmora::Common

namespace Velmora::Game {

class EncounterPresetAssetBase;
class EncounterTimelineDialogue;
class EncounterWaveCommand;
class PlayerCharacter;
class RoguelikeEnemyTable;

/// A place where the encounter's spawned enemies appear, scattered within `spawnRange`.
struct EncounterSpawnPoint {
    Ref<SceneObject> transform;
    std::string id;
    float spawnRange = 0.5f;
};

/// One fight placed in a scene. Once triggered it walks the player to a spot, runs an opening chat and cutscene, plays
/// its waves (or a boss with waves that follow the boss's counter hits), plays an ending, records the win on the Game
/// board under its GuidObject's id, and closes with a chat. Everything else about a fight listens to its events:
///
///     Triggered -> CombatStarted -> WaveStarted/WaveFinished ... -> EndingStarted (ending shown)
///         -> EndingAnimationFinished -> HasBeenDefeated -> (closing chat) -> EndingComplete
///
/// Rewards and scene switches hook EndingAnimationFinished; saves, the arena and run flows hook EndingComplete.
class Encounter final : public MonoBehaviour, public IWithEnemySet, public IWithSpawnPointSet {
public:
    /// The persistent outcome, kept on the Game board.
    struct State {
        bool wasDefeated = false;
        /// Starts of the fight, raised before any dialogue.
        int attempts = 0;
    };

    /// The time-scale preset and the player's dialogue animation of the ending.
    static constexpr std::string_view EndingId = "encounter-ending";

    Event<Ref<Encounter>> CombatStarted;
    Event<Ref<Encounter>> Triggered;
    Event<Ref<Encounter>> EndingAnimationFinished;
    Event<Ref<Encounter>> EndingStarted;
    Event<Ref<Encounter>> EndingComplete;
    Event<Ref<Encounter>> Failed;
    Event<Ref<Encounter>> HasBeenDefeated;
    /// A wave with an index started or finished.
    Event<int> WaveStarted;
    Event<int> WaveFinished;

    bool respawnsAfterDefeat = true;
    const EnemySet* profile = nullptr;
    Ref<VirtualCamera> cam;
    std::vector<EncounterSpawnPoint> spawnPoints;
    Ref<Enemy> boss;
    /// No waves are built at start; a preset brings them (SetupWithPreset).
    bool awaitOverride = false;
    std::vector<EncounterWave> waves;
    Ref<SceneObject> playerTargetSpot;
    bool hasDialogueAtStart = false;
    std::string dialogueNode;
    bool hasDialogueAtEnd = false;
    std::string endDialogueNode;
    bool skipEndingAnimation = false;
    std::string repeatDialogueNode;
    bool hasTimelineDialogueAtStart = false;
    Ref<EncounterTimelineDialogue> timelineDialogue;
    Ref<EncounterTimelineDialogue> repeatTimelineDialogue;

    // Wired events, raised beside the plain ones.
    Event<> TriggeredEvent;
    Event<> StartedFightingEvent;
    Event<> EndingStartedEvent;
    Event<> FinishedEndAnimation;
    Event<> EndingCompleteEvent;
    Event<> HasBeenDefeatedEvent;
    Event<> CombatFailedEvent;
    Event<> PreviouslyAttemptedSetup;

    /// Shown while the ending plays; required unless skipEndingAnimation.
    Ref<SceneObject> endingToggle;

    Vec3 LastEnemyPos() const { return lastEnemyPos_; }
    /// The stored record said the fight had been won when the encounter woke.
    bool IsRepeatFight() const { return isRepeatFight_; }
    bool HasRun() const { return hasRun_; }
    const State& CurrentState() const { return state_; }
    Ref<SceneObject> EnemiesGroup() const { return enemiesGroup_; }
    const std::vector<std::shared_ptr<EncounterWaveCommand>>& WaveCommands() const { return waveCommands_; }
    const std::shared_ptr<EncounterWaveCommand>& BossWave() const { return bossWave_; }

    /// Starts the fight, unless it ran in this scene already, is inactive, or another encounter is active.
    void TryRun();
    /// Waves come from the preset from now on; for encounters authored with awaitOverride.
    void SetupWithPreset(const EncounterPresetAssetBase& preset, const RoguelikeEnemyTable& enemyTable);
    /// Forgets the outcome: {false, 0}.
    void CleanupState();
    /// Called by the player's death while this is its active encounter.
    void OnPlayerDead(PlayerCharacter& player);
    /// The alive enemies of the running started waves, wave by wave in start order.
    std::vector<Ref<Enemy>> CurrentEnemies() const;

    const EncounterSpawnPoint& GetSpawnPoint(SpawnPointReference reference) const;
    const EncounterSpawnPoint& RandomSpawnPoint() const;
    const Enemy* GetEnemyTemplate(EnemyReference reference) const;
    const EnemySet* Profile() const override { return profile; }
    std::vector<std::string> SpawnPointIds() const override;

    // The wave commands' calls.
    void OnEnemyDefeated(const Enemy& enemy);
    void OnRunWaveCommand(EncounterWaveCommand& command);
    void OnWaveCommandFinished(EncounterWaveCommand& command);

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void OnValidate();

    void ReadState();
    void StoreState();
    void BuildWaveCommands();
    std::shared_ptr<EncounterWaveCommand> MakeCommand(const IEncounterWave& wave, std::optional<int> index,
                                                      std::vector<Ref<Enemy>> preplaced);

    Routine EncounterRoutine();
    Routine RunChat(std::string node);
    Routine RunWavesInOrder();
    Routine RunBossRule();
    Routine RunEnding();
    Routine WaitForCommand(std::shared_ptr<EncounterWaveCommand> command);
    Routine WaitUntilCameraSettled();
    bool IsPlayerAlive() const;
    void SetCameraOn(bool on);

    Vec3 lastEnemyPos_{};
    bool isRepeatFight_ = false;
    bool hasRun_ = false;
    State state_;
    Ref<SceneObject> enemiesGroup_;
    Ref<CameraBrain> cameraRigBrain_;
    std::vector<Ref<Enemy>> startingEnemies_;
    Ref<Common::GuidObject> guidObject_;
    Ref<Common::BlackboardManager> blackboardManager_;
    Ref<PlayerCharacter> player_;
    std::vector<std::shared_ptr<EncounterWaveCommand>> startedWaves_;
    std::shared_ptr<EncounterWaveCommand> bossWave_;
    std::vector<std::shared_ptr<EncounterWaveCommand>> waveCommands_;
    /// Waves made by the preset, owned here.
    std::vector<std::shared_ptr<const IEncounterWave>> presetWaves_;
    const EncounterPresetAssetBase* presetOverride_ = nullptr;
    const RoguelikeEnemyTable* presetEnemyTable_ = nullptr;
};

/// The cutscene an encounter plays before its fight, on the timeline player beside it. The player stays out of
/// control and the game cannot be paused while it plays; walkers under it are stopped meanwhile so that the tracks
/// move them.
class EncounterTimelineDialogue final : public MonoBehaviour {
public:
    bool IsPlaying() const { return playing_; }
    /// Plays it and calls back when the timeline player stops.
    void Play(Callback<> onFinished);

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void OnStopped();
    void SetWalkersEnabled(bool enabled);

    Ref<TimelinePlayer> dir_;
    Ref<PlayerCharacter> player_;
    std::vector<Ref<Common::FlockingSeeker2D>> charMovements_;
    bool playing_ = false;
    Callback<> onFinished_;
};

} // namespace Velmora::Game
