/*
 * Lets authored waves be described in content and played. A Spawn keeps plain ids and asks the
 * encounter it is given to turn them into a point and an enemy template, so it holds no link to a
 * scene itself. The registrations at the end give the same structs their content keys.
 */
#include "VelmoraGame/Encounters/EncounterWaves.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"

namespace Velmora::Game {

const EncounterSpawnPoint& Spawn::GetSpawnPoint(const Encounter& encounter) const {
    return encounter.GetSpawnPoint(spawnPoint);
}

const Enemy* Spawn::GetEnemyTemplate(const Encounter& encounter) const {
    return encounter.GetEnemyTemplate(enemy);
}

// The pointers lead into `spawns`, in authored order. Resizing that vector or destroying the wave
// can leave them dangling, and EncounterWaveCommand keeps them for its whole life.
std::vector<const IEncounterSpawn*> EncounterWave::GetSpawns() const {
    std::vector<const IEncounterSpawn*> all;
    for (const Spawn& spawn : spawns)
        all.push_back(&spawn);
    return all;
}

} // namespace Velmora::Game

namespace Velmora {

using Game::EncounterWave;
using Game::EnemyReference;
using Game::EnemySet;
using Game::Spawn;
using Game::SpawnPointReference;

VELMORA_TYPE(SpawnPointReference) {
    type.Field("id", &SpawnPointReference::id);
}

VELMORA_TYPE(EnemyReference) {
    type.Field("id", &EnemyReference::id);
}

VELMORA_TYPE(Spawn) {
    type.Field("delayMode", &Spawn::delayMode);
    type.Field("delay", &Spawn::delay);
    type.Field("enemyCount", &Spawn::enemyCount);
    type.Field("dialogueCharId", &Spawn::dialogueCharId);
    type.Field("spawnPoint", &Spawn::spawnPoint);
    type.Field("enemy", &Spawn::enemy);
}

VELMORA_TYPE(EncounterWave) {
    type.Field("spawns", &EncounterWave::spawns);
}

VELMORA_TYPE(EnemySet::Entry) {
    type.Field("enemyTemplate", &EnemySet::Entry::enemyTemplate);
    type.Field("id", &EnemySet::Entry::id);
}

VELMORA_TYPE(EnemySet, Asset) {
    type.Field("entries", &EnemySet::entries);
}

} // namespace Velmora
