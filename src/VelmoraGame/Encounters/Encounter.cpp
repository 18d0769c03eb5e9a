/*
 * Runs a fight from its trigger to its aftermath as one coroutine. Awake loads the stored record
 * and gathers the enemies already placed, Start or SetupWithPreset builds the wave commands, and
 * TryRun claims the player and starts EncounterRoutine. That routine awaits the intro, the combat
 * (waves in order, or the boss rule if there is a boss) and the ending, mostly by polling flags
 * that callbacks set. The record is written when an attempt begins and at the first victory.
 * EncounterTimelineDialogue plays the cutscene that the intro can wait for.
 */
#include "VelmoraGame/Encounters/Encounter.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/Dialogue/DialogueUtils.h"
#include "Common/Ids/AssetWithGUID.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Common/TimeManipulation/PauseController.h"
#include "Common/TimeManipulation/TimeManipulationController.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "VelmoraGame/Encounters/EncounterPresetAssetBase.h"
#include "VelmoraGame/Encounters/EncounterWaveCommand.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/Roguelike/TableEncounterPreset.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

namespace {

/// The boss's own wave: no spawns, only the boss as a pre-placed enemy.
const EncounterWave& EmptyWave() {
    // Static, so the reference handed to the boss's command stays valid however long that command
    // uses it.
    static const EncounterWave wave;
    return wave;
}

} // namespace

void Encounter::Awake() {
    enemiesGroup_ = SceneObject::Create("Enemies", GetObject());
    enemiesGroup_->SetLocalPosition(Vec3(0));
    cameraRigBrain_ = Scenes::FindFirst<CameraBrain>();
    // Inactive children are skipped, so an enemy switched off in the scene does not become a
    // starting enemy. Those found are disabled and later handed to the first wave's command.
    for (const Ref<Enemy>& enemy : GetObject().GetComponentsInChildren<Enemy>(Inactive::Skip)) {
        enemy->SetEnabled(false);
        enemy->GetObject().SetParent(enemiesGroup_);
        startingEnemies_.push_back(enemy);
    }
    SetCameraOn(false);
    if (!skipEndingAnimation && !endingToggle)
        Log::Error("{}: an encounter with an ending animation needs an endingToggle", GetObject().Path());
    ReadState();
}

void Encounter::ReadState() {
    guidObject_ = GetComponent<Common::GuidObject>();
    if (!guidObject_)
        throw MissingObjectError("The encounter {} needs a GuidObject beside it for its record", GetObject().Path());
    blackboardManager_ = Common::BlackboardManager::Instance();
    state_ =
        blackboardManager_->GetValueOrCreateDefault<State>(guidObject_->Id(), Common::BlackboardScope::Game, State{});
    // Taken once from the loaded record. A victory later in this scene sets state_.wasDefeated but
    // leaves this flag as it was, so a first fight does not turn into a repeat fight halfway
    // through.
    isRepeatFight_ = state_.wasDefeated;
}

void Encounter::StoreState() {
    blackboardManager_->SetValue(guidObject_->Id(), state_, Common::BlackboardScope::Game);
}

void Encounter::Start() {
    if (state_.attempts > 0)
        PreviouslyAttemptedSetup.Invoke();
    // The defeat events are raised again on load, so listeners hear of an earlier victory without
    // a new fight. With the object inactive, TryRun refuses to start.
    if (state_.wasDefeated && !respawnsAfterDefeat) {
        GetObject().SetActive(false);
        HasBeenDefeated.Invoke(Ref<Encounter>(this));
        HasBeenDefeatedEvent.Invoke();
    }
    // With awaitOverride set there are no commands until SetupWithPreset builds them from the
    // preset.
    if (!awaitOverride)
        BuildWaveCommands();
    for (const Ref<Enemy>& enemy : startingEnemies_)
        enemy->SetEncounter(Ref<Encounter>(this));
    // The boss may stand anywhere in the scene: it fights for this encounter all the same, or it would never take the
    // player in this fight for its target.
    if (boss)
        boss->SetEncounter(Ref<Encounter>(this));
}

