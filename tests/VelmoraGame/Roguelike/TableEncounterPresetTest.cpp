/*
 * Checks how an encounter preset, written in roles and variations, is turned into concrete enemies
 * by a table. Tables and presets are added as assets from JSON snippets, then GetWaves draws
 * templates for the roles from the enemy sets whose conditions hold at the active challenge level.
 * Because those conditions follow the session's challenge status, changing the tier changes what
 * the same table returns.
 */
#include "RoguelikeSessionTest.h"

#include "Engine/Content/Content.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/Roguelike/TableEncounterPreset.h"

#include <set>

namespace Velmora::Game {
namespace {

using Role = EnemyRoguelikeRole;

struct TableEncounterPresetTest : RoguelikeSessionTest {
    TableEncounterPresetTest() { StartRoguelikeSession(); }

    static const Enemy* Fighter(const std::string& name) {
        return Content::Load<Enemy>("templates/enemies/fighters/" + name);
    }
    // The name takes its number from a counter shared with Preset, so the assets made within one
    // test have different names. The argument is pasted in as the raw JSON value of enemySets.
    const RoguelikeEnemyTable& Table(const std::string& sets) {
        return *AddAsset<RoguelikeEnemyTable>("preset-test/table-" + std::to_string(++made_),
                                              R"({"type": "RoguelikeEnemyTable", "enemySets": )" + sets + "}");
    }
    const TableEncounterPresetAsset& Preset(const std::string& waves) {
        return *AddAsset<TableEncounterPresetAsset>("preset-test/preset-" + std::to_string(++made_),
                                                    R"({"type": "TableEncounterPresetAsset", "waves": )" + waves + "}");
    }
    // Casting to a reference throws if the wave is of another type, so a wrong type fails the test
    // instead of giving a null to follow.
    static const std::vector<TableEncounterSpawnInstance>& Spawns(const IEncounterWave& wave) {
        return dynamic_cast<const TableEncounterWaveInstance&>(wave).Spawns();
    }
    int made_ = 0;
};

TEST_F(TableEncounterPresetTest, EachVariationOfARoleIsItsOwnTemplateTheSameInEveryWave) {
    const RoguelikeEnemyTable& table = Table(R"({
        "Basic": [{"enemies": ["templates/enemies/fighters/swordsman", "templates/enemies/fighters/thrower"]}],
        "Captain": [{"enemies": ["templates/enemies/fighters/chainball"]}]})");
    const TableEncounterPresetAsset& preset = Preset(R"([
        {"spawns": [{"enemy": "Basic", "variation": "A", "enemyCount": 2}, {"enemy": "Basic", "variation": "B"}]},
        {"spawns": [{"enemy": "Captain"}, {"enemy": "Basic", "variation": "B", "delay": 1.5, "delayMode": "FromStart"}]}])");
    // A role needs as many templates as it has variations across all waves. Basic appears in three
    // spawns, one of them with two enemies, but with A and B alone, so it needs 2.
    EXPECT_EQ(preset.Requirements(), (OrderedMap<Role, int>{{Role::Basic, 2}, {Role::Captain, 1}}));

    std::set<const Enemy*> firstPicks;
    // Templates are drawn at random with each GetWaves. If both were equally likely, thirty draws
    // would all agree about once in 537 million runs, so both are expected to turn up as A.
    for (int draw = 0; draw < 30; ++draw) {
        const auto waves = preset.GetWaves(table);
        ASSERT_EQ(waves.size(), 2u);
        const auto& first = Spawns(*waves[0]);
        const auto& second = Spawns(*waves[1]);
        ASSERT_EQ(first.size(), 2u);
        EXPECT_NE(first[0].GetEnemyTemplate(), first[1].GetEnemyTemplate()) << "A and B differ";
        EXPECT_EQ(first[1].GetEnemyTemplate(), second[1].GetEnemyTemplate()) << "B is B in every wave";
        EXPECT_EQ(second[0].GetEnemyTemplate(), Fighter("chainball"));
        EXPECT_EQ(first[0].EnemyCount(), 2);
        EXPECT_EQ(second[1].Delay(), 1.5f);
        EXPECT_EQ(second[1].DelayMode(), SpawnDelayMode::FromStart);
        EXPECT_FALSE(first[0].UseSinglePoint());
        EXPECT_EQ(waves[0]->GetSpawns(), waves[0]->GetSpawns()) << "asked again, the same spawns";
        EXPECT_EQ(waves[0]->GetSpawns().size(), 2u);
        firstPicks.insert(first[0].GetEnemyTemplate());
    }
    EXPECT_EQ(firstPicks, (std::set<const Enemy*>{Fighter("swordsman"), Fighter("thrower")})) << "drawn anew";
}

TEST_F(TableEncounterPresetTest, SetsCountOnlyWhileTheirConditionsHold) {
    // At the start neither level range holds, so Horde is left with its unconditional set. At
    // index 1 the thrower's range of 1 to 5 holds, while Boss still needs 4. The set with a null
    // condition stays out both times.
    const RoguelikeEnemyTable& table = Table(R"({
        "Horde": [{"enemies": ["templates/enemies/fighters/swordsman"]},
                  {"enemies": ["templates/enemies/fighters/thrower"],
                   "conditions": [{"type": "ChallengeLevelRangeCondition", "min": 1, "max": 5}]},
                  {"enemies": ["templates/enemies/fighters/boss"], "conditions": [null]}],
        "Boss": [{"enemies": ["templates/enemies/fighters/boss"],
                  "conditions": [{"type": "ChallengeLevelRangeCondition", "min": 4, "max": 5}]}]})");
    EXPECT_EQ(table.GetEnemies(Role::Horde), std::vector<const Enemy*>{Fighter("swordsman")});
    // A role that is listed but has no set in force gives an empty list, whereas a role missing
    // from the table throws.
    EXPECT_TRUE(table.GetEnemies(Role::Boss).empty());
    EXPECT_THROW(table.GetEnemies(Role::Duel), MissingKeyError);
    Challenges().UnlockAllChallenges();
    ASSERT_TRUE(Challenges().TrySetActiveChallengeIndex(1));
    EXPECT_EQ(table.GetEnemies(Role::Horde), (std::vector<const Enemy*>{Fighter("swordsman"), Fighter("thrower")}));

    const TableEncounterPresetAsset& needsTwoBosses = Preset(R"([{"spawns": [{"enemy": "Boss", "variation": "B"}]}])");
    // Building the waves succeeds even though no boss is in force at this level; the error comes
    // when the spawn is asked for its template. A role missing from the table, as below, already
    // fails in GetWaves.
    const auto waves = needsTwoBosses.GetWaves(table);
    EXPECT_THROW(Spawns(*waves.at(0)).at(0).GetEnemyTemplate(), OutOfRangeError);
    EXPECT_THROW(Preset(R"([{"spawns": [{"enemy": "Duel"}]}])").GetWaves(table), MissingKeyError);
}

} // namespace
} // namespace Velmora::Game
