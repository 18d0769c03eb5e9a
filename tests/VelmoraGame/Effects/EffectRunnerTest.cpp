/*
 * Tests how EffectRunner applies the node graph of an effect to the world and to the player, and
 * how it takes it off again. Most effects here are small JSON graphs whose "base" node leads to
 * the nodes under test; a counting node records each call it gets. The tests activate and
 * deactivate such effects, fire id triggers on the player's body and reload the scene to get a new
 * player. Nodes belong to the shared asset and not to the runner, so several tests check that
 * nothing stays behind in them.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Buffs/BuffHolder.h"
#include "Common/Buffs/StatBuffAsset.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/Effects/EffectAsset.h"
#include "VelmoraGame/Effects/EffectNodes.h"
#include "VelmoraGame/Effects/EffectRunner.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/VelmoraGlobalGameParameters.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <array>
#include <fmt/format.h>

namespace Velmora {

/// Counts what is done to it, and to which player.
class CountingEffectTestNode : public Game::EffectNode {
public:
    // The counts live on the node in the asset, so they add up over scenes and activations. A test
    // that needs separate counts uses a second effect with another name.
    int worldApplied = 0, worldRemoved = 0, playerApplied = 0, playerRemoved = 0;
    Game::PlayerCharacter* lastPlayer = nullptr;

    void ApplyToWorld() override { ++worldApplied; }
    void RemoveFromWorld() override { ++worldRemoved; }
    void ApplyToPlayer(Game::PlayerCharacter* player) override {
        ++playerApplied;
        lastPlayer = player;
    }
    void RemoveFromPlayer(Game::PlayerCharacter*) override { ++playerRemoved; }
    // Player applications not yet taken back: 0 when nothing is left on a player, 1 while one
    // application runs.
    int Outstanding() const { return playerApplied - playerRemoved; }
};

// Registers the type so that the JSON graphs below can name it. The body is empty because the node
// reads no fields of its own. It stands outside the unnamed namespace, next to the class.
VELMORA_TYPE(CountingEffectTestNode, Game::EffectNode) {}

namespace {

using Game::EffectAsset;
using Game::EffectRunner;

struct EffectRunnerTest : GameTest {
    Common::FlagVariable* flag = AddAsset<Common::FlagVariable>(
        "effect-test/flag", R"({"type": "FlagVariable", "_id": "effect-test-flag", "scope": "Game"})");

    EffectRunnerTest() { LoadPlayerScene(); }

    // Also called in the middle of a test to replace the scene, and with it the player, while a
    // runner is active. The step afterwards gives the new scene a frame to start.
    void LoadPlayerScene() {
        LoadScene(R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}},
                      {"name": "Player", "template": "templates/player"}])");
        Step();
    }
    // Looks the player up on each call, because a reference kept from before a scene load would
    // point to the old one.
    Ref<Game::PlayerCharacter> Player() { return Common::GetSceneComponent<Game::PlayerCharacter>(); }
    void Fire(const char* id) { Player()->Body()->idTrigger->FireTrigger(id); }

    // The nodes argument is the JSON object that maps node names to nodes, and "base" is the one
    // the graph starts from. The name becomes part of the asset path.
    EffectAsset& Effect(const std::string& name, const std::string& nodes) {
        return *AddAsset<EffectAsset>("effect-test/" + name, R"({"type": "EffectAsset", "nodes": )" + nodes + "}");
    }
    EffectAsset& Counting(const std::string& name) {
        return Effect(name, R"({"base": {"type": "EffectBaseNode", "effects": ["count"]},
                                "count": {"type": "CountingEffectTestNode"}})");
    }
    // The cast result is dereferenced without a check, so the name has to belong to a counting
    // node of this effect.
    static CountingEffectTestNode& Node(const EffectAsset& effect, const char* name = "count") {
        return *dynamic_cast<CountingEffectTestNode*>(effect.FindNode(name));
    }
};

TEST_F(EffectRunnerTest, EveryActivationAppliesTheGraphAgainAndEveryDeactivationRemovesItOnce) {
    EffectRunner runner;
    EffectAsset& effect = Counting("twice");
    runner.Activate(effect);
    runner.Activate(effect);
    runner.Deactivate(effect);
    const CountingEffectTestNode& node = Node(effect);
    EXPECT_TRUE(runner.IsActive(effect));
    // An effect that is active twice is still listed once.
    EXPECT_EQ(runner.ActiveEffects(), std::vector<EffectAsset*>{&effect});
    // Two activations and one deactivation leave one application in place, on the world side and
    // on the player side alike.
    EXPECT_EQ((std::array{node.worldApplied, node.worldRemoved, node.playerApplied, node.playerRemoved}),
              (std::array{2, 1, 2, 1}));
    EXPECT_EQ(node.lastPlayer, Player().Get());
    // An effect that was never activated cannot be deactivated; the runner throws instead of
    // ignoring the call.
    EXPECT_THROW(runner.Deactivate(Counting("never")), MissingKeyError);
}

TEST_F(EffectRunnerTest, ANewSceneGetsThePlayerPartOncePerActivationAndResetUndoesEachOne) {
    EffectRunner runner;
    EffectAsset& twice = Counting("scene-twice");
    EffectAsset& once = Counting("scene-once");
    runner.Activate(twice);
    runner.Activate(twice);
    runner.Activate(once);
    // The new scene brings a new player that has none of the effects yet. The runner has to catch
    // up without being told, once for each activation still in force.
    LoadPlayerScene();
    EXPECT_EQ(Node(twice).playerApplied, 4) << "twice in the old scene, twice on the new player";
    EXPECT_EQ(Node(twice).worldApplied, 2) << "the world part is not applied again";
    EXPECT_EQ(Node(twice).lastPlayer, Player().Get());

    runner.Reset();
    // Reset() takes off as much as was put on: two removals for the effect activated twice, one
    // for the other.
    EXPECT_EQ(Node(twice).worldRemoved, 2);
    EXPECT_EQ(Node(once).worldRemoved, 1);
    EXPECT_FALSE(runner.IsActive(twice));
    EXPECT_TRUE(runner.ActiveEffects().empty());
}

TEST_F(EffectRunnerTest, ATriggerBasedEffectEndsOnlyAfterItsWholeCancelSequenceInOrder) {
    EffectRunner runner;
    EffectAsset& effect = Effect("sequence", R"({
        "base": {"type": "EffectBaseNode", "effects": ["trigger"]},
        "trigger": {"type": "TriggerBasedEffect", "activeTrigger": "go", "cancelSequenceTriggers": ["a", "b"],
                    "cancelTrigger": "stop", "result": ["count"]},
        "count": {"type": "CountingEffectTestNode"}})");
    runner.Activate(effect);
    const CountingEffectTestNode& result = Node(effect);
    EXPECT_EQ(result.playerApplied, 0) << "nothing until the active trigger";
    Fire("go");
    EXPECT_EQ(result.Outstanding(), 1);
    // "b" comes too early and is not counted, "a" is the first step, and "stop" does nothing while
    // the sequence is incomplete. So the effect is still on after all three.
    for (const char* id : {"b", "a", "stop"})
        Fire(id);
    EXPECT_EQ(result.Outstanding(), 1) << "only \"a\" was counted";
    // "b" now completes the sequence, and only the "stop" after it ends the effect.
    Fire("b");
    Fire("stop");
    EXPECT_EQ(result.Outstanding(), 0);
    EXPECT_EQ(result.worldRemoved, 1);

    // The trigger can start the result again after a full cancel, which makes the second
    // application that the last check counts.
    Fire("go");
    runner.Deactivate(effect);
    EXPECT_EQ(result.Outstanding(), 0) << "taking the effect off ends a running one";
    Fire("go");
    EXPECT_EQ(result.playerApplied, 2) << "and stops listening";
}

TEST_F(EffectRunnerTest, AVarBasedEffectFollowsItsFlagFromTheNextChangeAndLeavesNothingBehind) {
    EffectRunner runner;
    EffectAsset& effect = Effect("flagged", R"({
        "base": {"type": "EffectBaseNode", "effects": ["watch"]},
        "watch": {"type": "VarBasedEffect", "trackedVariable": "effect-test/flag", "result": ["count"]},
        "count": {"type": "CountingEffectTestNode"}})");
    // The flag is raised before the activation, so the node sees no change when it starts to
    // listen.
    flag->ForceValueTo(true);
    runner.Activate(effect);
    const CountingEffectTestNode& result = Node(effect);
    EXPECT_EQ(result.playerApplied, 0) << "a flag already up applies nothing";
    // The flag has to go down first, because forcing true on a raised flag would be no change to
    // follow.
    flag->ForceValueTo(false);
    flag->ForceValueTo(true);
    EXPECT_EQ(result.Outstanding(), 1);
    runner.Deactivate(effect);
    EXPECT_EQ(result.Outstanding(), 0) << "an unequipped trinket keeps none of its bonus";
    EXPECT_EQ(result.worldRemoved, 1);
    flag->ForceValueTo(false);
    flag->ForceValueTo(true);
    EXPECT_EQ(result.playerApplied, 1) << "no longer listening";
}

TEST_F(EffectRunnerTest, AVarBasedEffectWithoutAVariableWarnsAndDoesNothing) {
    EffectRunner runner;
    EffectAsset& effect = Effect("unwatched", R"({"base": {"type": "EffectBaseNode", "effects": ["watch"]},
                                                 "watch": {"type": "VarBasedEffect"}})");
    runner.Activate(effect);
    runner.Deactivate(effect);
    // One warning covers both calls: the activation reports the missing variable, and the
    // deactivation neither throws nor warns again.
    EXPECT_EQ(Logged("VarBasedEffect node without variable!"), 1);
}

TEST_F(EffectRunnerTest, AFlagRaisedByAnEffectHoldsOneRaisePerActivationAcrossScenes) {
    EffectRunner runner;
    EffectAsset& effect = Effect("raising", R"({"base": {"type": "EffectBaseNode", "effects": ["raise"]},
                                             "raise": {"type": "RaiseFlagVar", "var": "effect-test/flag"}})");
    runner.Activate(effect);
    runner.Activate(effect);
    EXPECT_EQ(flag->Value(), 2);
    LoadPlayerScene();
    LoadPlayerScene();
    // If each new player raised the flag again, two scene loads would take it from 2 to 6.
    EXPECT_EQ(flag->Value(), 2) << "a new player finds the raises outstanding";
    runner.Deactivate(effect);
    runner.Deactivate(effect);
    EXPECT_EQ(flag->Value(), 0);
}

TEST_F(EffectRunnerTest, ANewSessionRaisesAFlagThatTheLastSessionLeftRaised) {
    EffectAsset& effect = Effect("kept", R"({"base": {"type": "EffectBaseNode", "effects": ["raise"]},
                                            "raise": {"type": "RaiseFlagVar", "var": "effect-test/flag"}})");
    {
        // This runner is destroyed without a Deactivate(), as when a session ends with an effect
        // still on. The node itself lives on in the shared asset.
        EffectRunner ended;
        ended.Activate(effect);
    }
    // Clears the raise of the ended session from the flag, so that the value below comes from the
    // new runner alone. A node that still believed its raise was outstanding would leave it at 0.
    flag->ForceValueTo(false);
    LoadPlayerScene();
    EffectRunner runner;
    runner.Activate(effect);
    EXPECT_EQ(flag->Value(), 1) << "the shared node kept no raise of the ended session";
}

TEST_F(EffectRunnerTest, PlayerNodesChangeTheStatsAndHealthOfThePlayerOfTheScene) {
    EffectRunner runner;
    EffectAsset& effect = Effect("mending", R"({"base": {"type": "EffectBaseNode", "effects": ["reach", "mend"]},
        "reach": {"type": "ModifyStat", "id": "DashDistanceModifier", "modifier": {"mode": "Multiply", "value": 2}},
        "mend": {"type": "TriggerViaIDTrigger", "id": "mend-now", "triggerResult": ["heal"]},
        "heal": {"type": "HealPlayerTrigger", "amount": 1}})");
    Common::IStat& reach = Player()->Body()->stats->GetStat("DashDistanceModifier");
    const float before = reach.Value();
    runner.Activate(effect);
    EXPECT_FLOAT_EQ(reach.Value(), before * 2);
    Game::Health& health = *Player()->Body()->health;
    // Two points of damage leave room for two heals of 1. The last check can then tell a removed
    // trigger from a heal that had nothing left to restore.
    health.TakeDamage(2);
    const int hurt = health.Current();
    Fire("mend-now");
    EXPECT_EQ(health.Current(), hurt + 1);
    runner.Deactivate(effect);
    // Taking the effect off removes the modifier, so the stat is back at its value from before the
    // activation.
    EXPECT_FLOAT_EQ(reach.Value(), before);
    Fire("mend-now");
    EXPECT_EQ(health.Current(), hurt + 1) << "the trigger was taken off with the effect";
}

TEST_F(EffectRunnerTest, WorldNodesPayAndGiveOnEveryActivationAndAGlobalStatFollowsTheEffect) {
    EffectRunner runner;
    EffectAsset& effect = Effect("gifts", R"({"base": {"type": "EffectBaseNode", "effects": ["pay", "give", "cost"]},
        "pay": {"type": "GiveCurrencyEffect", "currency": "economy/currencies/varodi", "amount": 7},
        "give": {"type": "GiveItemEffect", "item": "items/shop/candle", "amount": 2},
        "cost": {"type": "ModifyGlobalStat", "id": "StaminaCostsModifier", "modifier": {"mode": "Multiply", "value": 0.5}}})");
    // The mode is chosen before the economy is asked for, because a session without a game mode
    // has no economy to return.
    Game::PersistenceManager::Instance()->SetGameMode(Game::VelmoraGameMode::Regular);
    const auto& varodi = *Content::Load<Common::ShopCurrency>("economy/currencies/varodi");
    const auto& candle = *Content::Load<Common::InventoryItemBase>("items/shop/candle");
    Common::Wallet& wallet = Game::VelmoraEconomy::Instance().walletTable().GetWalletFor(varodi);
    Common::IStat& cost = Game::VelmoraGlobalGameParameters::Instance()->GetStat("StaminaCostsModifier");
    const int balance = wallet.Balance();
    // The count of an item never collected is -1, a mark and not an amount. Two gifts of 2
    // therefore end at 4 and not at 3.
    ASSERT_EQ(Game::VelmoraUtils::GetCount(candle), -1) << "never collected";
    runner.Activate(effect);
    runner.Activate(effect);
    // Two activations pay 7 each, which makes 14.
    EXPECT_EQ(wallet.Balance(), balance + 14);
    EXPECT_EQ(Game::VelmoraUtils::GetCount(candle), 4);
    // Halving twice would give 0.25. The second activation meets the modifier that the same node
    // already set, so the value stays at 0.5.
    EXPECT_FLOAT_EQ(cost.Value(), 0.5f) << "one modifier, keyed by the node";
    runner.Deactivate(effect);
    runner.Deactivate(effect);
    EXPECT_EQ(wallet.Balance(), balance + 14) << "gifts are not taken back";
    EXPECT_EQ(Game::VelmoraUtils::GetCount(candle), 4);
    // After both deactivations the modifier is gone and the costs are back at their plain factor
    // of 1.
    EXPECT_FLOAT_EQ(cost.Value(), 1);
}

TEST_F(EffectRunnerTest, AGiftNodeWithoutItsAssetIsReportedNotFollowed) {
    Game::PersistenceManager::Instance()->SetGameMode(Game::VelmoraGameMode::Regular);
    for (const auto& [kind, field] : {std::pair("AddBuffEffect", "buff"), std::pair("GiveCurrencyEffect", "currency"),
                                      std::pair("GiveItemEffect", "item")}) {
        // The error names the node by its place in the graph and the field it lacks. It is
        // announced before the effect is built, since loading the asset may already report it.
        ExpectError(fmt::format("nodes/gift: the field \"{}\" is required", field));
        EffectRunner runner;
        // Doubled braces are how fmt writes a single one, so the only placeholder is the node
        // type. The kind in the name gives each pass an asset of its own.
        EffectAsset& effect = Effect(std::string("bare-") + kind, fmt::format(R"({{"base": {{"type": "EffectBaseNode",
            "effects": ["gift"]}}, "gift": {{"type": "{}"}}}})",
                                                                              kind));
        // The missing asset stops the activation with an exception, so the node never gets to use
        // an empty reference.
        EXPECT_THROW(runner.Activate(effect), MissingObjectError) << kind;
    }
}

TEST_F(EffectRunnerTest, PlayerResultsShieldRestoreAndPassOnTriggersAndABuffAndASpawnLastWhileApplied) {
    AddFile("templates/effect-test-spark.json", R"({"name": "Spark"})");
    AddAsset<Common::StatBuffAsset>("effect-test/haste", R"({"type": "StatBuffAsset",
        "statId": "DashSpeedModifier", "modifier": {"mode": "Add", "value": 0.5}})");
    EffectRunner runner;
    // One trigger sets off a chain: guard-now runs shield, energy and echo, and echo fires
    // "echoed", which spark listens for. The buff hangs directly on the base node, so it is there
    // from the activation on and needs no trigger.
    EffectAsset& effect = Effect("guard", R"({"base": {"type": "EffectBaseNode", "effects": ["on", "haste", "spark"]},
        "on": {"type": "TriggerViaIDTrigger", "id": "guard-now", "triggerResult": ["shield", "energy", "echo"]},
        "shield": {"type": "GiveInvulnerabilityTrigger", "duration": 0.5, "idTrigger": "guarded"},
        "energy": {"type": "RecoverPlayerEnergyTrigger", "amount": 2},
        "echo": {"type": "FireIdTriggerResult", "trigger": "echoed"},
        "haste": {"type": "AddBuffEffect", "buff": "effect-test/haste"},
        "spark": {"type": "SpawnOnTrigger", "activeTrigger": "echoed", "spawnPivotKey": "throw",
                  "spawnedObject": "templates/effect-test-spark", "followPlayer": true}})");
    Game::PlayerBody& body = *Player()->Body();
    int guarded = 0;
    // Listens for the trigger that the shield fires by itself, to show that it does so once.
    body.idTrigger->Register("guarded", Common::IdTriggerContext::Action(owner, [&] { ++guarded; }));
    runner.Activate(effect);
    auto& haste = *Content::Load<Common::BuffAsset>("effect-test/haste");
    EXPECT_NE(body.buffs->Find(haste), nullptr);

    // Spending 3 first leaves room for the 2 that come back, so the gain is not cut off at the
    // maximum.
    body.energy->TrySpend(3);
    const float spent = body.energy->Current();
    Fire("guard-now");
    EXPECT_TRUE(body.health->IsTimedInvulnerable());
    EXPECT_EQ(guarded, 1);
    EXPECT_FLOAT_EQ(body.energy->Current(), spent + 2);
    const Ref<SceneObject> spark = Scenes::Find("Spark");
    ASSERT_TRUE(spark) << "the echoed trigger spawned it";
    EXPECT_EQ(spark->Position(), body.GetPivot("throw")->Position());
    // The shield lasts 0.5 seconds, and 0.6 is just past its end.
    Advance(0.6);
    EXPECT_FALSE(body.health->IsTimedInvulnerable());

    runner.Deactivate(effect);
    EXPECT_EQ(body.buffs->Find(haste), nullptr);
    // Fires the second link of the chain directly, so the check concerns the spawning node itself
    // and not the trigger in front of it.
    Fire("echoed");
    Step();
    int sparks = 0;
    // The first spark stays in the scene after the effect is taken off, so 1 means that no second
    // one was added. Each comparison adds 0 or 1 to the sum.
    for (const Ref<SceneObject>& root : Scenes::Roots())
        sparks += root->Name() == "Spark";
    EXPECT_EQ(sparks, 1) << "no longer listening";
}

TEST_F(EffectRunnerTest, ACounterTriggerWithoutRequiredTagsFiresForUnitsWithoutAnEnemy) {
    EffectAsset& effect = Effect("on-counter", R"({"base": {"type": "EffectBaseNode", "effects": ["counter"]},
        "counter": {"type": "TriggerOnCounter"}})");
    // No runner is needed, since Passes() can be asked directly. Neither context names an enemy,
    // so the checks differ only in the partial flag and the required tags.
    auto& counter = *dynamic_cast<Game::TriggerOnCounter*>(effect.FindNode("counter"));
    const auto full = Game::CounterContext::Common(false);
    const auto partial = Game::CounterContext::Partial();
    EXPECT_TRUE(counter.Passes(*full)) << "a hazard or a projectile has no enemy";
    // Refusing partial counters is the node's default, because the JSON does not set
    // requireNotPartial.
    EXPECT_FALSE(counter.Passes(*partial));
    counter.requireNotPartial = false;
    EXPECT_TRUE(counter.Passes(*partial));
    // The full counter that passed above is now refused: a required stance tag can be met only by
    // an enemy, and there is none.
    counter.requiredStanceTags = {"heavy"};
    EXPECT_FALSE(counter.Passes(*full)) << "tags need an enemy";
}

} // namespace
} // namespace Velmora
