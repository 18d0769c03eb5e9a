#pragma once

#include "Common/Blackboards/ManualConditionCheck.h"
#include "Common/Utils/PoolAsset.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"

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
        std::vector<std::shared_ptr<Common::IConditionCheck>> conditions;

        bool Holds() const;
    };
    using DrawnEnemies = OrderedMap<EnemyRoguelikeRole, std::vector<const Enemy*>>;

    OrderedMap<EnemyRoguelikeRole, std::vector<EnemySet>> enemySets;

    /// The templates of the role's sets that hold, set after set. Throws MissingKeyError for a role the table lacks.
    std::vector<const Enemy*> GetEnemies(EnemyRoguelikeRole role) const;
    /// Up to the asked count of the role's templates in a random order, per role in the requirements' order.
    DrawnEnemies BuildEnemySet(const OrderedMap<EnemyRoguelikeRole, int>& requirements) const;
};

/// A fight described by roles, whose enemies a table gives.
class EncounterPresetAssetBase : public Asset {
public:
    class Wave;
    virtual std::vector<std::shared_ptr<Wave>> GetWaves(const RoguelikeEnemyTable& table) const = 0;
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
        // TODO(encounters): `delayMode`, the encounter's spawn delay mode (from the previous spawn by default).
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
    std::vector<std::shared_ptr<Wave>> GetWaves(const RoguelikeEnemyTable& table) const override;
};
VELMORA_ENUM(TableEncounterPresetAsset::SpawnVariation, A, B, C);

/// The presets of one encounter type, drawn at random.
class EncounterPresetPool : public Common::PoolAsset<const TableEncounterPresetAsset*> {};

/// One spawn of a table preset's fight, with the templates drawn for it.
/// TODO(encounters): answers the encounter's spawn interface (spawn point, template, count, delay, speaker).
class TableEncounterSpawnInstance {
public:
    TableEncounterSpawnInstance(const TableEncounterPresetAsset::SpawnEntry& definition,
                                std::shared_ptr<const RoguelikeEnemyTable::DrawnEnemies> enemyTable)
        : definition_(definition), enemyTable_(std::move(enemyTable)) {}

    /// Throws OutOfRangeError when the table gave fewer templates than the variation needs.
    const Enemy* GetEnemyTemplate() const;
    int EnemyCount() const { return definition_.enemyCount; }
    float Delay() const { return definition_.delay; }
    /// No enemy of a table spawn speaks in dialogue.
    std::string DialogueCharId() const { return {}; }
    /// Every enemy of the spawn gets a spawn point of its own.
    bool UseSinglePoint() const { return false; }

private:
    TableEncounterPresetAsset::SpawnEntry definition_;
    std::shared_ptr<const RoguelikeEnemyTable::DrawnEnemies> enemyTable_;
};

/// One wave of a table preset's fight.
/// TODO(encounters): answers the encounter's wave interface.
class EncounterPresetAssetBase::Wave {
public:
    Wave(const TableEncounterPresetAsset& preset, std::vector<TableEncounterSpawnInstance> spawns)
        : Preset(&preset), spawns_(std::move(spawns)) {}

    const TableEncounterPresetAsset* Preset;
    /// A new list each call.
    std::vector<TableEncounterSpawnInstance> GetSpawns() const { return spawns_; }

private:
    std::vector<TableEncounterSpawnInstance> spawns_;
};
using TableEncounterWaveInstance = EncounterPresetAssetBase::Wave;

} // namespace Velmora::Game
