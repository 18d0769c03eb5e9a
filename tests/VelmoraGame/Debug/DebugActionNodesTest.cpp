/*
 * Fires the debug action nodes directly and checks the state they reach: the player's health,
 * stamina, floor and preset, wallet and inventory, display resolution, map progress, encounter
 * enemies and quests. The nodes are plain local objects, set up through their public fields and
 * run with Fire or FireAction, with no menu around them. One fixture loads a scene with the player
 * template into a running session, one reuses the encounter scene, and one has a session but no
 * scene, as its test talks to the quest runner alone.
 */
#include "Support/GameTest.h"

#include "../Encounters/EncounterScene.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/Quests/QuestAsset.h"
#include "Common/Quests/QuestFixture.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Errors.h"
#include "Engine/Platform/Window.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/Debug/DebugActionNodes.h"
#include "VelmoraGame/Debug/DebugRunNodes.h"
#include "VelmoraGame/Debug/MapDebugActionsNode.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/EnemyKindScene.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStunnedState.h"
#include "VelmoraGame/LevelScripting/ContinuityNodes.h"
#include "VelmoraGame/MapProgress/FastTravelInfoGraph.h"
#include "VelmoraGame/MapProgress/VelmoraMapProgress.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerOverridePreset.h"
#include "VelmoraGame/UI/Map/MapPanel.h"
#include "VelmoraGame/UI/Map/MapPins.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {

namespace {

/// A story session in a scene with the game's own player.
class DebugPlayerNodesTest : public GameTest {
protected:
    // The session is started before the scene loads, and the player is looked up after a Step,
    // once the scene has had a frame to start.
    void SetUp() override {
        EnemyKindScene::StartSession();
        LoadScene(R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}},
            {"name": "Player", "template": "templates/player"}])");
        Step();
        player = Common::GetSceneComponent<PlayerCharacter>();
    }

    Ref<PlayerCharacter> player;
};

TEST_F(DebugPlayerNodesTest, TheBasicActionsHealHurtAndRaiseThePlayer) {
    // References into the player's body, so the checks below see each change without fetching the
    // components again.
    Health& health = *player->Body()->health;
    Stamina& energy = *player->Body()->energy;
    const int fullHealth = health.Max();
    BasicDebugActionsNode node;

    node.action = BasicDebugActionsNode::ActionType::DamagePlayer;
    node.Fire();
    EXPECT_EQ(health.Current(), fullHealth - 1);

    // Stamina is emptied first because the heal is expected to refill it along with health; with
    // full stamina the check below would prove nothing.
    energy.Deplete(energy.max);
    node.action = BasicDebugActionsNode::ActionType::HealPlayer;
    node.Fire();
    EXPECT_EQ(health.Current(), fullHealth);
    EXPECT_FLOAT_EQ(energy.Current(), energy.max);

    node.action = BasicDebugActionsNode::ActionType::IncreaseMaxHealth;
    node.Fire();
    // Damage and healing are read straight after Fire, but the raised maximum is read after a
    // frame has passed.
    Step();
    EXPECT_EQ(health.Max(), fullHealth + 1);

    // A value outside the known actions is ignored by this node, whereas MapDebugActionsNode
    // throws for one.
    node.action = static_cast<BasicDebugActionsNode::ActionType>(9);
    node.Fire();
    EXPECT_EQ(health.Max(), fullHealth + 1) << "an unknown action does nothing";
}

TEST_F(DebugPlayerNodesTest, ThePresetToggleAlternatesBetweenThePresetAndTheDefault) {
    ApplyPlayerOverridePresetActionNode node;
    node.preset = AddAsset<PlayerOverridePreset>("test/preset", R"({"type": "PlayerOverridePreset"})");
    const PlayerController& controller = player->Impl();
    // Three firings from a player without a preset: the first puts it on, the second goes back to
    // null, which is the default player, and the third puts it on again. The cast gives the null
    // entry the same pointer type as its neighbours, which the braced list needs to deduce its
    // element type.
    for (const PlayerOverridePreset* expected :
         {node.preset, static_cast<const PlayerOverridePreset*>(nullptr), node.preset}) {
        node.Fire();
        EXPECT_EQ(controller.OverridePreset(), expected);
    }
    // The preset is on at this point, so a toggling firing would take it off. With toggle false
    // the node applies it again instead.
    node.toggle = false;
    node.Fire();
    EXPECT_EQ(controller.OverridePreset(), node.preset) << "without the toggle it stays on";
}