// Both arguments are kept as pointers and read again by any later BuildWaveCommands, so they must
// outlive this encounter's use of them.
void Encounter::SetupWithPreset(const EncounterPresetAssetBase& preset, const RoguelikeEnemyTable& enemyTable) {
    presetOverride_ = &preset;
    presetEnemyTable_ = &enemyTable;
    Log::Info("Setting up Encounter with preset {} and enemy set {}", preset.Name(), enemyTable.Name());
    BuildWaveCommands();
}

void Encounter::BuildWaveCommands() {
    std::vector<const IEncounterWave*> source;
    if (presetOverride_) {
        // presetWaves_ owns the preset's waves while `source` holds plain pointers into it, so it
        // has to be filled before the pointers are collected and must not be cleared while they
        // are in use.
        presetWaves_ = presetOverride_->GetWaves(*presetEnemyTable_);
        for (const auto& wave : presetWaves_)
            source.push_back(wave.get());
    } else {
        for (const EncounterWave& wave : waves)
            source.push_back(&wave);
    }
    waveCommands_.clear();
    // The starting enemies belong to the first wave. With three waves, command 0 receives
    // startingEnemies_ and commands 1 and 2 receive empty lists.
    for (std::size_t i = 0; i < source.size(); ++i)
        waveCommands_.push_back(
            MakeCommand(*source[i], static_cast<int>(i), i == 0 ? startingEnemies_ : std::vector<Ref<Enemy>>{}));
}

std::shared_ptr<EncounterWaveCommand> Encounter::MakeCommand(const IEncounterWave& wave, std::optional<int> index,
                                                             std::vector<Ref<Enemy>> preplaced) {
    return std::make_shared<EncounterWaveCommand>(wave, *this, index, std::move(preplaced));
}

void Encounter::TryRun() {
    if (hasRun_ || !IsActiveAndEnabled())
        return;
    player_ = Common::GetSceneComponent<PlayerCharacter>();
    if (!player_)
        throw MissingObjectError("The encounter {} found no player in the scene", GetObject().Path());
    // Returns before hasRun_ is set, so an encounter refused because the player is in another
    // fight can be tried again later.
    if (player_->ActiveEncounter())
        return;
    player_->SetActiveEncounter(Ref<Encounter>(this));
    hasRun_ = true;
    StartRoutine(EncounterRoutine());
}

Routine Encounter::EncounterRoutine() {
    const Ref<Encounter> self(this);
    Triggered.Invoke(self);
    TriggeredEvent.Invoke();
    SetCameraOn(true);
    // Counted and stored before any fighting, so a lost or abandoned attempt is on record as well.
    // From here on, attempts is 1 during the first try.
    ++state_.attempts;
    StoreState();
    co_await NextFrame();

    if (playerTargetSpot) {
        // Control stays off until the player has arrived and the camera has stopped blending, so
        // input cannot interrupt the walk. The matching removal below has to run once for this
        // call.
        player_->AddDisableControlCondition();
        bool arrived = false;
        // The callback's bool is ignored: the routine goes on whichever value the move reports.
        // `arrived` lives in the coroutine frame, which stays suspended until the callback has set
        // it.
        player_->MoveTo(Vec2(playerTargetSpot->Position()), Callback<bool>(this, [&arrived](bool) { arrived = true; }));
        Until moved([&arrived] { return arrived; });
        co_await moved;
        co_await WaitUntilCameraSettled();
        player_->RemoveDisableControlCondition();
    } else {
        co_await WaitUntilCameraSettled();
    }

    // As attempts was raised above, the first try sees 1 and plays dialogueNode, while the second
    // sees 2 and plays repeatDialogueNode. The cutscene choice below splits at the same point.
    if (hasDialogueAtStart)
        co_await RunChat(state_.attempts < 2 ? dialogueNode : repeatDialogueNode);
    if (hasTimelineDialogueAtStart) {
        const Ref<EncounterTimelineDialogue> cutscene = state_.attempts > 1 ? repeatTimelineDialogue : timelineDialogue;
        if (cutscene) {
            bool played = false;
            cutscene->Play(Callback<>(this, [&played] { played = true; }));
            Until finished([&played] { return played; });
            co_await finished;
        }
    }

    StartedFightingEvent.Invoke();
    CombatStarted.Invoke(self);
    if (boss)
        co_await RunBossRule();
    else
        co_await RunWavesInOrder();

    EndingStartedEvent.Invoke();
    if (!skipEndingAnimation)
        co_await RunEnding();
    // A dead player ends the routine here, so no defeat is recorded and none of the completion
    // events are raised.
    if (!IsPlayerAlive())
        co_return;

    SetCameraOn(false);
    // Winning a repeat fight leaves the record as it is, with no second write.
    if (!state_.wasDefeated) {
        state_.wasDefeated = true;
        StoreState();
    }
    // Released before the events below, so a listener that calls TryRun on another encounter is
    // not turned away because of this one.
    player_->SetActiveEncounter({});
    VelmoraGameStateManager::Instance()->Upgrades().ResetLoseStreak();
    EndingAnimationFinished.Invoke(self);
    FinishedEndAnimation.Invoke();
    HasBeenDefeated.Invoke(self);
    HasBeenDefeatedEvent.Invoke();

    co_await EndOfFrame();
    // Something other than this encounter may still hold the player's control, so the closing
    // dialogue and the completion events wait until it is back.
    Until controlled([this] { return player_ && player_->HasControl(); });
    co_await controlled;
    if (hasDialogueAtEnd)
        co_await RunChat(endDialogueNode);
    Log::Info("Triggered Encounter Ending");
    EndingCompleteEvent.Invoke();
    EndingComplete.Invoke(self);
}

