/*
 * Lets a player walk into item pickups and checks when the item is given, how it is shown and
 * which objects switch with it. Scenes are built from JSON fragments passed to LoadPlayerScene,
 * and Touch moves the player onto the pickup and away again. An item is given at once or only
 * after its receive animation, so the tests check before and after Advance, which lets that time
 * pass. Counts tell -1, never collected, from 0, known but not held.
 */
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"

#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/Wallet.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/PlayerItems/ItemPickup.h"
#include "VelmoraGame/PlayerItems/ItemPickupDisplay.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/ToggleByItem.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/UI/Notifications/NotificationManager.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora {

using namespace Game;

namespace {

// Ends in a comma, as the result of Pickup does, so that fragments can be strung together. The
// tests that look at the display put it in their scene.
constexpr const char* Display = R"({"name": "Display", "template": "templates/items/pickup-display"},)";

struct ItemPickupTest : ItemSessionTest {
    /// A pickup of `item` at (4, 0), with extra ItemPickup fields.
    static std::string Pickup(const std::string& name, const std::string& item, const std::string& fields = "",
                              const std::string& id = "") {
        // Doubled braces are fmt's way to write a single one. `fields` is pasted right behind the
        // item's closing quote, so it must begin with a comma, as in `, "unique": true`.
        return fmt::format(R"({{"name": "{}", "template": "templates/items/pickup", "position": [4, 0],
            "components": {{"ItemPickup": {{"inventoryItem": "{}"{}}}, "GuidObject": {{"objID": "{}"}}}}}},)",
                           name, item, fields, id);
    }
    // The place must match the position written by Pickup. Moving back ends the contact, so a
    // second call is a new touch and not the rest of the first.
    void Touch() {
        Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
        player->GetObject().SetPosition(Vec2(4, 0));
        Step(2);
        player->GetObject().SetPosition(Vec2(0, 0));
        Step(2);
    }
    int Coins() { return VelmoraGameStateManager::Instance()->Economy().VarodiWallet().Balance(); }
};

TEST_F(ItemPickupTest, ATouchedPickupGivesItsItemOnceAndShowsItOnTheDisplay) {
    StartSession();
    LoadPlayerScene(Display + Pickup("Pouch", "items/coins/pouch"));
    Step();
    const Ref<ItemPickup> pickup = Scenes::FindFirst<ItemPickup>();
    int started = 0;
    // Counts the starts, so that a second touch that began another pickup would show even if no
    // coins followed.
    pickup->onPickupStart.Subscribe(owner, [&] { ++started; });
    Touch();
    Touch();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Coins(), 25);
    EXPECT_FALSE(Scenes::FindFirst<ItemPickup>()) << "the pickup is gone";
    EXPECT_TRUE(Common::GetSceneComponent<ItemPickupDisplay>()->IsAnimating());
}

TEST_F(ItemPickupTest, AnItemShownByTheReceiveAnimationIsGivenWhenTheAnimationIsOver) {
    StartSession();
    LoadPlayerScene(Pickup("Key", "items/keys/jade-key"));
    Step();
    Touch();
    const KeyItem& key = Item<KeyItem>("items/keys/jade-key");
    // Still -1 and not 0: during the animation the key is neither held nor known.
    EXPECT_EQ(VelmoraUtils::GetCount(key), -1);
    // The player has no control while the animation runs, and gets it back together with the item.
    EXPECT_FALSE(Common::GetSceneComponent<PlayerCharacter>()->Impl().HasControl());
    Advance(2);
    EXPECT_EQ(VelmoraUtils::GetCount(key), 1);
    EXPECT_TRUE(Common::GetSceneComponent<PlayerCharacter>()->Impl().HasControl());
}