TEST_F(DebugPlayerNodesTest, ATriggerAndAContinuityActionPlayThePlayerAsAPreset) {
    const auto* preset = AddAsset<PlayerOverridePreset>("test/hobran-preset", R"({"type": "PlayerOverridePreset"})");
    const Ref<PlayerOverrideTrigger> trigger = Spawn<PlayerOverrideTrigger>(
        R"({"name": "Costume", "components": {"PlayerOverrideTrigger": {"overridePreset": "test/hobran-preset"}}})");
    trigger->Fire();
    EXPECT_EQ(player->Impl().OverridePreset(), preset);
    // This node is left without a preset, and firing it clears the one the trigger applied.
    PlayerPresetOverrideNode back;
    back.FireAction();
    EXPECT_EQ(player->Impl().OverridePreset(), nullptr) << "no preset plays the player's own";
}

TEST_F(DebugPlayerNodesTest, AFloatBumpAddsItsStepEachTime) {
    BumpFloatVariableNode bump;
    bump.variable = AddAsset<Common::FloatVariable>("test/bumped", R"({"type": "FloatVariable", "_id": "bumped"})");
    // Two firings of 0.5 give 1, which shows that the step is added to the value and not assigned
    // to it.
    bump.bump = 0.5f;
    bump.Fire();
    bump.Fire();
    EXPECT_FLOAT_EQ(bump.variable->Value(), 1);
}

