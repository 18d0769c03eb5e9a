/*
 * Checks how action unlocks, health upgrades and held skills change a player's state, and what of
 * that survives a save and a load. An unlock takes effect at once but enters the save data only
 * when the checkpoint event fires, so the tests look at both sides of that event. Some build the
 * upgrade classes on their own; the others start a session first, because the player, the check
 * component, the trigger and the graph node work against the running session's unlock status.
 */
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"

#include "Basics/MonoSingleton.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Effects/EffectRunner.h"
#include "VelmoraGame/LevelScripting/LevelTriggers.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/SkillUnlocks/SkillUnlockItem.h"
#include "VelmoraGame/Status/ActionUnlockedNode.h"
#include "VelmoraGame/Status/KiComboUnlockTrigger.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"
#include "VelmoraGame/Status/UpgradeItem.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <algorithm>

namespace Velmora {

using namespace Game;

namespace {

struct PlayerUpgradesTest : ItemSessionTest {
    const PlayerActionSetGraph& burst = Item<PlayerActionSetGraph>("player/actions/specials/ember-burst");
    const PlayerActionSetGraph& moveset = Item<PlayerActionSetGraph>("player/actions/basic-moveset");
    // Turns saved ids back into action sets during a load, so an id it does not know makes the
    // load throw.
    const PlayerActionSetRefs& actionRefs = Item<PlayerActionSetRefs>("items/action-set-refs");

