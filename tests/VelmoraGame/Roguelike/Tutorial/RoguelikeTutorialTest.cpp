/*
 * Plays the tutorial halls by warping the player between fixed points and checks what each court
 * does to quests, checkpoints, unlocks and scenes. The x coordinates follow the level layout: the
 * start at 0, the attack fight from 18, its lamp at 33, the counter fight at 42, the spring at
 * 68.5 and the final court from 84.5 to 96. Reaching a point sets off its triggers, and the
 * helpers then advance time until spawns, chats, fades or loads are through. Deaths and the exits
 * go through the same runner as a normal run, so the tests also check whether the tutorial is
 * still active.
 */
#include "../RoguelikeSessionTest.h"

#include "Common/Dialogue/DialogueManager.h"
#include "Common/Quests/QuestAsset.h"
#include "Common/Quests/QuestRunner.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/Encounters/EncounterWaveCommand.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/PlayerItems/ITeaSlot.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/Roguelike/RoguelikeTriggers.h"
#include "VelmoraGame/Roguelike/Tutorial/RoguelikeTutorialSceneFlow.h"
#include "VelmoraGame/Status/PlayerActionsUnlockStatus.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"
#include "VelmoraGame/Status/UpgradeItem.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <algorithm>
#include <functional>

namespace Velmora::Game {
namespace {

/// The training grounds as content builds them, entered from a roguelike session through the tutorial runner.
struct RoguelikeTutorialTest : RoguelikeSessionTest {
    static constexpr const char* Hub = "roguelike-hub";

    RoguelikeRunner& runner = StartRoguelikeSession();

    void EnterTutorial() {
        runner.TutorialRunner().BeginTutorial();
        WaitForScene("roguelike-tutorial");
    }
    // Waits up to 10 seconds of game time for the scene, then 1.5 more for it to settle. After a
    // respawn the name is the same as before, so there it is the closing 1.5 seconds that give the
    // reload its time.
    void WaitForScene(const std::string& name) {
        AdvanceUntil([&name] { return Scenes::CurrentName() == name; }, 10);
        ASSERT_EQ(Scenes::CurrentName(), name);
        Advance(1.5);
    }
    // Checks before each tenth of a second, so a condition that already holds costs no time.
    // Running out of time is no failure in itself; the caller has to check the outcome.
    void AdvanceUntil(const std::function<bool()>& done, double seconds) {
        for (double waited = 0; waited < seconds && !done(); waited += 0.1)
            Advance(0.1);
    }
    /// Puts the player on a point at once and lets its triggers see it.
    void PutPlayerAt(Vec3 position) {
        Player()->WarpTo(position, false);
        Step(3);
    }
    /// Reads a chat through to its end by presses of Submit.
    void ReadChatThrough() {
        // The key goes down for one frame and is released before the next press, so each round is
        // a fresh press. The limit of 20 turns a chat that never ends into a failed assertion
        // instead of an endless loop.
        for (int press = 0; press < 20 && Common::DialogueManager::Instance()->IsDialogueRunning(); ++press) {
            Input::Key("space", true);
            Step();
            Input::Key("space", false);
            Advance(0.4);
        }
        ASSERT_FALSE(Common::DialogueManager::Instance()->IsDialogueRunning());
        Step(2);
    }
    // Takes the name of the fight's scene object and starts it by putting the player on its Line
    // child. It then beats every wave and waits until the defeat is recorded.
    void Win(const char* fight) {
        const Ref<Encounter> encounter = Scenes::Find(fight)->GetComponent<Encounter>();
        PutPlayerAt(encounter->GetObject().Find("Line")->Position());
        Advance(1);
        ASSERT_TRUE(encounter->HasRun());
        // One round per wave: three seconds for its enemies to appear, then all of them fall,
        // which brings on the next wave. The enemies are asked for anew in each round because each
        // wave has its own.
        for (std::size_t wave = 0; wave < encounter->WaveCommands().size(); ++wave) {
            Advance(3);
            for (const Ref<Enemy>& enemy : encounter->CurrentEnemies())
                enemy->Defeat();
            Step(2);
        }
        // The encounter may be destroyed while this waits, so the reference is tested before its
        // state is read.
        AdvanceUntil([&encounter] { return !encounter || encounter->CurrentState().wasDefeated; }, 10);
        Advance(2);
    }