Routine Encounter::WaitUntilCameraSettled() {
    // Without a camera brain in the scene this counts as settled at once.
    Until settled([this] { return !cameraRigBrain_ || !cameraRigBrain_->IsBlending(); });
    co_await settled;
}

Routine Encounter::RunChat(std::string node) {
    // An empty node name means no dialogue, and the caller goes on without waiting.
    if (node.empty())
        co_return;
    const Ref<Common::DialogueManager> dialogue = Common::DialogueManager::Instance();
    dialogue->StartChat(node);
    // Also ends when the manager itself is gone, as it could then no longer report the end of the
    // dialogue.
    Until over([&dialogue] { return !dialogue || !dialogue->IsDialogueRunning(); });
    co_await over;
}

Routine Encounter::WaitForCommand(std::shared_ptr<EncounterWaveCommand> command) {
    Until finished([&command] { return command->HasFinished(); });
    co_await finished;
}

Routine Encounter::RunWavesInOrder() {
    // A copy, because BuildWaveCommands clears and refills waveCommands_ and could be called while
    // this routine is suspended. The shared pointers keep the running commands alive.
    const std::vector<std::shared_ptr<EncounterWaveCommand>> commands = waveCommands_;
    for (const std::shared_ptr<EncounterWaveCommand>& command : commands) {
        // Subscribed before Run, so a wave that finishes within Run is still reported.
        command->Finished.Subscribe(this, [this](RilletTools::Command& finished) {
            OnWaveCommandFinished(static_cast<EncounterWaveCommand&>(finished));
        });
        command->Run();
        OnRunWaveCommand(*command);
        co_await WaitForCommand(command);
    }
}