    // Raises the event directly, which lets a test commit pending unlocks without a checkpoint or
    // a player in the scene.
    static void TouchCheckpoint() { Common::MonoSceneManager::Instance()->CheckpointTouched.Invoke({}); }
};

TEST_F(PlayerUpgradesTest, UnlocksWaitForACheckpointBeforeTheyAreSaved) {
    PlayerActionsUnlockStatus& status = StartSession()->Upgrades().ActionsUnlockStatus();
    int changes = 0;
    status.ActionsChanged.Subscribe(owner, [&] { ++changes; });
    status.UnlockAction(burst);
    // The repeat is deliberate: listeners are told on both calls, while the list of unlocked
    // actions still shows the set once.
    status.UnlockAction(burst);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(status.UnlockedActions(), std::vector<const PlayerActionSetGraph*>{&burst}) << "seen once";
    EXPECT_TRUE(status.GetSaveData().unlockedActions.empty()) << "not committed yet";

    TouchCheckpoint();
    // The commit writes one id per unlock call, so the two calls above give two equal ids; only
    // the unlocked list merges them.
    EXPECT_EQ(status.GetSaveData().unlockedActions, (std::vector<std::string>{burst.Id(), burst.Id()}));

    PlayerActionsUnlockStatus loaded;
    // Unlocked before the load and never committed, this set shows that a load adds to the pending
    // unlocks and does not replace them.
    loaded.UnlockAction(moveset);
    loaded.LoadSaveData(status.GetSaveData(), actionRefs);
    EXPECT_TRUE(loaded.IsUnlocked(burst));
    EXPECT_TRUE(loaded.IsUnlocked(moveset)) << "pending unlocks outlive a load";
    EXPECT_THROW(loaded.LoadSaveData({{"lost-moves"}}, actionRefs), MissingKeyError);
    // Reset has to drop the pending unlock as well as the loaded one, or the list would not be
    // empty.
    loaded.Reset();
    EXPECT_TRUE(loaded.UnlockedActions().empty());
}

TEST_F(PlayerUpgradesTest, TheLoseStreakGivesOneHealthUpgradeAtTheNextScene) {
    // Three losses pay for one upgrade and are taken off the streak: 5 deaths give 1 and leave 2,
    // while 2 deaths give none and stay counted. With the streak disabled the 4 losses are still
    // counted but buy nothing.
    const struct {
        bool enabled;
        int deaths;
        int given;
        int left;
    } cases[] = {{true, 3, 1, 0}, {true, 5, 1, 2}, {true, 2, 0, 2}, {false, 4, 0, 4}};
    const auto& healthUp = Item<UpgradeItem>("items/upgrades/health-up");
    for (const auto& c : cases) {
        // Each case gets its own inventory and upgrades, so no streak or upgrade carries over. The
        // inventory is declared first and therefore outlives the object built on it.
        Common::Inventory upgrades("upgrades");
        PlayerUpgrades player(upgrades, {.healthUp = &healthUp, .loseStreakEnabled = c.enabled});
        player.OnStart();
        int raised = 0;
        player.MaxHealthIncreased.Subscribe(owner, [&] { ++raised; });
        EXPECT_EQ(player.HealthIncreases(), 0) << "never below 0";
        for (int i = 0; i < c.deaths; ++i)
            player.RegisterLoss();
        // The new scene is the moment the streak is paid out, so it has to load after the losses
        // and before the checks.
        LoadScene(R"([{"name": "Root", "components": {"GenericScene": {}, "SceneStarter": {}}}])");
        EXPECT_EQ(player.HealthIncreases(), c.given) << c.deaths;
        EXPECT_EQ(raised, c.given) << c.deaths;
        EXPECT_EQ(player.LoseStreak(), c.left) << c.deaths;
        // Clears what the payout left over, such as the 2 losses of the second case.
        player.ResetLoseStreak();
        EXPECT_EQ(player.LoseStreak(), 0);
    }
}

TEST_F(PlayerUpgradesTest, TheSessionPlayerGrowsWithItsUpgradesAndActsWithItsUnlocks) {
    const Ref<VelmoraGameStateManager> session = StartSession();
    LoadPlayerScene();
    PlayerController& player = Common::GetSceneComponent<PlayerCharacter>()->Impl();
    // Read before the pickup, as the raised maximum is compared with this value plus the
    // configured increase.
    const int maxHealth = player.Body().health->Max();
    VelmoraUtils::Pickup(Item<UpgradeItem>("items/upgrades/health-up"), 1);
    EXPECT_EQ(player.Body().health->Max(), maxHealth + player.Configs().healthIncrease);
    EXPECT_TRUE(player.Body().health->IsFull()) << "story mode refills a raised maximum";

    // Asks the controller again on every call, so each count sees the action sets as they are at
    // that moment. The sets are compared by address.
    const auto& graphs = [&] { return player.ActionsController()->actionGraphs(); };
    // The set must be absent here, or the count of 1 after the unlock would prove nothing.
    EXPECT_EQ(std::ranges::count(graphs(), &burst), 0);
    session->Upgrades().ActionsUnlockStatus().UnlockAction(burst);
    session->Upgrades().ActionsUnlockStatus().UnlockAction(moveset);
    EXPECT_EQ(std::ranges::count(graphs(), &burst), 1);
    EXPECT_EQ(std::ranges::count(graphs(), &moveset), 1) << "a starting set is not added twice";
}

TEST_F(PlayerUpgradesTest, AnUnlockCheckShowsItsObjectsOnlyWhileTheActionIsUnlocked) {
    const Ref<VelmoraGameStateManager> session = StartSession();
    // The toggle paths are relative to the check's own object, so "../Shown" names its sibling.
    LoadPlayerScene(R"({"name": "Check", "components": {"PlayerActionUnlockCheck": {
            "requiredAction": "player/actions/specials/ember-burst", "objectToggles": ["../Shown"],
            "objectTogglesInverted": ["../Hidden"]}}},
        {"name": "Shown"}, {"name": "Hidden"},)");
    // The check needs this step to apply the locked state: no toggle is touched by the test
    // itself.
    Step();
    // Looks the object up by name each time and relies on the search finding inactive objects too,
    // since both are read while switched off.
    const auto active = [](std::string_view name) { return Scenes::Find(name)->IsActive(); };
    EXPECT_FALSE(active("Shown"));
    EXPECT_TRUE(active("Hidden"));
    session->Upgrades().ActionsUnlockStatus().UnlockAction(burst);
    // No step runs between the unlock and this line, so the check has to react to the change
    // itself and not wait for the next frame.
    EXPECT_TRUE(active("Shown")) << "follows the unlock at once";
    EXPECT_FALSE(active("Hidden"));
}