TEST_F(ItemPickupTest, ARegularItemIsAnimatedTheFirstTimeOnlyAndAForcedAnimationKnowsNothing) {
    StartSession();
    LoadPlayerScene(Display);
    Step();
    const Ref<NotificationManager> notices = NotificationManager::Instance();
    const TeaHerbItem& mint = Item<TeaHerbItem>("items/herbs/mint-sprig");
    const TeaHerbItem& ember = Item<TeaHerbItem>("items/herbs/ember-leaf");
    int answered = 0;
    // The last argument forces the animation. The herb is shown but not registered, so it still
    // counts as never collected.
    notices->RunItemNotification(ember, {owner, [&] { ++answered; }}, true);
    EXPECT_FALSE(VelmoraUtils::GetInventory(ember).WasEverCollected(ember)) << "forcing registers nothing";
    notices->RunItemNotification(mint, {owner, [&] { ++answered; }});
    // Without forcing, the count goes from -1 to 0 at once: the herb is known before any is held.
    EXPECT_EQ(VelmoraUtils::GetCount(mint), 0) << "known from its first presentation on";
    EXPECT_EQ(answered, 0) << "both wait for the receive animation";
    // Two animations are waiting, so this allows twice the time that the single key gets in the
    // test above.
    Advance(4);
    EXPECT_EQ(answered, 2);

    // The callback runs within this call, with no time passing, because the mint is known by now.
    notices->RunItemNotification(mint, {owner, [&] { ++answered; }});
    EXPECT_EQ(answered, 3) << "a known item only rises on the display, and is given at once";
    EXPECT_TRUE(Common::GetSceneComponent<ItemPickupDisplay>()->IsAnimating());
}

TEST_F(ItemPickupTest, AUniquePickupStaysCollectedAndAnOwnedOneStaysAway) {
    StartSession();
    // The pickup has the same id in both loads of this scene, so the second one can be recognised
    // as already collected.
    const std::string scene = Pickup("Pouch", "items/coins/pouch", R"(, "unique": true)", "pt-pouch");
    LoadPlayerScene(scene);
    Step();
    Touch();
    ASSERT_EQ(Coins(), 25);
    LoadPlayerScene(scene);
    Step();
    EXPECT_FALSE(Scenes::FindFirst<ItemPickup>()) << "collected in an earlier visit";
    EXPECT_EQ(Coins(), 25);

    // The idol is held before the scene loads, so both pickups meet an item that is already owned.
    // They differ in name and mode only.
    VelmoraUtils::Pickup(Item<KeyItem>("items/keys/river-idol"), 1);
    LoadPlayerScene(
        Pickup("Idol", "items/keys/river-idol", R"(, "disableIfOwned": true)") +
        Pickup("Second", "items/keys/river-idol", R"(, "disableIfOwned": true, "mode": "OtherItemPickup")"));
    Step();
    const Ref<ItemPickup> left = Scenes::FindFirst<ItemPickup>();
    // The test stops here if no pickup is left, since the next line reads its object.
    ASSERT_TRUE(left);
    EXPECT_EQ(left->GetObject().Name(), "Second") << "a companion pickup is not taken away";
}

TEST_F(ItemPickupTest, ACompanionPickupGivesItsItemWithTheOneItFollows) {
    StartSession();
    const TeaHerbItem& mint = Item<TeaHerbItem>("items/herbs/mint-sprig");
    VelmoraUtils::GetInventory(mint).RegisterKnown(mint); // a known herb is only shown on the display
    // One object carries two ItemPickup components; the part after the hash sign gives the second
    // its own key. A single touch must deliver both items, the coins and the herb.
    LoadPlayerScene(R"({"name": "Pair", "template": "templates/items/pickup", "position": [4, 0],
        "components": {"ItemPickup": {"inventoryItem": "items/coins/pouch"},
                       "ItemPickup#second": {"inventoryItem": "items/herbs/mint-sprig", "mode": "OtherItemPickup"}}},)");
    Step();
    Touch();
    EXPECT_EQ(Coins(), 25);
    EXPECT_EQ(VelmoraUtils::GetCount(mint), 1);
}

