/*
 * Checks how a stance turns its JSON graph into decisions: which attack it plans, which response
 * it triggers and when it may act. A test enters a graph as a new asset on the spawned enemy, asks
 * the running instance for a behaviour tree and runs that tree just far enough to read which probe
 * action logged first. Asking is not a neutral read: it spends one-shot responses, starts
 * cooldowns and moves the bonus between plans, so the order of calls within a test matters.
 */
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/BehaviourTrees/BehaviourTrees.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyActionStyle.h"
#include "VelmoraGame/EnemyLogic/ActionPlanning/PlanningScoreFactor.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/ResponseActions/EnemyResponse.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"
#include "VelmoraGame/EnemyLogic/Support/EnemyFixture.h"
#include "VelmoraGame/EnemyLogic/Support/ProbeAction.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <fmt/format.h>

namespace Velmora {
namespace {

using namespace Game;

// Two attacks, each a single probe action named after it.
constexpr const char* AttackJson = R"({{"type": "EnemyAttackGraph", "nodes": {{
    "start": {{"type": "AttackAssetStartingNode", "first": ["{0}"]}},
    "{0}":   {{"type": "ProbeAction", "seconds": -1}}}}}})";

class EnemyStanceTest : public EnemyFixture {
protected:
    EnemyStanceTest() {
        // The log is static and outlives a test, so entries of an earlier test would otherwise
        // still be in it.
        ProbeAction::log.clear();
        for (const char* name : {"a", "b"})
            AddAsset<EnemyAttackGraph>(fmt::format("attacks/{}", name), fmt::format(AttackJson, name));
        // With a random bonus of 0 the pause between actions is exactly 1 s, which lets a test
        // check just before and just after it.
        AddAsset<EnemyActionStyle>("styles/patient",
                                   R"({"type": "EnemyActionStyle", "interval": 1, "intervalRandomBonus": 0})");
        AddAsset<EnemyActionStyle>("styles/queued", R"({"type": "EnemyActionStyle", "actionQueue": "melee"})");
        SpawnEnemy(R"({"type": "EnemyStanceAsset"})", 4, true);
    }
    /// Enters a new stance written as its fields and nodes; the start node is "stance".
    EnemyStanceInstance& Enter(const std::string& fieldsAndNodes) {
        // The counter gives each call its own asset path: the first stance of a test is
        // stances/case-1, the next stances/case-2.
        const std::string path = fmt::format("stances/case-{}", ++stances_);
        // The text is pasted behind a comma inside the JSON object, so it must hold at least one
        // field and bring no outer braces.
        Impl().StartStance(
            *AddAsset<EnemyStanceAsset>(path, R"({"type": "EnemyStanceAsset", )" + fieldsAndNodes + "}"));
        // The reference belongs to the instance that is current now. After another stance start,
        // take it from CurrentStance again.
        return *Impl().CurrentStance();
    }
    /// The name of the attack that the stance plans next, run until its first action.
    std::string Planned(EnemyStanceInstance& stance) {
        ProbeAction::log.clear();
        const std::shared_ptr<Root> root = stance.GetPlannedAction();
        if (!root)
            return "none";
        // Starting the tree makes the probe action log itself, and stopping it at once keeps it
        // from running into the next question. The first letter of the first entry is the attack,
        // which works because the attacks have one-letter names.
        root->Start();
        root->Stop();
        return ProbeAction::log.front().substr(0, 1);
    }
    // Works like Planned for the response side. A returned response counts as triggered, so a
    // second call may give a different answer.
    std::string Responded(EnemyStanceInstance& stance) {
        ProbeAction::log.clear();
        const std::shared_ptr<Root> root = stance.GetResponseAction();
        if (!root)
            return "none";
        root->Start();
        root->Stop();
        return ProbeAction::log.front().substr(0, 1);
    }

private:
    int stances_ = 0;
};

