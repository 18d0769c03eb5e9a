#pragma once

#include "RilletTools/Commands/Command.h"

#include <optional>
#include <vector>

namespace Velmora::Game {

class Encounter;
class Enemy;
class IEncounterSpawn;
class IEncounterWave;

/// One wave of an encounter as a command: it brings its enemies into play and finishes once all of them are defeated
/// and no spawn is pending. Its enemies are all made, inactive, when it is built, so that running it only switches
/// ready objects on.
class EncounterWaveCommand final : public RilletTools::Command {
public:
    /// The prepared enemies of one spawn, under their own group object.
    struct SpawnGroup {
        const IEncounterSpawn* spawn = nullptr;
        Ref<SceneObject> group;
        std::vector<Ref<Enemy>> enemies;
    };

    /// `wave` must outlive the command; `preplaced` are enemies of the scene that join when it runs.
    EncounterWaveCommand(const IEncounterWave& wave, Encounter& encounter, std::optional<int> index,
                         std::vector<Ref<Enemy>> preplaced);

    /// The wave's index in its encounter; none for a boss's own wave.
    std::optional<int> Index() const { return index_; }
    const std::vector<Ref<Enemy>>& AliveEnemies() const { return aliveEnemies_; }
    int AliveEnemyCount() const { return static_cast<int>(aliveEnemies_.size()); }
    const std::vector<SpawnGroup>& SpawnGroups() const { return spawnGroups_; }
    Ref<SceneObject> WaveRoot() const { return waveRoot_; }

    /// Defeats every enemy still alive and finishes; pending spawns do nothing when their time comes.
    void Disband();

private:
    void OnRun() override;

    void PrepareEnemies();
    SpawnGroup PrepareSpawn(const IEncounterSpawn& spawn);
    float DelayOf(const IEncounterSpawn& spawn) const;
    void RunSpawn(std::size_t spawnIndex);
    void BringIntoPlay(const Ref<Enemy>& enemy, bool spawned);
    void OnEnemyDefeated(Ref<Enemy> enemy);

    const IEncounterWave& wave_;
    Ref<Encounter> encounter_;
    std::optional<int> index_;
    std::vector<Ref<Enemy>> editorSpawnedEnemies_;
    std::vector<Ref<Enemy>> aliveEnemies_;
    float prevDelay_ = 0;
    int spawnsRemaining_ = 0;
    Ref<SceneObject> waveRoot_;
    std::vector<SpawnGroup> spawnGroups_;
    std::vector<const IEncounterSpawn*> spawns_;
};

} // namespace Velmora::Game
