#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Described.h"
#include "Engine/Core/Ref.h"

#include <memory>
#include <string>
#include <vector>

// What a fight is made of: waves of spawns, each naming a spawn point and an enemy template of its encounter.
// Authored waves and generated ones (encounter presets) run the same way through IEncounterWave and IEncounterSpawn.

namespace Velmora {
class SceneObject;
}

namespace Velmora::Game {

class Encounter;
class Enemy;
struct EncounterSpawnPoint;

/// How a spawn's delay is counted.
enum class SpawnDelayMode { FromPrevious = 0, FromStart = 1 };
VELMORA_ENUM(SpawnDelayMode, FromPrevious, FromStart);

/// One spawn of a wave: where, what, how many and when.
class IEncounterSpawn {
public:
    virtual ~IEncounterSpawn() = default;
    /// Asked once before the first enemy and, unless UseSinglePoint, again after each enemy.
    virtual const EncounterSpawnPoint& GetSpawnPoint(const Encounter& encounter) const = 0;
    virtual const Enemy* GetEnemyTemplate(const Encounter& encounter) const = 0;
    virtual int EnemyCount() const = 0;
    /// Seconds, counted as DelayMode says.
    virtual float Delay() const = 0;
    virtual SpawnDelayMode DelayMode() const = 0;
    /// When not empty, the spawn's first enemy speaks in dialogue under this id.
    virtual std::string DialogueCharId() const = 0;
    virtual bool UseSinglePoint() const = 0;
};

/// A wave's spawns, in spawn order.
class IEncounterWave {
public:
    virtual ~IEncounterWave() = default;
    virtual std::vector<const IEncounterSpawn*> GetSpawns() const = 0;
    /// The name of the wave's kind, for the log.
    virtual std::string KindName() const = 0;
};

/// An index into the encounter's spawn points.
struct SpawnPointReference {
    int id = 0;
};

/// An index into the encounter's enemy set.
struct EnemyReference {
    int id = 0;
};

/// An authored spawn. All of its enemies share one spawn point.
struct Spawn final : IEncounterSpawn {
    SpawnDelayMode delayMode = SpawnDelayMode::FromPrevious;
    float delay = 0;
    int enemyCount = 1;
    std::string dialogueCharId;
    SpawnPointReference spawnPoint;
    EnemyReference enemy;

    const EncounterSpawnPoint& GetSpawnPoint(const Encounter& encounter) const override;
    const Enemy* GetEnemyTemplate(const Encounter& encounter) const override;
    int EnemyCount() const override { return enemyCount; }
    float Delay() const override { return delay; }
    SpawnDelayMode DelayMode() const override { return delayMode; }
    std::string DialogueCharId() const override { return dialogueCharId; }
    bool UseSinglePoint() const override { return true; }
};

/// An authored wave.
struct EncounterWave final : IEncounterWave {
    std::vector<Spawn> spawns;

    std::vector<const IEncounterSpawn*> GetSpawns() const override;
    std::string KindName() const override { return "EncounterWave"; }
};

/// Enemy templates by index, each with a name for authoring tools.
class EnemySet : public Asset {
public:
    struct Entry {
        const Enemy* enemyTemplate = nullptr;
        std::string id;
    };

    std::vector<Entry> entries;

private:
    VELMORA_DESCRIBED;
};

/// What authoring tools list for enemy references.
class IWithEnemySet {
public:
    virtual ~IWithEnemySet() = default;
    virtual const EnemySet* Profile() const = 0;
};

/// What authoring tools list for spawn point references: the ids in order.
class IWithSpawnPointSet {
public:
    virtual ~IWithSpawnPointSet() = default;
    virtual std::vector<std::string> SpawnPointIds() const = 0;
};

} // namespace Velmora::Game