Routine Encounter::RunBossRule() {
    const Ref<Enemy> bossEnemy = boss;
    // Made without an index, so the boss's own wave raises neither WaveStarted nor WaveFinished.
    bossWave_ = MakeCommand(EmptyWave(), std::nullopt, {bossEnemy});
    const auto subscribe = [this](EncounterWaveCommand& command) {
        command.Finished.Subscribe(this, [this](RilletTools::Command& finished) {
            OnWaveCommandFinished(static_cast<EncounterWaveCommand&>(finished));
        });
    };
    subscribe(*bossWave_);
    OnRunWaveCommand(*bossWave_);
    bossWave_->Run();
    // Number of hits that the boss must exceed before the next wave comes. Wave 0 starts at once,
    // wave 1 after the first hit and wave 2 after the second, whether or not the earlier waves are
    // beaten, so waves can overlap.
    int hitCounter = 0;
    // A boss whose object no longer exists counts as down, which keeps the waits below from
    // hanging on it.
    const auto bossDown = [&bossEnemy] { return !bossEnemy || bossEnemy->WasDefeated(); };
    const std::vector<std::shared_ptr<EncounterWaveCommand>> commands = waveCommands_;
    for (const std::shared_ptr<EncounterWaveCommand>& command : commands) {
        // Once the boss is down the remaining waves are passed over without being run.
        if (bossDown())
            continue;
        subscribe(*command);
        command->Run();
        OnRunWaveCommand(*command);
        Until hitOrDown(
            [&bossEnemy, &hitCounter, &bossDown] { return bossDown() || bossEnemy->HitsTaken() > hitCounter; });
        co_await hitOrDown;
        ++hitCounter;
    }
    // The fight is over when the boss's wave finishes; the other waves are not waited for. All of
    // them are then disbanded, including those that were never run.
    co_await WaitForCommand(bossWave_);
    for (const std::shared_ptr<EncounterWaveCommand>& command : commands)
        command->Disband();
}

Routine Encounter::RunEnding() {
    EndingStarted.Invoke(Ref<Encounter>(this));
    bool slowed = false;
    Common::TimeManipulationController::Instance()->AddModifierByPreset(EndingId,
                                                                        Callback<>(this, [&slowed] { slowed = true; }));
    // The death check lets the routine go on if the player dies before the slow motion reports its
    // end.
    Until slowOver([this, &slowed] { return slowed || !IsPlayerAlive(); });
    co_await slowOver;
    if (!IsPlayerAlive())
        co_return;
    if (endingToggle)
        endingToggle->SetActive(true);
    player_->AddDisableControlCondition();
    bool animated = false;
    // A body without a dialogue animator has nothing to play, so the wait below is over at once
    // instead of lasting forever.
    if (const Ref<Common::DialogueAnimationControllerAnimator> animator = player_->Body()->dialogueAnimator)
        animator->Play(std::string(EndingId), false, Callback<>(this, [&animated] { animated = true; }));
    else
        animated = true;
    Until animationOver([this, &animated] { return animated || !IsPlayerAlive(); });
    co_await animationOver;
    if (endingToggle)
        endingToggle->SetActive(false);
    player_->RemoveDisableControlCondition();
}

bool Encounter::IsPlayerAlive() const {
    return player_ && player_->IsUnitAlive();
}

void Encounter::SetCameraOn(bool on) {
    if (cam)
        cam->GetObject().SetActive(on);
}

void Encounter::CleanupState() {
    state_ = State{};
    // The pointers are set by ReadState. Before that the call resets just the copy in memory and
    // writes nothing to the board.
    if (blackboardManager_ && guidObject_)
        StoreState();
}

// Raises events and leaves the coroutine alone; EncounterRoutine and RunEnding find out about the
// death through IsPlayerAlive.
void Encounter::OnPlayerDead(PlayerCharacter&) {
    Failed.Invoke(Ref<Encounter>(this));
    CombatFailedEvent.Invoke();
}

// Collects from each started wave that is still running. Under the boss rule this can join several
// overlapping waves and the boss's own.
std::vector<Ref<Enemy>> Encounter::CurrentEnemies() const {
    std::vector<Ref<Enemy>> enemies;
    for (const std::shared_ptr<EncounterWaveCommand>& command : startedWaves_)
        if (command->IsRunning())
            enemies.insert(enemies.end(), command->AliveEnemies().begin(), command->AliveEnemies().end());
    return enemies;
}

const EncounterSpawnPoint& Encounter::GetSpawnPoint(SpawnPointReference reference) const {
    // The reference's id is a position in spawnPoints, not the point's own text id. With four
    // points, 0 to 3 are valid and 4 throws.
    if (reference.id < 0 || reference.id >= static_cast<int>(spawnPoints.size()))
        throw OutOfRangeError("{}: spawn point {} of {}", GetObject().Path(), reference.id, spawnPoints.size());
    return spawnPoints[static_cast<std::size_t>(reference.id)];
}