TEST_F(DebugPlayerNodesTest, FloorsMoneyItemsAndSpawnsReachTheirOwners) {
    PlayerChangeFloorNode floor;
    floor.delta = 2;
    const int start = player->Floor();
    floor.Fire();
    EXPECT_EQ(player->Floor(), start + 2);

    AddCurrencyNode coins;
    coins.currency = Content::Load<Common::ShopCurrency>("economy/currencies/varodi");
    coins.amount = 40;
    // The wallet is a reference into the session's economy, so its balance follows the node. The
    // starting balance is kept because the check is on the gain of 40, whatever the session began
    // with.
    Common::Wallet& wallet = VelmoraGameStateManager::Instance()->Economy().walletTable()[*coins.currency];
    const int balance = wallet.Balance();
    coins.Fire();
    EXPECT_EQ(wallet.Balance(), balance + 40);

    GiveItemNode give;
    give.item = Content::Load<Common::InventoryItemBase>("items/herbs/mint-sprig");
    give.amount = 3;
    // Fired twice so that 3 + 3 = 6 shows the second gift adding to the first.
    give.Fire();
    give.Fire();
    EXPECT_EQ(VelmoraUtils::GetCount(*give.item), 6);

    SpawnItemActionNode spawn;
    spawn.toSpawn = AddAsset<SceneObject>("test/dropped", R"({"name": "Dropped"})");
    spawn.radius = 2;
    spawn.Fire();
    const Ref<SceneObject> dropped = Scenes::Find("Dropped");
    ASSERT_TRUE(dropped);
    // The drop is measured from the body's pivot that the node names in PivotId, not from the
    // player's own position.
    const Vec3 pivot = player->Body()->GetPivot(SpawnItemActionNode::PivotId)->Position();
    // The item lands on a circle of the given radius around the pivot. Checking the distance in x
    // and y, here 2, leaves the direction open, and the tolerance absorbs rounding. The depth is
    // taken over from the pivot unchanged.
    EXPECT_NEAR(glm::length(Vec2(dropped->Position()) - Vec2(pivot)), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(dropped->Position().z, pivot.z);
}

TEST_F(DebugPlayerNodesTest, TheResolutionStepsRoundTheListForTheWholeRunAndIsLoggedASecondLater) {
    ChangeResolutionNode back;
    // The index starts at 0, so a delta of -1 leaves the list at the front and wraps round to
    // index 1, its last entry.
    back.delta = -1;
    back.Fire();
    EXPECT_EQ(ChangeResolutionNode::CurrentResolutionIndex(), 1) << "from the first entry back to the last";
    EXPECT_EQ(Display::Resolution(), Vec2Int(1920, 1080));
    EXPECT_TRUE(Display::IsFullScreen());
    // After 0.9 seconds the message is still pending; another 0.2 makes 1.1 seconds, just past the
    // one-second delay.
    Advance(0.9);
    EXPECT_EQ(Logged("Resolution set to"), 0);
    Advance(0.2);
    EXPECT_EQ(Logged("Resolution set to 1920 x 1080."), 1);

    // A fresh node with the default delta carries on from index 1, where the other node stopped,
    // because the index is not held per node. One step past the last entry gives 0.
    ChangeResolutionNode forward;
    forward.Fire();
    EXPECT_EQ(ChangeResolutionNode::CurrentResolutionIndex(), 0) << "shared by every node; past the end is the start";
    EXPECT_EQ(Display::Resolution(), Vec2Int(1280, 720));
    // The display setting outlives the nodes, so full screen is switched off again for whatever
    // runs next.
    Display::SetFullScreen(false);
}

TEST_F(DebugPlayerNodesTest, RunShortcutsNeedARoguelikeSession) {
    // The fixture's session is a story one, so both shortcuts throw when fired.
    EXPECT_THROW(RoguelikeInstantVictoryActionNode().Fire(), InvalidOperationError);
    EXPECT_THROW(RoguelikeChallengeUnlockActionNode().Fire(), InvalidOperationError);
    using Target = RoguelikeSkipNode::Target;
    // This mapping is static and can be checked without a roguelike session. It counts back from
    // the final boss: 0 for the boss itself, 1 for the room before it and 4 for Act4.
    EXPECT_EQ(RoguelikeSkipNode::FloorsBeforeFinalBoss(Target::RoomBeforeFinalBoss), 1);
    EXPECT_EQ(RoguelikeSkipNode::FloorsBeforeFinalBoss(Target::FinalBoss), 0);
    EXPECT_EQ(RoguelikeSkipNode::FloorsBeforeFinalBoss(Target::Act4), 4);
    // The value 3 has no floor count, so it throws and does not fall back to a default.
    EXPECT_THROW(RoguelikeSkipNode::FloorsBeforeFinalBoss(static_cast<Target>(3)), OutOfRangeError);
}

TEST_F(DebugPlayerNodesTest, TheMapShortcutsVisitEveryAreaOfTheMapAndOpenEveryStation) {
    VelmoraMapProgress& map = VelmoraGameStateManager::Instance()->MapProgress();
    MapDebugActionsNode areas;
    // No action is set on this node, so it runs its default one, visiting the areas.
    areas.mapPanelRef = Content::Load<MapPanel>("ui/map/map");
    areas.Fire();
    int spots = 0;
    // The pins are read from the loaded panel itself, with no map open, and inactive pins are
    // included so that hidden areas are checked as well.
    for (const Ref<MapScenePinSpot>& spot :
         areas.mapPanelRef->GetObject().GetComponentsInChildren<MapScenePinSpot>(Inactive::Include)) {
        EXPECT_TRUE(map.HasVisitedScene(spot->Id())) << spot->Id();
        ++spots;
    }
    // Guards the loop above, which would pass without checking anything if the panel had no pins.
    EXPECT_GT(spots, 3);
    EXPECT_TRUE(map.VisitedAllAreas());

    MapDebugActionsNode stations;
    stations.action = MapDebugActionsNode::ActionType::UnlockFastTravelAreas;
    stations.fastTravelInfoRef = Content::Load<FastTravelInfoGraph>("graphs/fast-travel");
    stations.Fire();
    for (const FastTravelSceneInfoNode* station : stations.fastTravelInfoRef->AllInfoNodes())
        EXPECT_TRUE(map.fastTravel().IsSceneUnlocked(station->scene)) << station->scene;

    // Unlike the basic actions, an unknown value throws here.
    stations.action = static_cast<MapDebugActionsNode::ActionType>(2);
    EXPECT_THROW(stations.Fire(), OutOfRangeError);
}

using DebugEnemyNodesTest = EncounterSceneTest;

TEST_F(DebugEnemyNodesTest, EnemyActionsReachTheCurrentEnemiesOfThePlayersEncounterOnly) {
    // One wave with a single spawn entry of two enemies, which gives the two current enemies
    // expected once the fight runs.
    LoadFight(R"("waves": [{"spawns": [{"spawnPoint": {"id": 0}, "enemy": {"id": 0}, "enemyCount": 2}]}])");
    Step();
    BasicDebugActionsNode stun;
    stun.action = BasicDebugActionsNode::ActionType::StunEnemies;
    // Both actions are first fired before the encounter runs, when the player is in no fight and
    // they must not touch an enemy.
    stun.Fire();
    BasicDebugActionsNode defeat;
    defeat.action = BasicDebugActionsNode::ActionType::DefeatEnemies;
    defeat.Fire();
    // Passes either with no enemy in the scene or with a first enemy that is still undefeated.
    EXPECT_TRUE(Scenes::FindAll<Enemy>().empty() || !Scenes::FindAll<Enemy>().front()->WasDefeated())
        << "outside the fight nothing happens";

    encounter->TryRun();
    Step(3);
    // A copy of the list, because the encounter drops defeated enemies from its own while the test
    // still has to look at them.
    const std::vector<Ref<Enemy>> enemies = encounter->CurrentEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    stun.Fire();
    for (const Ref<Enemy>& enemy : enemies)
        EXPECT_TRUE(std::dynamic_pointer_cast<EnemyStunnedState>(enemy->Impl().CurrentState())) << "stunned";
    defeat.Fire();
    Step(2);
    // An enemy may already be gone after the two frames, so an empty Ref is accepted as well as a
    // defeated enemy.
    for (const Ref<Enemy>& enemy : enemies)
        EXPECT_TRUE(!enemy || enemy->WasDefeated());
    EXPECT_TRUE(encounter->CurrentEnemies().empty());
}

/// Quests of the session's runner.
class DebugQuestSkipTest : public QuestContentTest {
protected:
    void SetUp() override { EnemyKindScene::StartSession(); }
    static Common::QuestRunner& Runner() { return VelmoraGameStateManager::Instance()->Quests(); }
};

TEST_F(DebugQuestSkipTest, AnInactiveQuestIsStartedAndForcedToItsStepAndACompleteOneIsLeftAlone) {
    const Common::QuestAsset* herbs = MakeQuest("herbs", 4);
    const Common::QuestAsset* done = MakeQuest("done", 1);
    const Common::QuestAsset* shortOne = MakeQuest("short", 2);
    // This quest has a single step, so finishing it completes the quest. It must be complete
    // before the node fires, to show that the skip does not reopen it.
    Runner().OnQuestTriggered(*done);
    FinishCurrentStep(Runner(), *done);
    ASSERT_TRUE(Runner().IsQuestComplete(*done));

    QuestSkipNode node;
    // The entries cover three cases. The first quest was never triggered, so it has to be started
    // before it can be forced to step 2 of its 4. The second is complete, and its target of 0 must
    // not restart it. The third has 2 steps, so a target of 5 runs past its end and completes it.
    node.entries = {{herbs, 2}, {done, 0}, {shortOne, 5}};
    node.Fire();
    EXPECT_EQ(Runner().GetQuestStepIndex(*herbs), 2);
    EXPECT_TRUE(Runner().IsQuestActive(*herbs));
    EXPECT_TRUE(Runner().IsQuestComplete(*done));
    EXPECT_TRUE(Runner().IsQuestComplete(*shortOne)) << "a step beyond the quest ends it";

    // Now the first quest is active and already at its target, so a repeat must neither advance
    // nor restart it.
    node.Fire();
    EXPECT_EQ(Runner().GetQuestStepIndex(*herbs), 2) << "a quest already at its step stays there";
}

} // namespace
} // namespace Velmora::Game
