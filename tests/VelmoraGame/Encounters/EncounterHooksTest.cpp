/*
 * Runs small fights and checks the components that react to them: rewards, quest steps, objects
 * switched on and off, wave events, defeat events and ambushes. Most tests load a fight, add or
 * look up the component under test, start the encounter and defeat its enemies, stepping frames in
 * between so that each stage can take effect. A past victory is imitated by writing the
 * encounter's state to the game blackboard before the scene loads.
 */
#include "EncounterScene.h"

#include <algorithm>

#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/Quests/QuestAsset.h"
#include "Common/Quests/QuestInstance.h"
#include "Common/Quests/QuestRunner.h"
#include "Engine/Content/Content.h"
#include "VelmoraGame/Encounters/EncounterHooks.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {
namespace {

// Spliced into the encounter's own fields by LoadFight, so it is a bare member without outer
// braces. One enemy appears at spawn point 0, which lies at (6, 0).
constexpr const char* OneWave = R"("waves": [{"spawns": [{"spawnPoint": {"id": 0}}]}])";

struct EncounterHooksTest : EncounterSceneTest {
    // Three frames bring the wave's enemies into play before they are defeated; without them there
    // might be nobody to defeat. The later frames let the ending run, on top of the two that
    // DefeatCurrentEnemies steps itself.
    void Win() {
        encounter->TryRun();
        Step(3);
        DefeatCurrentEnemies();
        Step(4);
    }
    /// A key item that is handed over without a notification to read.
    const Common::InventoryItemBase& Token() {
        // Adds the asset on first use and returns the same one afterwards, so the reward and the
        // counts refer to one item however often a test asks.
        if (!token)
            token = AddAsset<Common::InventoryItemBase>(
                "test/token",
                R"({"type": "KeyItem", "_id": "test-token", "localizationId": "token", "inventory": "Idol"})");
        return *token;
    }
    const Common::InventoryItemBase* token = nullptr;
};

TEST_F(EncounterHooksTest, AWinGivesTheRewardAndARepeatFightOnlyWhenEnabled) {
    // The middle row is the one that gives nothing: the fight was won before and repeats are not
    // enabled.
    const struct {
        bool wonBefore;
        bool enabledOnRepeatFights;
        int given;
    } cases[] = {{false, false, 1}, {true, false, 0}, {true, true, 1}};
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.wonBefore << test.enabledOnRepeatFights);
        // Has to precede LoadFight, because the encounter wakes during loading and its earlier win
        // must be stored by then. The key is the objID of the fight's GuidObject.
        Common::BlackboardManager::Instance()->SetValue("test-fight", Encounter::State{test.wonBefore, 0},
                                                        Common::BlackboardScope::Game);
        LoadFight(OneWave);
        const Ref<EncounterReward> reward = encounter->GetObject().AddComponent<EncounterReward>();
        reward->item = &Token();
        reward->enabledOnRepeatFights = test.enabledOnRepeatFights;
        Step();
        // Measured anew for each case, since tokens from an earlier case may still be held. The
        // clamp makes a negative count mean none, so a first token reads as 0 + 1.
        const int before = std::max(VelmoraUtils::GetCount(Token()), 0);
        Win();
        EXPECT_EQ(std::max(VelmoraUtils::GetCount(Token()), 0), before + test.given);
    }
}

TEST_F(EncounterHooksTest, DropsLandWhereTheirModeSaysShiftedByTheOffset) {
    LoadFight(OneWave, R"({"name": "Spot", "position": [2, 5]})");
    const Ref<EncounterReward> reward = encounter->GetObject().AddComponent<EncounterReward>();
    reward->useDropPositionOffset = true;
    reward->dropPositionOffset = {0, 1, 0};
    Step();
    // The fight must be won first, as the last enemy's position is one of the expected places.
    Win();
    const Vec3 lastEnemy = encounter->LastEnemyPos();
    // The player and the fight both start at the origin, so a last position of zero would not tell
    // the enemy's place from theirs.
    ASSERT_NE(lastEnemy, Vec3(0));

    // The offset applies in every mode: Spot at (2, 5) gives (2, 6). With no spot set,
    // SpecificPosition falls back to the reward's own position.
    const struct {
        EncounterRewardDropMode mode;
        bool withSpot;
        Vec3 expected;
    } cases[] = {
        {EncounterRewardDropMode::LastEnemyPosition, false, lastEnemy + Vec3(0, 1, 0)},
        {EncounterRewardDropMode::PlayerPosition, false, player->Position() + Vec3(0, 1, 0)},
        {EncounterRewardDropMode::SpecificPosition, true, Vec3(2, 6, 0)},
        {EncounterRewardDropMode::SpecificPosition, false, reward->Position() + Vec3(0, 1, 0)},
    };
    // Announced ahead of the loop because the last row, which has no spot, reports this error
    // while working out its position.
    ExpectError("Drop mode is SpecificPosition but dropPosition is not set");
    for (const auto& test : cases) {
        reward->dropMode = test.mode;
        reward->dropPosition = test.withSpot ? Scenes::Find("Fight/Spot") : Ref<SceneObject>();
        EXPECT_EQ(reward->DropPosition(), test.expected) << static_cast<int>(test.mode);
    }
}