const EncounterSpawnPoint& Encounter::RandomSpawnPoint() const {
    if (spawnPoints.empty())
        throw OutOfRangeError("{} has no spawn points", GetObject().Path());
    return spawnPoints[static_cast<std::size_t>(Random::Range(0, static_cast<int>(spawnPoints.size())))];
}

const Enemy* Encounter::GetEnemyTemplate(EnemyReference reference) const {
    if (!profile)
        throw MissingObjectError("{} has no enemy set", GetObject().Path());
    // The id is a position in the profile's entries, so reordering them changes which enemy an
    // existing reference means.
    if (reference.id < 0 || reference.id >= static_cast<int>(profile->entries.size()))
        throw OutOfRangeError("{}: enemy {} of {}", GetObject().Path(), reference.id, profile->entries.size());
    return profile->entries[static_cast<std::size_t>(reference.id)].enemyTemplate;
}

std::vector<std::string> Encounter::SpawnPointIds() const {
    std::vector<std::string> ids;
    for (const EncounterSpawnPoint& point : spawnPoints)
        ids.push_back(point.id);
    return ids;
}

void Encounter::OnEnemyDefeated(const Enemy& enemy) {
    lastEnemyPos_ = enemy.Position();
}

void Encounter::OnRunWaveCommand(EncounterWaveCommand& command) {
    // Shares ownership of the command, so CurrentEnemies can still ask it after the wave lists are
    // rebuilt.
    startedWaves_.push_back(command.SharedAs<EncounterWaveCommand>());
    if (const std::optional<int> index = command.Index())
        WaveStarted.Invoke(*index);
}

void Encounter::OnWaveCommandFinished(EncounterWaveCommand& command) {
    if (const std::optional<int> index = command.Index())
        WaveFinished.Invoke(*index);
}

// Replaces each name with what the verification returns. Editing any one of the three names checks
// all of them.
void Encounter::OnValidate() {
    dialogueNode = Common::DialogueUtils::VerifyDialogueNodeName(dialogueNode);
    repeatDialogueNode = Common::DialogueUtils::VerifyDialogueNodeName(repeatDialogueNode);
    endDialogueNode = Common::DialogueUtils::VerifyDialogueNodeName(endDialogueNode);
}

void EncounterTimelineDialogue::Awake() {
    dir_ = GetComponent<TimelinePlayer>();
    if (!dir_)
        throw MissingObjectError("The cutscene {} needs a timeline player beside it", GetObject().Path());
    dir_->stopped.Subscribe(this, &EncounterTimelineDialogue::OnStopped);
}

void EncounterTimelineDialogue::Start() {
    player_ = Common::GetSceneComponent<PlayerCharacter>();
    // Gathered once, from active children; a walker activated or added later is not held still
    // during the cutscene.
    charMovements_ = GetObject().GetComponentsInChildren<Common::FlockingSeeker2D>(Inactive::Skip);
}

void EncounterTimelineDialogue::Play(Callback<> onFinished) {
    onFinished_ = std::move(onFinished);
    if (player_)
        player_->AddDisableControlCondition();
    // Set before the timeline starts, so that a stop arriving during dir_->Play() is not ignored
    // by OnStopped.
    playing_ = true;
    dir_->Play();
    Common::PauseController::Instance()->AddPauseDisable();
    SetWalkersEnabled(false);
}

void EncounterTimelineDialogue::OnStopped() {
    // A stop that does not belong to Play is ignored. Otherwise the pause and control locks would
    // be removed without having been added.
    if (!playing_)
        return;
    Common::PauseController::Instance()->RemovePauseDisable();
    playing_ = false;
    if (player_)
        player_->RemoveDisableControlCondition();
    // The member is emptied before the callback runs, so the callback is called once per Play and
    // may store a new one without it being wiped afterwards.
    std::exchange(onFinished_, {})();
    SetWalkersEnabled(true);
}

