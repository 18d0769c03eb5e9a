/*
 * Checks what an ItemDropTrigger throws, when it throws nothing and where the drop ends up. Tests
 * describe a trigger in JSON through Dropper, fire it inside a running session with the player
 * scene loaded, then inspect or count the ItemPickup objects found in the scene. No test removes a
 * drop, so each later count in a test includes the drops of its earlier firings.
 */
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider2D.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/PlayerItems/ItemPickup.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/VelmoraUtils.h"
#include "VelmoraGame/World/Breakables/ItemDrops.h"

#include <fmt/format.h>

namespace Velmora {

using namespace Game;

namespace {

constexpr const char* Mint = "items/herbs/mint-sprig";
constexpr const char* Ember = "items/herbs/ember-leaf";

struct ItemDropTest : ItemSessionTest {
    /// A drop trigger at (2, 0) that throws the item pickup template.
    Ref<ItemDropTrigger> Dropper(const std::string& fields) {
        // The text in fields is spliced in right after the loot entry, so it must be empty or
        // begin with a comma. Doubled braces are fmt's escape for a literal brace.
        return Spawn<ItemDropTrigger>(fmt::format(R"({{"name": "Pot", "position": [2, 0], "components": {{
            "ItemDropTrigger": {{"loot": "templates/items/pickup"{}}}}}}})",
                                                  fields));
    }
    static std::vector<Ref<ItemPickup>> Drops() { return Scenes::FindAll<ItemPickup>(Inactive::Include); }
};

TEST_F(ItemDropTest, TheDropIsThrownToItsSideAndCanBeTakenOnlyOnceItHasLanded) {
    StartSession();
    LoadPlayerScene();
    const Ref<ItemDropTrigger> pot = Dropper(fmt::format(R"(, "mode": "SingleItem", "singleItemDrop": "{}",
        "dropDistance": 1.5)",
                                                         Mint));
    const Ref<SceneObject> drop = pot->SpawnDroppable();
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->GetComponent<ItemPickup>()->inventoryItem, &Item<TeaHerbItem>(Mint));
    EXPECT_FALSE(drop->GetComponent<Collider2D>()->IsEnabled()) << "not in flight";
    Advance(0.25);
    EXPECT_GT(drop->Position().y, 0.5f) << "up in the air";
    Advance(0.3);
    EXPECT_TRUE(drop->GetComponent<Collider2D>()->IsEnabled());
    // The pot stands at x = 2 and dropDistance is 1.5, so a throw to the left lands at 2 - 1.5 =
    // 0.5.
    EXPECT_NEAR(drop->Position().x, 0.5f, 1e-3) << "thrown to the left by default";
    EXPECT_NEAR(drop->Position().y, 0, 1e-3);
    EXPECT_NEAR(drop->LocalScale().x, 1, 1e-3);
}

TEST_F(ItemDropTest, TheDropRateDecidesEveryFiringAndAnOverrideMovesTheDrop) {
    StartSession();
    LoadPlayerScene();
    // Rates 0 and 1 are the two whose outcome is certain, so twenty firings give exactly 0 or 20
    // drops without a seed. Rate 0 must go first, as the count takes in the whole scene.
    for (const float rate : {0.0f, 1.0f}) {
        const Ref<ItemDropTrigger> pot =
            Dropper(fmt::format(R"(, "mode": "SingleItem", "singleItemDrop": "{}", "dropRate": {})", Mint, rate));
        pot->DropPositionOverride = Vec3(10, 5, 0);
        for (int firing = 0; firing < 20; ++firing)
            pot->Fire();
        EXPECT_EQ(Drops().size(), rate == 0 ? 0u : 20u) << rate;
        for (const Ref<ItemPickup>& drop : Drops())
            EXPECT_NEAR(drop->Position().y, 5, 1.01f) << "near the override";
    }
}

TEST_F(ItemDropTest, NothingDropsWithoutAnItemOrWhileAnOwnedSingleItemIsHeld) {
    StartSession();
    LoadPlayerScene();
    // The one sprig stays held for the whole test, so it blocks the first trigger but not the
    // later one that leaves disableIfOwned out.
    VelmoraUtils::Pickup(Item<TeaHerbItem>(Mint), 1);

    Dropper(fmt::format(R"(, "mode": "SingleItem", "singleItemDrop": "{}", "disableIfOwned": true)", Mint))->Fire();
    EXPECT_TRUE(Drops().empty()) << "held already";

    const int warnings = Logged("Item Drop Trigger Has no Item to drop and will be ignored");
    const Ref<ItemDropTrigger> empty = Dropper("");
    EXPECT_EQ(Logged("Item Drop Trigger Has no Item to drop and will be ignored"), warnings + 1) << "when it wakes";
    empty->Fire();
    EXPECT_TRUE(Drops().empty());

    Dropper(fmt::format(R"(, "mode": "SingleItem", "singleItemDrop": "{}")", Mint))->Fire();
    EXPECT_EQ(Drops().size(), 1u) << "held, but disableIfOwned is off";

    const Ref<ItemDropTrigger> off = Dropper(fmt::format(R"(, "mode": "SingleItem", "singleItemDrop": "{}")", Ember));
    off->SetEnabled(false);
    off->Fire();
    EXPECT_EQ(Drops().size(), 1u) << "a disabled trigger ignores firings";
}

TEST_F(ItemDropTest, ATableDropGivesItsPickupAWeightedItem) {
    StartSession();
    LoadPlayerScene();
    // Mint has weight 0 and Ember weight 1, which makes the weighted draw certain: Ember every
    // time.
    AddFile("drops/test-herbs.json", fmt::format(R"({{"type": "ItemDropTableAsset",
        "table": [["{}", 0], ["{}", 1]]}})",
                                                 Mint, Ember));
    const auto* table = Content::Load<ItemDropTableAsset>("drops/test-herbs");
    // This is a copy of the generator's state. Its next value matches Random::Value() only if
    // spawning the trigger in between drew no number.
    RandomSource untouched = Random::Source();
    Dropper(R"(, "mode": "DropTable", "itemDropTable": "drops/test-herbs")");
    EXPECT_EQ(Random::Value(), untouched.Value()) << "waking draws nothing";
    for (int draw = 0; draw < 10; ++draw)
        EXPECT_EQ(table->GetDrop(), &Item<TeaHerbItem>(Ember));
    Dropper(R"(, "mode": "DropTable", "itemDropTable": "drops/test-herbs")")->Fire();
    ASSERT_EQ(Drops().size(), 1u);
    EXPECT_EQ(Drops().front()->inventoryItem, &Item<TeaHerbItem>(Ember));
}

} // namespace
} // namespace Velmora