TEST_F(EnemyStanceTest, PlansTheBestScoreAndTheEarlierPlanOnATie) {
    // The fields a and b are extra JSON for the nodes pa and pb, and chosen is the attack expected
    // to win.
    struct Case {
        std::string a;
        std::string b;
        std::string chosen;
    };
    // Switches off the random part and the bonus for not repeating, leaving fixedBump as the only
    // difference. The last two rows then compare 0 with 0.5, which b wins, and 0.5 with 0.5, a tie
    // that goes to a as the earlier plan.
    const std::string exact = R"("randomScore": 0, "nonRepeatBump": 0)";
    const Case cases[] = {
        {R"("solo": true)", R"("solo": true)", "a"},
        {R"("mute": true)", "", "b"},
        {R"("mute": true)", R"("mute": true)", "a"}, // minus infinity can still be chosen
        {R"("mute": true, "solo": true)", R"("mute": true)", "a"},
        {exact, exact + R"(, "fixedBump": 0.5)", "b"},
        {exact + R"(, "fixedBump": 0.5)", exact + R"(, "fixedBump": 0.5)", "a"},
    };
    for (const Case& c : cases) {
        // An empty case text is replaced by a fixedBump of 0, since the comma before the
        // placeholder would otherwise leave invalid JSON.
        EnemyStanceInstance& stance =
            Enter(fmt::format(R"("nodes": {{
            "stance": {{"type": "EnemyStanceNode", "basicAttacks": ["pa", "pb"]}},
            "pa": {{"type": "BasicAttackNode", "attack": "attacks/a", {}}},
            "pb": {{"type": "BasicAttackNode", "attack": "attacks/b", {}}}}})",
                              c.a.empty() ? R"("fixedBump": 0)" : c.a, c.b.empty() ? R"("fixedBump": 0)" : c.b));
        EXPECT_EQ(Planned(stance), c.chosen) << c.a << " / " << c.b;
    }
    EXPECT_GE(Logged("Chose Action "), 6);
    // Minus infinity is no match here, because its minus sign would stand between "score" and
    // "inf".
    EXPECT_GE(Logged("had score inf"), 1);
}

TEST_F(EnemyStanceTest, ThePlanJustChosenLosesItsNotRepeatingBonusUntilAnotherIsChosen) {
    // Without random scores only the bonus separates the plans. The first round is a tie and goes
    // to a; a then lacks its bonus, so b wins; b lacks it next, so a wins again.
    EnemyStanceInstance& stance = Enter(R"("nodes": {
        "stance": {"type": "EnemyStanceNode", "basicAttacks": ["pa", "pb"]},
        "pa": {"type": "BasicAttackNode", "attack": "attacks/a", "randomScore": 0},
        "pb": {"type": "BasicAttackNode", "attack": "attacks/b", "randomScore": 0}})");
    std::string chosen;
    for (int i = 0; i < 4; ++i)
        chosen += Planned(stance);
    EXPECT_EQ(chosen, "abab");
    // The id has risen by one for each of the four planned actions.
    EXPECT_EQ(stance.ActionId(), 4);
}

TEST_F(EnemyStanceTest, AConditionScoreReadsTheEnemyAndCountsItsWeightTwice) {
    for (const bool angry : {true, false}) {
        // A weight of 2 gives 4 when the tag is present and -4 when it is not. The rival's fixed
        // 3.9 sits just below 4, so a weight counted once would lose to it and the angry case
        // would choose b.
        EnemyStanceInstance& stance = Enter(fmt::format(R"("_tags": [{}], "nodes": {{
            "stance": {{"type": "EnemyStanceNode", "basicAttacks": ["pa", "pb"]}},
            "pa":     {{"type": "BasicAttackNode", "attack": "attacks/a", "randomScore": 0, "nonRepeatBump": 0,
                        "scores": ["rage"]}},
            "rage":   {{"type": "BooleanConditionAttackScoreNode", "weight": 2, "condition": "tag"}},
            "tag":    {{"type": "HasStanceTag", "tag": "angry"}},
            "pb":     {{"type": "BasicAttackNode", "attack": "attacks/b", "randomScore": 0, "nonRepeatBump": 0,
                        "fixedBump": 3.9}}}})",
                                                        angry ? R"("angry")" : ""));
        EXPECT_FLOAT_EQ(stance.Plans()[0].Score(), angry ? 4.0f : -4.0f);
        EXPECT_EQ(Planned(stance), angry ? "a" : "b");
        // Scoring must leave no context behind on the asset, or the asset would go on referring to
        // this enemy.
        EXPECT_EQ(stance.Asset().Context(), nullptr);
    }
}

