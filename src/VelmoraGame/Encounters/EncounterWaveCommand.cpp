/*
 * Runs one wave from its prepared enemies to its finish. The constructor builds an inactive group
 * for each spawn; OnRun brings in the scene's own enemies and sets a wait per spawn, after which
 * RunSpawn switches the matching group on. Both ways in go through BringIntoPlay, which subscribes
 * to the enemy's defeat. Two counts decide the end, living enemies in aliveEnemies_ and waiting
 * spawns in spawnsRemaining_: OnEnemyDefeated finishes the wave when both are zero, and Disband
 * can finish it early.
 */
#include "VelmoraGame/Encounters/EncounterWaveCommand.h"

#include "Common/Dialogue/DialogueCharacter.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scenes.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

namespace {

std::string IndexText(std::optional<int> index) {
    return index ? std::to_string(*index) : std::string();
}

} // namespace

EncounterWaveCommand::EncounterWaveCommand(const IEncounterWave& wave, Encounter& encounter, std::optional<int> index,
                                           std::vector<Ref<Enemy>> preplaced)
    : wave_(wave), encounter_(&encounter), index_(index), editorSpawnedEnemies_(std::move(preplaced)),
      spawns_(wave.GetSpawns()) {
    PrepareEnemies();
}

// Makes one group per spawn in the order of spawns_, so that an index into spawns_ also finds its
// entry in spawnGroups_; RunSpawn relies on this.
void EncounterWaveCommand::PrepareEnemies() {
    Log::Info("Building Pooled Enemies for Wave {} - wave is {}", IndexText(index_), wave_.KindName());
    waveRoot_ = SceneObject::Create(fmt::format("[WAVE -{}]", IndexText(index_)), encounter_->GetObject());
    waveRoot_->SetLocalPosition(Vec3(0));
    for (const IEncounterSpawn* spawn : spawns_) {
        SpawnGroup group = PrepareSpawn(*spawn);
        group.group->SetActive(false);
        spawnGroups_.push_back(std::move(group));
    }
    waveRoot_->SetActive(false);
}

EncounterWaveCommand::SpawnGroup EncounterWaveCommand::PrepareSpawn(const IEncounterSpawn& spawn) {
    SpawnGroup prepared{&spawn, SceneObject::Create("Spawn", waveRoot_), {}};
    const bool singlePoint = spawn.UseSinglePoint();
    const EncounterSpawnPoint* point = &spawn.GetSpawnPoint(*encounter_);
    const Enemy* enemyTemplate = spawn.GetEnemyTemplate(*encounter_);
    if (!enemyTemplate)
        throw MissingObjectError("{}: a spawn of wave {} has no enemy template", encounter_->GetObject().Path(),
                                 IndexText(index_));
    for (int i = 0; i < spawn.EnemyCount(); ++i) {
        // A point without a transform falls back to the encounter's position. The scatter stays in
        // the XY plane, within `spawnRange` of that origin.
        const Vec3 origin = point->transform ? point->transform->Position() : encounter_->Position();
        const Vec2 scatter = Random::InsideUnitCircle() * point->spawnRange;
        prepared.enemies.push_back(Instantiate(
            enemyTemplate, {.parent = prepared.group, .position = origin + Vec3(scatter, 0), .rotation = 0.0f}));
        // Asked after the last enemy too: three enemies make four calls in all, against one call
        // for a single-point spawn.
        if (!singlePoint)
            point = &spawn.GetSpawnPoint(*encounter_);
    }
    return prepared;
}

void EncounterWaveCommand::OnRun() {
    prevDelay_ = 0;
    waveRoot_->SetActive(true);
    for (const Ref<Enemy>& enemy : editorSpawnedEnemies_) {
        if (!enemy)
            continue;
        enemy->SetEnabled(true);
        BringIntoPlay(enemy, false);
    }
    for (std::size_t i = 0; i < spawns_.size(); ++i) {
        // Counted when scheduled, so that beating the present enemies cannot end the wave while a
        // later spawn waits.
        ++spawnsRemaining_;
        const float delay = DelayOf(*spawns_[i]);
        RilletTools::Wait::ForSecondsThenDo(
            delay, Callback<>(encounter_, [this, i, self = SharedAs<EncounterWaveCommand>()] { RunSpawn(i); }));
        // Keeps the total from the wave's start, not the spawn's own delay, so that FromPrevious
        // delays add up: FromPrevious 1, FromPrevious 2, FromStart 1, FromPrevious 3 come at 1, 3,
        // 1 and 4 seconds.
        prevDelay_ = delay;
    }
    // A wave with nobody in it could never be won: it ends, a frame later so that its start is announced first.
    if (editorSpawnedEnemies_.empty() && spawns_.empty())
        RilletTools::Wait::OneFrameThenDo(Callback<>(encounter_, [self = SharedAs<EncounterWaveCommand>()] {
            // Disband may have finished the wave during that frame.
            if (!self->HasFinished())
                self->Finish();
        }));
}

