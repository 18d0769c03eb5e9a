/*
 * Loads a fight described as a graph of nodes and checks that links, given values and defaults
 * arrive as written. Waves form one chain and spawns another, which hangs from a wave's spawns
 * port. The last check edits the loaded graph to show that the two chains cannot be joined.
 */
#include "VelmoraGame/Encounters/EncounterNodeGraph.h"
#include "Engine/Core/Errors.h"
#include "Support/GameTest.h"

namespace Velmora::Game {
namespace {

using EncounterNodeGraphTest = GameTest;

TEST_F(EncounterNodeGraphTest, AFightDrawnAsAGraphLoadsWithItsChainsAndOnlyLikePortsLink) {
    // Nodes name their targets by key, even ones declared further down, such as "north" in the
    // first wave.
    const auto* graph = AddAsset<NodeCombatAsset>("test/fight-graph", R"({"type": "NodeCombatAsset", "nodes": {
        "start": {"type": "StartNode", "next": "first"},
        "first": {"type": "WaveNode", "next": "second", "spawns": "north"},
        "second": {"type": "WaveNode"},
        "north": {"type": "SpawnNode", "delay": 1.5, "spawnPoint": "Spawn02", "spawnTest": "Thrower", "next": "pair"},
        "pair": {"type": "MultiSpawnNode", "spawnTest": [{"spawnedUnit": "Chainball"}, {"howMany": 3}]}}})");
    ASSERT_TRUE(graph);
    const auto* first = dynamic_cast<WaveNode*>(graph->FindNode("first"));
    const auto* north = dynamic_cast<SpawnNode*>(graph->FindNode("north"));
    const auto* pair = dynamic_cast<MultiSpawnNode*>(graph->FindNode("pair"));
    ASSERT_TRUE(first && north && pair);

    // The text gives only the start node's next; the matching prev on the wave comes from the same
    // link.
    EXPECT_EQ(first->prev.Links().at(0).node, graph->FindNode("start"));
    EXPECT_EQ(first->next.Links().at(0).node, graph->FindNode("second"));
    EXPECT_EQ(first->spawns.Links().at(0).node, north);
    EXPECT_EQ(north->next.Links().at(0).node, pair);
    EXPECT_FLOAT_EQ(north->delay, 1.5f);
    EXPECT_EQ(north->spawnPoint, SpawnPointId::Spawn02);
    EXPECT_EQ(north->spawnTest, EnemyTypeId::Thrower);
    // The pair names no spawn point and so gets Spawn01, just as its second entry, which gives
    // only a count, gets the swordsman.
    EXPECT_EQ(pair->spawnPoint, SpawnPointId::Spawn01);
    ASSERT_EQ(pair->spawnTest.size(), 2u);
    EXPECT_EQ(pair->spawnTest[0].howMany, 1) << "one unit unless told otherwise";
    EXPECT_EQ(pair->spawnTest[0].spawnedUnit, EnemyTypeId::Chainball);
    EXPECT_EQ(pair->spawnTest[1].spawnedUnit, EnemyTypeId::Swordsman);

    auto& editable = const_cast<NodeCombatAsset&>(*graph);
    // Both ports exist and their names would fit, so the refusal rests on their kinds: this next
    // carries spawns, that prev carries waves.
    EXPECT_THROW(editable.Link(*editable.FindNode("north"), "next", *editable.FindNode("second"), "prev"),
                 ArgumentError)
        << "a spawn chain cannot lead into the sequence of waves";
}

} // namespace
} // namespace Velmora::Game
