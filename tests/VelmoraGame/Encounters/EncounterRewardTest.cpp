/*
 * Wins a fight whose reward sets off three item drop triggers, and checks that all three pickups
 * land at the last enemy's position plus the reward's offset.
 */
#include "EncounterScene.h"

#include "VelmoraGame/Encounters/EncounterHooks.h"
#include "VelmoraGame/PlayerItems/ItemPickup.h"
#include "VelmoraGame/World/Breakables/ItemDrops.h"

namespace Velmora::Game {

using EncounterRewardTest = EncounterSceneTest;

TEST_F(EncounterRewardTest, EveryDropTriggerDropsAtTheLastEnemyShiftedByTheSameOffset) {
    // A drop distance of 0 keeps the pickups from spreading, so their positions can be compared
    // with one point.
    const std::string drop = R"({"name": "Drop", "components": {"ItemDropTrigger": {"loot": "templates/items/pickup",
        "mode": "SingleItem", "singleItemDrop": "items/herbs/mint-sprig", "dropDistance": 0}}})";
    LoadFight(R"("waves": [{"spawns": [{"spawnPoint": {"id": 0}, "enemy": {"id": 0}}]}])", "",
              drop + ", " + drop + ", " + drop);
    const Ref<EncounterReward> reward = encounter->GetObject().AddComponent<EncounterReward>();
    reward->useDropPositionOffset = true;
    reward->dropPositionOffset = {0, 2, 0};
    reward->itemDrops = Scenes::FindAll<ItemDropTrigger>();
    ASSERT_EQ(reward->itemDrops.size(), 3u);
    Step();
    encounter->TryRun();
    Step(3);
    // Moves the enemy away from its spawn point at (6, 0) before its defeat. Dying at (3, -1) with
    // an offset of 2 upwards puts the drops at about (3, 1), clear of the reward at the origin.
    encounter->CurrentEnemies().front()->GetObject().SetPosition(Vec2(3, -1));
    DefeatCurrentEnemies();
    Step(40);

    const std::vector<Ref<ItemPickup>> drops = Scenes::FindAll<ItemPickup>();
    ASSERT_EQ(drops.size(), 3u);
    const Vec3 expected = encounter->LastEnemyPos() + Vec3(0, 2, 0);
    EXPECT_GT(expected.x, 1) << "not at the reward itself";
    for (const Ref<ItemPickup>& pickup : drops) {
        EXPECT_NEAR(pickup->Position().x, expected.x, 1e-3);
        EXPECT_NEAR(pickup->Position().y, expected.y, 1e-3);
    }
}

} // namespace Velmora::Game
