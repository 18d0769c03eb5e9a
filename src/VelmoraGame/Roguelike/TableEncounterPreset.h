#pragma once

#include "Common/Utils/PoolAsset.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"
#include "VelmoraGame/Encounters/EncounterPresetAssetBase.h"
#include "VelmoraGame/Encounters/EncounterWaves.h"
#include "VelmoraGame/Roguelike/ConditionChecks.h"

#include <memory>
#include <vector>

namespace Velmora::Game {

class Enemy;

/// The part an enemy plays in a roguelike fight; presets name roles, the enemy table fills them.
enum class EnemyRoguelikeRole { Horde = 0, Basic = 1, Captain = 2, Duel = 3, Boss = 4 };
VELMORA_ENUM(EnemyRoguelikeRole, Horde, Basic, Captain, Duel, Boss);

/// Per role, the enemy templates a run may meet, each set under its conditions (the challenge tier, for one).
class RoguelikeEnemyTable : public Asset {
public:
    struct EnemySet {
        std::vector<const Enemy*> enemies;
        /// All must hold; an empty slot fails.
        ConditionChecks conditions;

        bool Holds() const { return AllHold(conditions); }
    };
    using DrawnEnemies = OrderedMap<EnemyRoguelikeRole, std::vector<const Enemy*>>;

    OrderedMap<EnemyRoguelikeRole, std::vector<EnemySet>> enemySets;

    /// The templates of the role's sets that hold, set after set. Throws MissingKeyError for a role the table lacks.
    std::vector<const Enemy*> GetEnemies(EnemyRoguelikeRole role) const;
    /// Up to the asked count of the role's templates in a random order, per role in the requirements' order.
    DrawnEnemies BuildEnemySet(const OrderedMap<EnemyRoguelikeRole, int>& requirements) const;
};

/// A fight by roles and variations: variation B of a role is the second template drawn for that role in this fight,
/// the same in every wave.
class TableEncounterPresetAsset : public EncounterPresetAssetBase {
public:
    enum class SpawnVariation { A = 0, B = 1, C = 2 };

    struct SpawnEntry {
        int enemyCount = 1;
        EnemyRoguelikeRole enemy = EnemyRoguelikeRole::Horde;
        SpawnVariation variation = SpawnVariation::A;
        SpawnDelayMode delayMode = SpawnDelayMode::FromPrevious;
        float delay = 0;

        Color GetRoleColor() const;
        Color GetVariationColor() const;
    };
    struct WaveEntry {
        std::vector<SpawnEntry> spawns;
    };

    std::vector<WaveEntry> waves;

    /// How many templates each role needs: one more than the highest variation used with it, in order of first use.
    OrderedMap<EnemyRoguelikeRole, int> Requirements() const;
    std::vector<std::shared_ptr<const IEncounterWave>> GetWaves(const RoguelikeEnemyTable& table) const override;
};
VELMORA_ENUM(TableEncounterPresetAsset::SpawnVariation, A, B, C);

/// The presets of one encounter type, drawn at random.
class EncounterPresetPool : public Common::PoolAsset<const TableEncounterPresetAsset*> {};

/// One spawn of a table preset's fight, with the templates drawn for it.
class TableEncounterSpawnInstance final : public IEncounterSpawn {
public:
    TableEncounterSpawnInstance(const TableEncounterPresetAsset::SpawnEntry& definition,
                                std::shared_ptr<const RoguelikeEnemyTable::DrawnEnemies> enemyTable)
        : definition_(definition), enemyTable_(std::move(enemyTable)) {}

    /// A random spawn point of the encounter, for every enemy anew.
    const EncounterSpawnPoint& GetSpawnPoint(const Encounter& encounter) const override;
    /// Throws OutOfRangeError when the table gave fewer templates than the variation needs.
    const Enemy* GetEnemyTemplate(const Encounter& encounter) const override;
    const Enemy* GetEnemyTemplate() const;
    int EnemyCount() const override { return definition_.enemyCount; }
    float Delay() const override { return definition_.delay; }
    SpawnDelayMode DelayMode() const override { return definition_.delayMode; }
    /// No enemy of a table spawn speaks in dialogue.
    std::string DialogueCharId() const override { return {}; }
    bool UseSinglePoint() const override { return false; }

private:
    TableEncounterPresetAsset::SpawnEntry definition_;
    std::shared_ptr<const RoguelikeEnemyTable::DrawnEnemies> enemyTable_;
};

/// One wave of a table preset's fight.
class TableEncounterWaveInstance final : public IEncounterWave {
public:
    TableEncounterWaveInstance(const TableEncounterPresetAsset& preset, std::vector<TableEncounterSpawnInstance> spawns)
        : Preset(&preset), spawns_(std::move(spawns)) {}

    const TableEncounterPresetAsset* Preset;
    /// A new list each call, over the same spawns.
    std::vector<const IEncounterSpawn*> GetSpawns() const override;
    const std::vector<TableEncounterSpawnInstance>& Spawns() const { return spawns_; }
    std::string KindName() const override { return "TableEncounterWaveInstance"; }

private:
    std::vector<TableEncounterSpawnInstance> spawns_;
};

} // namespace Velmora::Game