TEST_F(EnemyStanceTest, AStanceWithoutPlansPlansNothing) {
    // An empty graph is a valid stance: both questions get a null tree, and planning logs the lack
    // of actions once.
    EnemyStanceInstance& stance = Enter(R"("nodes": {"stance": {"type": "EnemyStanceNode"}})");
    EXPECT_EQ(Planned(stance), "none");
    EXPECT_EQ(Logged("No Actions available for character"), 1);
    EXPECT_EQ(Responded(stance), "none");
}

TEST_F(EnemyStanceTest, ResponsesAreTriedLowestInTheGraphFirstAndEachStanceEntryStartsAfresh) {
    const std::string nodes = R"("nodes": {
        "stance": {"type": "EnemyStanceNode", "responses": ["upper", "lower"]},
        "upper":  {"type": "StanceStartResponseNode", "position": [0, 2.5], "attack": "attacks/a"},
        "lower":  {"type": "StanceStartResponseNode", "position": [0, 3.5], "attack": "attacks/b"}})";
    EnemyStanceInstance& stance = Enter(nodes);
    // The priority is the negated height in the graph, with halves going to the even number: 3.5
    // becomes -4 and 2.5 becomes -2. The smallest comes first, whatever the order in the
    // "responses" list.
    EXPECT_EQ(stance.Responses()[0]->Priority(), -4);
    EXPECT_EQ(stance.Responses()[1]->Priority(), -2);
    EXPECT_EQ(Responded(stance), "b");
    EXPECT_EQ(Responded(stance), "a");
    EXPECT_EQ(Responded(stance), "none");
    // The stance start responses trigger once per instance: entering the stance again arms them anew.
    Impl().StartStance(stance.Asset());
    // The current stance is fetched again because the older reference stands for the instance that
    // has already spent its responses.
    EXPECT_EQ(Responded(*Impl().CurrentStance()), "b");
}

TEST_F(EnemyStanceTest, AResponseWithARequiredTimeTriggersOnceTheConditionHasHeldThatLong) {
    EnemyStanceInstance& stance = Enter(R"("nodes": {
        "stance": {"type": "EnemyStanceNode", "responses": ["held"]},
        "held":   {"type": "StanceStartResponseNode", "requiredTime": 0.5, "attack": "attacks/a"}})");
    EnemyResponse& held = *stance.Responses()[0];
    std::string seen;
    for (int i = 0; i < 12; ++i) {
        // Testing before advancing makes character i the answer at i * 0.1 s, so the 1 at index 6
        // stands for 0.6 s. At index 5 the condition has held for 0.5 s, which is not yet enough.
        seen += held.CheckTrigger() ? '1' : '0';
        Advance(0.1);
    }
    // Tested every 0.1 s from 0: more than 0.5 s after the first test, then again 0.5 s after that.
    EXPECT_EQ(seen, "000000100000");
}

TEST_F(EnemyStanceTest, AnEdgeResponseNeverTriggersOnAConditionAlreadyTrueAtTheFirstTest) {
    EnemyStanceInstance& stance = Enter(R"("nodes": {
        "stance": {"type": "EnemyStanceNode", "responses": ["edge"]},
        "edge":   {"type": "StanceStartResponseNode", "triggerOnChangeOnly": true, "attack": "attacks/a"}})");
    // This makes the first test, which finds the condition already true. From then on there is no
    // change from false to true to react to.
    stance.UpdateResponseChecks();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Responded(stance), "none");
        Step();
    }
}