void EncounterTimelineDialogue::SetWalkersEnabled(bool enabled) {
    for (const Ref<Common::FlockingSeeker2D>& walker : charMovements_) {
        if (!walker)
            continue;
        walker->SetEnabled(enabled);
        // The agent is optional: a walker without one is switched by its seeker alone.
        if (const Ref<NavMeshAgent> agent = walker->GetComponent<NavMeshAgent>())
            agent->SetEnabled(enabled);
    }
}

} // namespace Velmora::Game

namespace Velmora {

using Game::Encounter;
using Game::EncounterSpawnPoint;
using Game::EncounterTimelineDialogue;

VELMORA_TYPE(EncounterSpawnPoint) {
    type.Field("transform", &EncounterSpawnPoint::transform);
    type.Field("id", &EncounterSpawnPoint::id);
    type.Field("spawnRange", &EncounterSpawnPoint::spawnRange);
}

VELMORA_TYPE(Encounter::State) {
    type.Field("wasDefeated", &Encounter::State::wasDefeated);
    type.Field("attempts", &Encounter::State::attempts);
}

VELMORA_TYPE(Encounter, MonoBehaviour) {
    type.Field("CombatStarted", &Encounter::CombatStarted);
    type.Field("Triggered", &Encounter::Triggered);
    type.Field("EndingAnimationFinished", &Encounter::EndingAnimationFinished);
    type.Field("EndingStarted", &Encounter::EndingStarted);
    type.Field("EndingComplete", &Encounter::EndingComplete);
    type.Field("Failed", &Encounter::Failed);
    type.Field("HasBeenDefeated", &Encounter::HasBeenDefeated);
    type.Field("WaveStarted", &Encounter::WaveStarted);
    type.Field("WaveFinished", &Encounter::WaveFinished);
    type.Field("respawnsAfterDefeat", &Encounter::respawnsAfterDefeat);
    type.Field("profile", &Encounter::profile);
    type.Field("cam", &Encounter::cam);
    type.Field("spawnPoints", &Encounter::spawnPoints);
    type.Field("boss", &Encounter::boss);
    type.Field("awaitOverride", &Encounter::awaitOverride);
    type.Field("waves", &Encounter::waves);
    type.Field("playerTargetSpot", &Encounter::playerTargetSpot);
    type.Field("hasDialogueAtStart", &Encounter::hasDialogueAtStart);
    type.Field("dialogueNode", &Encounter::dialogueNode).OnChanged(&Encounter::OnValidate);
    type.Field("hasDialogueAtEnd", &Encounter::hasDialogueAtEnd);
    type.Field("endDialogueNode", &Encounter::endDialogueNode).OnChanged(&Encounter::OnValidate);
    type.Field("skipEndingAnimation", &Encounter::skipEndingAnimation);
    type.Field("repeatDialogueNode", &Encounter::repeatDialogueNode).OnChanged(&Encounter::OnValidate);
    type.Field("hasTimelineDialogueAtStart", &Encounter::hasTimelineDialogueAtStart);
    type.Field("timelineDialogue", &Encounter::timelineDialogue);
    type.Field("repeatTimelineDialogue", &Encounter::repeatTimelineDialogue);
    type.Field("TriggeredEvent", &Encounter::TriggeredEvent);
    type.Field("StartedFightingEvent", &Encounter::StartedFightingEvent);
    type.Field("EndingStartedEvent", &Encounter::EndingStartedEvent);
    type.Field("FinishedEndAnimation", &Encounter::FinishedEndAnimation);
    type.Field("EndingCompleteEvent", &Encounter::EndingCompleteEvent);
    type.Field("HasBeenDefeatedEvent", &Encounter::HasBeenDefeatedEvent);
    type.Field("CombatFailedEvent", &Encounter::CombatFailedEvent);
    type.Field("PreviouslyAttemptedSetup", &Encounter::PreviouslyAttemptedSetup);
    type.Field("endingToggle", &Encounter::endingToggle);
    type.Method("TryRun", &Encounter::TryRun);
    type.Method("CleanupState", &Encounter::CleanupState);
}

VELMORA_TYPE(EncounterTimelineDialogue, MonoBehaviour) {}

} // namespace Velmora