TEST_F(ItemPickupTest, TheDisplayShowsQueuedItemsOneAfterTheOther) {
    StartSession();
    LoadPlayerScene(Display);
    Step();
    const Ref<ItemPickupDisplay> display = Common::GetSceneComponent<ItemPickupDisplay>();
    display->ShowItem(Item<TeaHerbItem>("items/herbs/mint-sprig"));
    display->ShowItem(Item<TeaHerbItem>("items/herbs/ember-leaf"));
    EXPECT_TRUE(display->IsAnimating());
    // The item being shown is not counted as queued: of the two, one is on display and one waits.
    EXPECT_EQ(display->QueuedCount(), 1u);
    // One item takes its delay plus its fade. The extra 0.1 passes the end of the first but stays
    // well short of the second's.
    Advance(display->fadeDelay + display->fadeDuration + 0.1);
    EXPECT_TRUE(display->IsAnimating());
    EXPECT_EQ(display->QueuedCount(), 0u) << "the second began after the first";
    Advance(display->fadeDelay + display->fadeDuration + 0.1);
    EXPECT_FALSE(display->IsAnimating());
}

TEST_F(ItemPickupTest, TogglesFollowWhatIsHeldOrWasEverCollected) {
    StartSession();
    const TeaHerbItem& mint = Item<TeaHerbItem>("items/herbs/mint-sprig");
    // A requirement of 0 is met by a count of 0 but not by -1, so the item must have been
    // collected at some time. CollectOnce asks for just that, even when none is held now.
    const struct {
        const char* fields;
        int count; // -1: never collected
        bool on;
    } cases[] = {
        {R"("mode": "HasAtLeast", "requirement": 0)", 0, true},
        {R"("mode": "HasAtLeast", "requirement": 0)", -1, false},
        {R"("mode": "HasAtLeast", "requirement": 2)", 1, false},
        {R"("mode": "CollectOnce")", 0, true},
        {R"("mode": "CollectOnce", "invert": true)", -1, true},
    };
    for (const auto& c : cases) {
        // Counts from the case before must be gone, above all for those that need an item never
        // collected.
        Basics::MonoSingletonBase::ResetsSession();
        StartSession();
        // Picking up 0 is not the same as no pickup: it makes the herb known with a count of 0.
        if (c.count >= 0)
            VelmoraUtils::Pickup(mint, c.count);
        // With `toggleSelf` off the lamp's own object stays active, so the search below, which
        // does not ask for inactive objects, finds it in the off cases too.
        LoadPlayerScene(fmt::format(R"({{"name": "Lamp", "components": {{"ToggleByItem":
            {{"item": "items/herbs/mint-sprig", "toggleSelf": false, {}}}}}}},)",
                                    c.fields));
        Step();
        EXPECT_EQ(Scenes::FindFirst<ToggleByItem>()->IsOn(), c.on) << c.fields << " with " << c.count;
    }
}

TEST_F(ItemPickupTest, AToggleSwitchesItselfOffAndBackOnAsItsKeyComesAndGoes) {
    StartSession();
    const KeyItem& key = Item<KeyItem>("items/keys/jade-key");
    // Inverted, so the door's object is active while the key is not held and switches off once it
    // is.
    LoadPlayerScene(R"({"name": "Door", "components": {"ToggleByKey": {"key": "items/keys/jade-key",
        "mode": "HasAtLeast", "invert": true}}},)");
    Step();
    // The handle is taken once and kept, because the object goes inactive further down.
    const Ref<ToggleByKey> toggle = Scenes::FindFirst<ToggleByKey>(Inactive::Include);
    EXPECT_TRUE(toggle->GetObject().IsActive());
    // No frame runs between the pickup and the check, so the toggle must react within the call
    // itself.
    VelmoraUtils::Pickup(key, 1);
    EXPECT_FALSE(toggle->GetObject().IsActive()) << "a held key opens the door";
    // Spending the only key brings the count to 0, which turns the inverted toggle on again.
    VelmoraUtils::GetInventory(key).Spend(key, 1);
    EXPECT_TRUE(toggle->GetObject().IsActive()) << "an inactive toggle still hears its key";
}

} // namespace
} // namespace Velmora