TEST_F(EncounterHooksTest, AWonFightMovesItsQuestStepOnOnceTheEndingHasPlayed) {
    LoadFight(OneWave);
    // This is the game's own quest content, so the test depends on its step "rest" being followed
    // by "gate".
    const auto& quest = *Content::Load<Common::QuestAsset>("quests/first-light");
    // Asks the quest runner anew at each call, so a step change during the fight shows up in the
    // next check.
    const auto current = [&] {
        return VelmoraGameStateManager::Instance()->Quests().GetOrCreateInstance(quest)->CurrentStep()->Id();
    };
    ASSERT_EQ(current(), "rest") << "the story starts with its first quest";
    const Ref<AdvanceQuestStepAfterEncounter> advance =
        encounter->GetObject().AddComponent<AdvanceQuestStepAfterEncounter>();
    advance->quest = &quest;
    advance->stepID = "rest";
    encounter->TryRun();
    Step(3);
    EXPECT_EQ(current(), "rest") << "not while the fight goes on";
    DefeatCurrentEnemies();
    Step(4);
    ASSERT_TRUE(encounter->CurrentState().wasDefeated);
    EXPECT_EQ(current(), "gate");
}

TEST_F(EncounterHooksTest, ObjectsFollowTheFightAsTheirSwitchSaysAndWaveEventsIgnoreTheBoss) {
    // During uses the default switch, while Outside is inverted, starts with combat and keeps its
    // state afterwards. Paths beginning with "../" lead to siblings under the fight; "/Boss" is
    // looked up from the scene root, where the third argument puts it.
    LoadFight(R"("boss": "/Boss", "waves": [{"spawns": [{"spawnPoint": {"id": 0}}]}])",
              R"({"name": "During", "components": {"ActivateWhileInEncounter": {"others": ["../Shown"]}}},
                 {"name": "Shown"},
                 {"name": "Outside", "components": {"ActivateWhileInEncounter": {"others": ["../Hidden"],
                     "startMode": "EncounterCombatStarted", "invert": true, "stayActiveAfter": true}}},
                 {"name": "Hidden"},
                 {"name": "Wave Watch", "components": {"FireEventOnEncounterWave": {"toggleObjects": ["../Banner"]}}},
                 {"name": "Banner", "active": false})",
              R"({"name": "Boss", "template": "templates/enemies/fighters/swordsman", "position": [3, 3]})");
    const Ref<SceneObject> shown = Scenes::Find("Fight/Shown");
    const Ref<SceneObject> hidden = Scenes::Find("Fight/Hidden");
    const Ref<SceneObject> banner = Scenes::Find("Fight/Banner");
    int started = 0;
    Scenes::Find("Fight/Wave Watch")->GetComponent<FireEventOnEncounterWave>()->Started.Subscribe(owner, [&] {
        ++started;
    });
    Step();
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_TRUE(hidden->ActiveSelf()) << "inverted: shown outside the fight";

    encounter->TryRun();
    Step(3);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(started, 1) << "the first wave, not the boss's own";
    EXPECT_TRUE(banner->ActiveSelf());

    // The boss is spared so that the wave can end while the fight goes on; the banner must already
    // go dark at that point.
    for (const Ref<Enemy>& enemy : encounter->CurrentEnemies())
        if (enemy.Get() != encounter->boss.Get())
            enemy->Defeat();
    Step(2);
    EXPECT_FALSE(banner->ActiveSelf()) << "the wave is over";
    encounter->boss->Defeat();
    Step(6);
    ASSERT_TRUE(encounter->CurrentState().wasDefeated);
    EXPECT_FALSE(shown->ActiveSelf());
    // Without stayActiveAfter the inverted object would come back once the fight is over, as Shown
    // is switched back just above.
    EXPECT_FALSE(hidden->ActiveSelf()) << "it stays as in the fight";
    EXPECT_EQ(started, 1);
}

TEST_F(EncounterHooksTest, AWonFightThatDoesNotComeBackRaisesItsDefeatEventAtStart) {
    // Stored before loading, so the encounter already counts as defeated when it starts; no fight
    // is run in this test.
    Common::BlackboardManager::Instance()->SetValue("test-fight", Encounter::State{true, 1},
                                                    Common::BlackboardScope::Game);
    // Marker starts inactive and the event's call is what turns it on, so finding it active after
    // one frame proves the event was raised.
    LoadFight(R"("respawnsAfterDefeat": false, "waves": [{"spawns": [{"spawnPoint": {"id": 0}}]}])",
              R"({"name": "Events", "components": {"EncounterEvents": {"CombatHasBeenDefeatedEvent": [
                  {"target": "/Marker", "call": "SceneObject.SetActive", "with": true}]}}})",
              R"({"name": "Marker", "active": false})");
    Step();
    EXPECT_TRUE(Scenes::Find("Marker")->ActiveSelf());
}

TEST_F(EncounterHooksTest, AnAmbushHidesItsEnemiesUntilItFires) {
    LoadFight(OneWave, "", R"({"name": "Ambush", "components": {"AmbushTrigger": {}},
        "children": [{"name": "Lurker", "template": "templates/enemies/fighters/swordsman", "position": [0, 4]}]})");
    const Ref<SceneObject> lurker = Scenes::Find("Ambush/Lurker");
    // Checked without stepping a frame: the hiding is done while the scene wakes, so the lurker is
    // not seen before the ambush.
    EXPECT_FALSE(lurker->ActiveSelf());
    Scenes::Find("Ambush")->GetComponent<AmbushTrigger>()->Fire();
    // Fire shows the enemies at once; no frame is needed in between.
    EXPECT_TRUE(lurker->ActiveSelf());
}

} // namespace
} // namespace Velmora::Game