TEST_F(PlayerUpgradesTest, TriggersAndGraphNodesUnlockAndAskForActionSets) {
    const Ref<VelmoraGameStateManager> session = StartSession();
    // The node is given only the action and finds the session by itself, which is why the session
    // is started first.
    ActionUnlockedNode asked;
    asked.action = &burst;
    EXPECT_FALSE(asked.GetValue());
    const Ref<KiComboUnlockTrigger> trigger = Make<KiComboUnlockTrigger>();
    trigger->toUnlock = &burst;
    trigger->extraUnlocks = {&moveset};
    trigger->Fire();
    EXPECT_TRUE(asked.GetValue());
    // No checkpoint was touched, so both sets are still pending. The order matters: the main
    // unlock comes first, then the extras.
    EXPECT_EQ(session->Upgrades().ActionsUnlockStatus().NonSavedActions(),
              (std::vector<const PlayerActionSetGraph*>{&burst, &moveset}));
}

// A skill bought after the last checkpoint is in the saved inventory while its unlock is not: a load must not leave
// it paid for and missing.
TEST_F(PlayerUpgradesTest, AHeldSkillUnlocksItsActionsAndStartsItsEffectAgainAfterALoad) {
    AddFile("blackboard/pu-skill.json", R"({"type": "FlagVariable", "_id": "pu-skill", "scope": "Game"})");
    auto* skill = AddAsset<SkillUnlockItem>("items/pu-skill", R"({"type": "SkillUnlockItem", "_id": "pu-skill",
        "unlockedActions": ["player/actions/specials/ember-burst"], "unlockFlags": ["blackboard/pu-skill"],
        "effect": "effects/trinkets/heron-feather"})");
    // Maps the saved item id to the asset, which the inventory load below needs to restore the
    // skill.
    const auto* refs = AddAsset<Common::InventoryItemRefs>(
        "items/pu-refs", R"({"type": "InventoryItemRefs", "allItems": {"pu-skill": "items/pu-skill"}})");
    const auto& flag = Item<Common::FlagVariable>("blackboard/pu-skill");

    Ref<VelmoraGameStateManager> session = StartSession();
    // A single pickup has to do three things: unlock the action set, raise the flag and start the
    // effect.
    VelmoraUtils::Pickup(*skill, 1);
    EXPECT_TRUE(session->Upgrades().ActionsUnlockStatus().IsUnlocked(burst));
    EXPECT_TRUE(flag.IsUp());
    EXPECT_TRUE(session->Effects().IsActive(*skill->effect));
    const auto inventories = session->Inventories().GetSaveData();
    const auto upgrades = session->Upgrades().GetSaveData();
    // This is the state the test is about: the saved inventory holds the skill, but the saved
    // upgrades know nothing of its unlock.
    EXPECT_TRUE(upgrades.actionUnlockStatusData.unlockedActions.empty());

    // Drops the running session, so whatever holds afterwards comes from the two snapshots and not
    // from the pickup.
    Basics::MonoSingletonBase::ResetsSession();
    session = StartSession();
    session->Inventories().LoadSaveData(inventories, *refs);
    // Loaded after the inventories, this data has an empty unlock list. The skill's unlock
    // survives only because a load keeps pending unlocks.
    session->Upgrades().LoadSaveData(upgrades, actionRefs);
    EXPECT_TRUE(session->Upgrades().ActionsUnlockStatus().IsUnlocked(burst));
    EXPECT_TRUE(session->Effects().IsActive(*skill->effect));

    // Emptying the inventories must also undo what the held skill had switched on.
    session->Inventories().Reset();
    EXPECT_FALSE(flag.IsUp()) << "a reset lowers the skill's flags";
}

} // namespace
} // namespace Velmora