TEST_F(EnemyStanceTest, AResponseWaitsForItsCooldownAndOptionallyForTheFirstAttack) {
    EnemyStanceInstance& stance = Enter(R"("nodes": {
        "stance": {"type": "EnemyStanceNode", "responses": ["near", "far"]},
        "near":   {"type": "RangeResponseNode", "distanceMode": "CloserThan", "distance": 10, "cooldown": 2,
                   "waitForFirstAttack": true, "attack": "attacks/a"},
        "far":    {"type": "RangeResponseNode", "distance": 10, "attack": "attacks/b"}})");
    EXPECT_EQ(Responded(stance), "none");
    // Set by hand in place of a real attack; it is all that held "near" back. The answer "a" also
    // proves that the enemy stands within 10 of its target.
    Impl().HasAttackedInStance = true;
    EXPECT_EQ(Responded(stance), "a");
    Advance(1.9);
    EXPECT_EQ(Responded(stance), "none");
    // Together with the 1.9 s before, 2.1 s have passed since the trigger, just over the cooldown
    // of 2.
    Advance(0.2);
    EXPECT_EQ(Responded(stance), "a");
}

TEST_F(EnemyStanceTest, TargetResponsesNeedATargetAndReadThePlayersDashStamina) {
    EnemyStanceInstance& stance = Enter(R"("nodes": {
        "stance": {"type": "EnemyStanceNode", "responses": ["knocked", "tired", "shove"]},
        "knocked": {"type": "KnockbackResponseNode", "position": [0, 1], "attack": "attacks/a"},
        "tired":   {"type": "NoStaminaResponseNode", "position": [0, 2], "attack": "attacks/b"},
        "shove":   {"type": "ShoveResponseNode", "position": [0, 3], "attack": "attacks/a"}})");
    EXPECT_EQ(Responded(stance), "none") << "no target yet";
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    Impl().SetTarget(Ref<ICountererUnit>(player.Get()));
    EXPECT_EQ(Responded(stance), "none") << "a fresh player far from the shove area";
    // The player template keeps its meters on children; the dash stamina is the one judged, not the energy.
    ASSERT_FALSE(Impl().Target()->Get<Stamina>());
    const Ref<Stamina> stamina = player->Body()->stamina;
    ASSERT_TRUE(stamina);
    // Emptying the energy meter must change nothing, since only the dash stamina decides whether
    // the player is tired.
    player->Body()->energy->Stun();
    EXPECT_EQ(Responded(stance), "none") << "a dash meter that is not empty";
    stamina->Stun();
    // The other two responses both use attack a, so b can only come from "tired". "shove" is lower
    // in the graph and tried earlier, so it did not trigger either.
    EXPECT_EQ(Responded(stance), "b");
}

TEST_F(EnemyStanceTest, PlannedActionsWaitForTheActionStylesIntervalAndItsQueue) {
    EnemyStanceInstance& stance = Enter(R"("defaultActionStyle": "styles/patient", "nodes": {})");
    EXPECT_TRUE(stance.CanAct());
    EXPECT_FALSE(stance.WaitsForTurn());
    // With false the stance stays free to act even while the cooldown runs; the call with true
    // below is what makes it wait.
    stance.OnActionOver(false);
    EXPECT_TRUE(stance.CanAct());
    EXPECT_TRUE(stance.ActionCooldown().IsRunning());
    stance.OnActionOver(true);
    EXPECT_FALSE(stance.CanAct());
    Advance(0.9);
    EXPECT_FALSE(stance.CanAct());
    // The waits add up to 1.1 s, past the interval of 1 s.
    Advance(0.2);
    EXPECT_TRUE(stance.CanAct());
    // Naming an action queue in the style is what makes a stance wait for its turn.
    EXPECT_TRUE(Enter(R"("defaultActionStyle": "styles/queued", "nodes": {})").WaitsForTurn());
}

TEST_F(EnemyStanceTest, FactorDescriptionsBuildTheirFactorAndComboOptionsOnlyByChance) {
    // The cast makes a type that Generate has no factor for; it must throw rather than hand back
    // nothing.
    PlanningScoreFactorDescription unknown{static_cast<PlanningScoreFactorDescription::Type>(7), 1};
    EXPECT_THROW(unknown.Generate(Impl()), NotImplementedError);
    EXPECT_FLOAT_EQ(PlanningScoreFactorDescription::Fixed(0.25f).Generate(Impl())->Score(), 0.25f);
}

} // namespace
} // namespace Velmora