    // Sums over all slots, so a gourd that lands in a new slot is counted as well.
    static int TotalTea(const TeaWardrobe& teas) {
        int total = 0;
        for (const ITeaSlot* slot : teas.Slots())
            total += slot->Amount();
        return total;
    }
    Ref<PlayerCharacter> Player() { return Common::GetSceneComponent<PlayerCharacter>(); }
    Ref<Health> PlayerHealth() { return Player()->Body()->health; }
    Ref<RoguelikeTutorialSceneFlow> Flow() { return Scenes::FindFirst<RoguelikeTutorialSceneFlow>(); }
    std::string CheckpointId() { return Common::MonoSceneManager::Instance()->CheckpointId().value_or(""); }
    static const Common::QuestAsset& Quest(const std::string& name) {
        return *Content::Load<Common::QuestAsset>("quests/tutorial/" + name);
    }
    Common::QuestRunner& Quests() { return VelmoraGameStateManager::Instance()->Quests(); }
    PlayerActionsUnlockStatus& Unlocks() {
        return VelmoraGameStateManager::Instance()->Upgrades().ActionsUnlockStatus();
    }
    const PlayerActionSetGraph& Burst() {
        return *Content::Load<PlayerActionSetGraph>("player/actions/specials/ember-burst");
    }
};

TEST_F(RoguelikeTutorialTest, AFreshTutorialStartsAtItsFirstLampWithNoUnlocksAndARespawnKeepsWhatWasEarned) {
    // Unlocked before entering, so that the empty list after a fresh start shows something was
    // taken away.
    Unlocks().UnlockAction(Burst());
    EnterTutorial();
    EXPECT_TRUE(runner.TutorialRunner().IsTutorialActive());
    EXPECT_EQ(CheckpointId(), "tutorial-start") << "a fresh tutorial saves at its starting checkpoint";
    EXPECT_TRUE(Unlocks().UnlockedActions().empty()) << "and takes away every unlocked action";
    EXPECT_TRUE(Quests().IsQuestStepActive("tutorial-moving", "walk"));
    EXPECT_NEAR(Player()->Position().x, 0, 0.5f);

    PutPlayerAt({13, 0, 0});
    EXPECT_TRUE(Quests().IsQuestComplete(Quest("moving"))) << "walking out of the first court ends the lesson";
    PutPlayerAt({18, 0, 0});
    Advance(3);
    EXPECT_TRUE(Quests().IsQuestActive(Quest("attack"))) << "the fight starts its quest";

    // A fall in the fight: the fight's quest is cleared, the walk stays done, and the halls do not start afresh.
    Unlocks().UnlockAction(Burst());
    // Commits the unlock before the fall, so the check after the respawn is about progress already
    // earned.
    Unlocks().CommitProgress();
    // During the tutorial a death leads back into the halls and not to the result popup of a
    // normal run.
    runner.OnPlayerDead();
    WaitForScene("roguelike-tutorial");
    EXPECT_TRUE(runner.TutorialRunner().IsTutorialActive());
    EXPECT_FALSE(Quests().IsQuestActive(Quest("attack")));
    EXPECT_TRUE(Quests().IsQuestComplete(Quest("moving")));
    EXPECT_FALSE(Unlocks().UnlockedActions().empty()) << "a tutorial under way keeps its unlocks";
    // No fight has been won yet, so the last lamp is still the one at the start. After the attack
    // fight is won, it is the one at x = 33.
    EXPECT_NEAR(Player()->Position().x, 0, 0.5f) << "back at the last lamp";
}

TEST_F(RoguelikeTutorialTest, EachWonFightAdvancesItsQuestSavesAtItsLampAndIsNotOfferedAgain) {
    EnterTutorial();
    PutPlayerAt({13, 0, 0});
    Win("Attack Fight");
    EXPECT_TRUE(Quests().IsQuestComplete(Quest("attack")));
    EXPECT_EQ(CheckpointId(), "tutorial-attack");

    const Ref<Encounter> counter = Scenes::Find("Counter Fight")->GetComponent<Encounter>();
    PutPlayerAt({42, 0, 0});
    ASSERT_TRUE(counter->HasRun());
    // Gives the first wave time to appear. Without it there would be no enemies to defeat and the
    // quest would stay on its first step.
    Advance(3);
    EXPECT_TRUE(Quests().IsQuestStepActive("tutorial-counter", "counter"));
    // Beats the first wave alone, which leaves the fight half done when the player dies just
    // after.
    for (const Ref<Enemy>& enemy : counter->CurrentEnemies())
        enemy->Defeat();
    Step(2);
    EXPECT_TRUE(Quests().IsQuestStepActive("tutorial-counter", "finish")) << "the first wave ends the first step";

    runner.OnPlayerDead();
    WaitForScene("roguelike-tutorial");
    EXPECT_NEAR(Player()->Position().x, 33, 0.5f) << "back at the lamp of the won fight";
    // The completed quest is what switches the fight off when the halls load again. The counter
    // quest was not finished, so its fight stays on and its progress is dropped.
    EXPECT_FALSE(Scenes::Find("Attack Fight")->ActiveSelf()) << "a fight whose quest is complete is switched off";
    EXPECT_TRUE(Scenes::Find("Counter Fight")->ActiveSelf());
    EXPECT_FALSE(Quests().IsQuestActive(Quest("counter"))) << "the unfinished fight is retried from its start";
}

/// The player's health on stepping into the spring court, and after its chat.
struct SpringCase {
    int startingHealth;
    int afterChat;
};

struct RoguelikeTutorialSpringTest : RoguelikeTutorialTest, testing::WithParamInterface<SpringCase> {};

TEST_P(RoguelikeTutorialSpringTest, TheSpringHurtsOnlyAFullPlayerAndOnlyAHealOpensItsGates) {
    EnterTutorial();
    const Ref<SceneObject> gates = Scenes::Find("Spring Gates");
    EXPECT_FALSE(gates->ActiveSelf());
    // Set before the player steps in, because the chat there decides by the current health whether
    // to hurt.
    PlayerHealth()->ResetTo(GetParam().startingHealth);
    PutPlayerAt({68.5f, 0, 0});
    EXPECT_TRUE(gates->ActiveSelf()) << "stepping in closes the gates";
    EXPECT_FALSE(Scenes::Find("Spring Step")->ActiveSelf());
    ReadChatThrough();
    EXPECT_EQ(PlayerHealth()->Current(), GetParam().afterChat);
    EXPECT_TRUE(Quests().IsQuestStepActive("tutorial-heal", "drink"));

    // Damage is a change of health too, but it teaches nothing.
    PlayerHealth()->TakeDamage(1);
    Step();
    EXPECT_TRUE(Quests().IsQuestStepActive("tutorial-heal", "drink"));
    EXPECT_TRUE(gates->ActiveSelf());

    // Brings the health back to 4 or 3, below the 5 of the full case. The quest therefore asks for
    // a heal, not for full health.
    PlayerHealth()->Heal(1);
    Step();
    EXPECT_TRUE(Quests().IsQuestComplete(Quest("heal")));
    EXPECT_FALSE(gates->ActiveSelf());
    EXPECT_EQ(CheckpointId(), "tutorial-spring");
}

// A player at 5 loses one point during the chat and ends at 4, while one at 3 is already hurt and
// stays at 3. In both cases there is something left to heal.
INSTANTIATE_TEST_SUITE_P(FullOrHurt, RoguelikeTutorialSpringTest, testing::Values(SpringCase{5, 4}, SpringCase{3, 3}));

TEST_F(RoguelikeTutorialTest, RefreshingTheTeaFillsAPartlyFilledGourdElsePicksUpAGourd) {
    EnterTutorial();
    TeaWardrobe& teas = VelmoraGameStateManager::Instance()->Teas();
    const auto& gourd = *Content::Load<UpgradeItem>("items/upgrades/gourd");
    ASSERT_FALSE(teas.Slots().empty());
    const int capacity = teas.Slots().front()->Capacity();
    // With room for at least three, an amount of 1 is neither empty nor full, so the three cases
    // below stay distinct.
    ASSERT_GE(capacity, 3);
    // A gourd holding 1 is topped up by TeaRefill but never beyond its capacity. An empty or a
    // full one is left alone and a further gourd is picked up instead; for those rows the total is
    // compared and after is not used.
    const struct {
        int before;
        int after;
        bool picksUp;
    } cases[] = {{1, std::min(capacity, 1 + RoguelikeTutorialHealFlow::TeaRefill), false},
                 {0, 0, true},
                 {capacity, capacity, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.before);
        teas.OverrideSlotsState({{teas.Slots().front()->TeaType(), test.before}});
        // Counted after the override, so the difference is exactly what RefreshTea added.
        const int before = TotalTea(teas);
        Flow()->HealFlow()->RefreshTea();
        Step();
        if (test.picksUp) {
            EXPECT_EQ(TotalTea(teas), before + gourd.fillAmount) << "a new gourd, filled";
        } else {
            EXPECT_EQ(TotalTea(teas), test.after);
            EXPECT_EQ(teas.Slots().front()->Amount(), test.after);
        }
    }
}

TEST_F(RoguelikeTutorialTest, CompletingTheFinalQuestFadesOutForgetsTheFightsAndGoesBackToTheHub) {
    EnterTutorial();
    PutPlayerAt({13, 0, 0});
    Win("Attack Fight");
    // Makes sure a defeat is on record before the tutorial ends; otherwise the cleared record at
    // the end would prove nothing.
    ASSERT_TRUE(Scenes::Find("Attack Fight")->GetComponent<Encounter>()->CurrentState().wasDefeated);

    PutPlayerAt({84.5f, 0, 0});
    EXPECT_TRUE(Quests().IsQuestActive(Quest("final"))) << "the gate court starts the last lesson";
    PutPlayerAt({96, 0, 0});
    // The quest completes as soon as the point is reached, while the scene is still the tutorial.
    // Control is gone from then until the hub has loaded.
    EXPECT_TRUE(Quests().IsQuestComplete(Quest("final")));
    EXPECT_FALSE(Player()->HasControl()) << "the player waits out the fade";
    WaitForScene(Hub);
    EXPECT_FALSE(runner.TutorialRunner().IsTutorialActive());
    // The fight's scene has been left by now, so its state is read from the Game scope of the
    // blackboard under the fight's key. A defeat left there would count the next time the halls
    // are played.
    const auto record = Common::BlackboardManager::Instance()->GetValue<Encounter::State>(
        "tutorial-attack-fight", Common::BlackboardScope::Game);
    EXPECT_FALSE(record.wasDefeated);
    EXPECT_EQ(record.attempts, 0) << "so that the tutorial can be played again";
}

TEST_F(RoguelikeTutorialTest, ItsRespawnTriggerReloadsTheHallsAndTheWayBackAsksThenLeavesForTheHub) {
    EnterTutorial();
    PutPlayerAt({18, 0, 0});
    Advance(3);
    ASSERT_TRUE(Quests().IsQuestActive(Quest("attack")));
    // Fired from a temporary, as this trigger needs no place in the scene to do its work.
    TutorialRespawnTrigger().Fire();
    WaitForScene("roguelike-tutorial");
    EXPECT_TRUE(runner.TutorialRunner().IsTutorialActive());
    EXPECT_FALSE(Quests().IsQuestActive(Quest("attack"))) << "the lesson under way starts again";

    // Starts the lesson a second time, since the respawn cleared it and leaving needs an active
    // quest to drop.
    PutPlayerAt({18, 0, 0});
    Advance(3);
    ASSERT_TRUE(Quests().IsQuestActive(Quest("attack")));
    // Lies behind the starting point at x = 0, where the way back opens its question. The player
    // leaves only after confirming it.
    PutPlayerAt({-6.5f, 0, 0});
    const Ref<Common::GenericConfirmationPopup> question =
        Scenes::FindFirst<Common::GenericConfirmationPopup>(Inactive::Include);
    ASSERT_TRUE(question) << "the way back asks first";
    question->Confirm();
    WaitForScene(Hub);
    EXPECT_FALSE(runner.TutorialRunner().IsTutorialActive());
    EXPECT_FALSE(Quests().IsQuestActive(Quest("attack"))) << "leaving drops the lesson under way";
}

TEST_F(RoguelikeTutorialTest, APartnerShowsItsPinOnlyWhileAHitboxThatTakesCountersIsOut) {
    EnterTutorial();
    const Ref<SceneObject> partner = Scenes::Find("Attack Fight/Enemies/Partner");
    ASSERT_TRUE(partner);
    const Ref<SceneObject> pin = Scenes::Find("Attack Fight/Enemies/Partner/Counter Pin/Pin");
    const Ref<SceneObject> lunge = Scenes::Find("Attack Fight/Enemies/Partner/Lunge");
    Step();
    EXPECT_FALSE(pin->ActiveSelf()) << "its hitboxes are all put away";

    // Switches the hitbox on by hand instead of waiting for the partner to attack, which keeps the
    // moment of the check exact.
    lunge->SetActive(true);
    Step();
    EXPECT_TRUE(pin->ActiveSelf());
    EXPECT_EQ(pin->Position(), lunge->GetComponent<CounterableHitbox>()->CenterPosition());

    // The lunge stays active and only its allowed actions change, so the pin must be reading them
    // every frame and not merely whether a hitbox is out.
    lunge->GetComponent<CounterableHitbox>()->actions = CounterableHitbox::Hit;
    Step();
    EXPECT_FALSE(pin->ActiveSelf()) << "a hitbox that only hits cannot be countered";
}

} // namespace
} // namespace Velmora::Game