float EncounterWaveCommand::DelayOf(const IEncounterSpawn& spawn) const {
    switch (spawn.DelayMode()) {
    case SpawnDelayMode::FromStart:
        return spawn.Delay();
    case SpawnDelayMode::FromPrevious:
        return spawn.Delay() + prevDelay_;
    }
    throw OutOfRangeError("Spawn delay mode {} is out of range", static_cast<int>(spawn.DelayMode()));
}

void EncounterWaveCommand::RunSpawn(std::size_t spawnIndex) {
    if (HasFinished())
        return;
    --spawnsRemaining_;
    SpawnGroup& group = spawnGroups_[spawnIndex];
    group.group->SetActive(true);
    const std::string dialogueId = group.spawn->DialogueCharId();
    for (std::size_t i = 0; i < group.enemies.size(); ++i) {
        const Ref<Enemy>& enemy = group.enemies[i];
        if (!enemy)
            continue;
        BringIntoPlay(enemy, true);
        EnemyBody& body = enemy->Impl().Body();
        // Only the first slot can speak, and only the speaker has fleeing turned off. If that
        // enemy is gone, no other takes over the id.
        const bool speaks = i == 0 && !dialogueId.empty();
        body.fleeParameters.fleeEnabled = !speaks;
        if (speaks && body.dialogueCharacter)
            body.dialogueCharacter->SetId(dialogueId);
        Log::Info("Enemy Spawned. Alive Enemies: {}", AliveEnemyCount());
    }
}

void EncounterWaveCommand::BringIntoPlay(const Ref<Enemy>& enemy, bool spawned) {
    aliveEnemies_.push_back(enemy);
    enemy->LockToPlayerGlobally();
    if (spawned)
        enemy->OnSpawnedByEncounter(encounter_);
    enemy->GetObject().SetParent(encounter_->EnemiesGroup());
    // The captured `self` keeps the command alive for as long as the callback is held, since the
    // body works through `this`.
    enemy->Defeated.Subscribe(
        Callback<Ref<Enemy>>(encounter_, [this, self = SharedAs<EncounterWaveCommand>()](Ref<Enemy> defeated) {
            OnEnemyDefeated(defeated);
        }));
}

void EncounterWaveCommand::OnEnemyDefeated(Ref<Enemy> enemy) {
    const auto found = std::find(aliveEnemies_.begin(), aliveEnemies_.end(), enemy);
    // An enemy already removed is ignored, so a repeated defeat counts once.
    if (found == aliveEnemies_.end())
        return;
    // Removed first, so that AliveEnemies no longer lists it while the encounter handles the
    // defeat.
    aliveEnemies_.erase(found);
    if (encounter_ && enemy)
        encounter_->OnEnemyDefeated(*enemy);
    Log::Info("Enemy Dead. Alive Enemies: {}, Remaining Spawns {}", AliveEnemyCount(), spawnsRemaining_);
    if (AliveEnemyCount() == 0 && spawnsRemaining_ == 0 && !HasFinished())
        Finish();
}

void EncounterWaveCommand::Disband() {
    // A copy, because a defeat can lead to OnEnemyDefeated, which erases from aliveEnemies_ during
    // the loop.
    const std::vector<Ref<Enemy>> alive = aliveEnemies_;
    for (const Ref<Enemy>& enemy : alive)
        if (enemy && !enemy->WasDefeated())
            enemy->Defeat();
    // With spawns still pending, the last defeat does not finish the wave, so it is done here.
    if (!HasFinished())
        Finish();
}

} // namespace Velmora::Game
