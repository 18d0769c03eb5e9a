/*
 * Turns an authored preset of roles and variations into waves of concrete enemies. GetWaves works
 * out how many templates each role needs, has the enemy table draw them once and shares that draw
 * between the spawns of all waves, so a role and variation mean the same enemy for the whole
 * fight. A spawn finds its enemy only when asked, using its variation as an index into the draw.
 */
#include "VelmoraGame/Roguelike/TableEncounterPreset.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/Utils/ColorUtils.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"

#include <algorithm>
#include <fmt/format.h>

namespace Velmora::Game {

namespace ColorUtils = Common::ColorUtils;
using Common::HvxDebugging::Log;

namespace {
Color Mean(Color a, Color b) {
    return (a + b) * 0.5f;
}
} // namespace

// Collects from the sets whose conditions hold at the moment of the call. Nothing is deduplicated,
// so an enemy listed in two such sets appears twice and has two chances in the draw.
std::vector<const Enemy*> RoguelikeEnemyTable::GetEnemies(EnemyRoguelikeRole role) const {
    std::vector<const Enemy*> enemies;
    for (const EnemySet& set : enemySets.At(role))
        if (set.Holds())
            enemies.insert(enemies.end(), set.enemies.begin(), set.enemies.end());
    return enemies;
}

RoguelikeEnemyTable::DrawnEnemies
RoguelikeEnemyTable::BuildEnemySet(const OrderedMap<EnemyRoguelikeRole, int>& requirements) const {
    DrawnEnemies drawn;
    for (const auto& [role, count] : requirements) {
        std::vector<std::pair<float, const Enemy*>> keyed;
        for (const Enemy* enemy : GetEnemies(role))
            keyed.emplace_back(Random::Value(), enemy);
        // Sorting by random keys and taking the front draws entries without repeating one. With
        // keys A 0.2, B 0.9, C 0.5 and a count of 2, the result is B, then C. The projection
        // compares keys only, never the pointers.
        std::ranges::stable_sort(keyed, std::ranges::greater{}, &std::pair<float, const Enemy*>::first);
        // Creates the role's list even if nothing gets picked, so a later lookup finds an empty
        // list rather than no entry.
        std::vector<const Enemy*>& picked = drawn[role];
        // Stops at whichever ends first, the candidates or the count. A short list is no error
        // here; GetEnemyTemplate throws once a spawn asks for an index beyond it.
        for (std::size_t i = 0; i < keyed.size() && static_cast<int>(i) < count; ++i)
            picked.push_back(keyed[i].second);
    }
    return drawn;
}

Color TableEncounterPresetAsset::SpawnEntry::GetRoleColor() const {
    switch (enemy) {
    case EnemyRoguelikeRole::Horde:
        return Mean(ColorUtils::PastelGreen, ColorUtils::LightGray);
    case EnemyRoguelikeRole::Basic:
        return ColorUtils::PastelYellow;
    case EnemyRoguelikeRole::Captain:
        return Mean(ColorUtils::Salmon, ColorUtils::PastelYellow);
    case EnemyRoguelikeRole::Duel:
        return ColorUtils::PastelRed;
    case EnemyRoguelikeRole::Boss:
        return ColorUtils::PastelPurple;
    }
    // Reached only by a value that none of the cases names, for instance one cast from a bad
    // number.
    throw OutOfRangeError("Role {} is out of range", static_cast<int>(enemy));
}

Color TableEncounterPresetAsset::SpawnEntry::GetVariationColor() const {
    switch (variation) {
    case SpawnVariation::A:
        return ColorUtils::PastelPurple;
    case SpawnVariation::B:
        return ColorUtils::SkyBlue;
    case SpawnVariation::C:
        return ColorUtils::Gold;
    }
    throw OutOfRangeError("Variation {} is out of range", static_cast<int>(variation));
}

OrderedMap<EnemyRoguelikeRole, int> TableEncounterPresetAsset::Requirements() const {
    OrderedMap<EnemyRoguelikeRole, int> requirements;
    for (const WaveEntry& wave : waves)
        for (const SpawnEntry& spawn : wave.spawns) {
            // The variation is an index from zero, so a spawn with value 2 needs three templates
            // even if values 0 and 1 are not used.
            const int needed = static_cast<int>(spawn.variation) + 1;
            int& count = requirements[spawn.enemy];
            // Takes the maximum, not the sum: values 0 and 2 of one role, in any waves, need
            // max(1, 3) = 3 templates. Repeated variations and enemyCount add nothing, since those
            // spawns reuse a template.
            count = std::max(count, needed);
        }
    return requirements;
}

std::vector<std::shared_ptr<const IEncounterWave>>
TableEncounterPresetAsset::GetWaves(const RoguelikeEnemyTable& table) const {
    Log("Fired Get Waves for Table Encounter Preset");
    // Drawn once, before the loop, and handed to each spawn as a shared pointer. Drawing inside
    // the loop would let a variation change its enemy from wave to wave. Another call to GetWaves
    // draws anew.
    const auto drawn = std::make_shared<const RoguelikeEnemyTable::DrawnEnemies>(table.BuildEnemySet(Requirements()));
    std::vector<std::shared_ptr<const IEncounterWave>> instances;
    for (const WaveEntry& wave : waves) {
        std::vector<TableEncounterSpawnInstance> spawns;
        for (const SpawnEntry& spawn : wave.spawns)
            spawns.emplace_back(spawn, drawn);
        instances.push_back(std::make_shared<TableEncounterWaveInstance>(*this, std::move(spawns)));
    }
    return instances;
}

std::vector<const IEncounterSpawn*> TableEncounterWaveInstance::GetSpawns() const {
    std::vector<const IEncounterSpawn*> spawns;
    // Iterates by reference because the addresses are returned: they point into this wave's own
    // vector and are valid only as long as the wave lives.
    for (const TableEncounterSpawnInstance& spawn : spawns_)
        spawns.push_back(&spawn);
    return spawns;
}

const EncounterSpawnPoint& TableEncounterSpawnInstance::GetSpawnPoint(const Encounter& encounter) const {
    return encounter.RandomSpawnPoint();
}

// The encounter has no say in the choice; the draw made in GetWaves has already settled it.
const Enemy* TableEncounterSpawnInstance::GetEnemyTemplate(const Encounter&) const {
    return GetEnemyTemplate();
}

const Enemy* TableEncounterSpawnInstance::GetEnemyTemplate() const {
    Log(fmt::format("Getting enemy template for role {}, variation {}", EnumName(definition_.enemy),
                    EnumName(definition_.variation)));
    const std::vector<const Enemy*>& templates = enemyTable_->At(definition_.enemy);
    const auto index = static_cast<std::size_t>(definition_.variation);
    // Catches a table that offered too few enemies for the role: with two templates drawn, index 2
    // throws while 0 and 1 succeed.
    if (index >= templates.size())
        throw OutOfRangeError("Only {} templates were drawn for role {}", templates.size(),
                              EnumName(definition_.enemy));
    return templates[index];
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(RoguelikeEnemyTable::EnemySet) {
    type.Field("enemies", &RoguelikeEnemyTable::EnemySet::enemies);
    type.Field("conditions", &RoguelikeEnemyTable::EnemySet::conditions);
}

VELMORA_TYPE(RoguelikeEnemyTable, Asset) {
    type.Field("enemySets", &RoguelikeEnemyTable::enemySets);
}

VELMORA_TYPE(TableEncounterPresetAsset::SpawnEntry) {
    type.Field("enemyCount", &TableEncounterPresetAsset::SpawnEntry::enemyCount);
    type.Field("enemy", &TableEncounterPresetAsset::SpawnEntry::enemy);
    type.Field("variation", &TableEncounterPresetAsset::SpawnEntry::variation);
    type.Field("delayMode", &TableEncounterPresetAsset::SpawnEntry::delayMode);
    type.Field("delay", &TableEncounterPresetAsset::SpawnEntry::delay);
}

VELMORA_TYPE(TableEncounterPresetAsset::WaveEntry) {
    type.Field("spawns", &TableEncounterPresetAsset::WaveEntry::spawns);
}

// Only the waves are content. Drawn enemies are never stored in the asset, so one preset can be
// used for many fights.
VELMORA_TYPE(TableEncounterPresetAsset, EncounterPresetAssetBase) {
    type.Field("waves", &TableEncounterPresetAsset::waves);
}

// The pool's fields belong to the PoolAsset base, which describes them for this element type.
VELMORA_TYPE(EncounterPresetPool, Asset) {
    Common::PoolAsset<const TableEncounterPresetAsset*>::DescribeFields(type);
}

} // namespace Velmora
