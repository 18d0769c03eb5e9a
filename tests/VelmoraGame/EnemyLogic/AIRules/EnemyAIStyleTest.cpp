/*
 * Tests how an enemy's AI rules are read: which action style a stance ends up with, and what
 * single condition nodes say about ranks and areas. Rules are shared assets, while the enemy's AI
 * context and the stance supply whatever differs from one enemy or stance to the next. A test
 * enters a stance made from a few JSON fields, refreshes its style selector or reads a node
 * through the context, and compares the result.
 */
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIStyleSelector.h"

#include "Common/AI/ActionQueues/ActionQueueActor.h"
#include "Common/AI/ActionQueues/SetupGraph/ActionQueueSetup.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Common/Movement/Flocking/Markers/ArenaArea.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "VelmoraGame/Combat/CombatManager.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIContext.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyActionStyle.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyConditionNodes.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/EnemyLogic/Support/EnemyFixture.h"

#include <fmt/format.h>

namespace Velmora {
namespace {

using namespace Game;

// While the stance is tagged "far", the style "slow" applies, which a stance may replace through the id "pace".
constexpr const char* Rules = R"({"type": "EnemyAIRuleset", "nodes": {
    "base": {"type": "RulesTableBaseNode", "rules": ["far"]},
    "far":  {"type": "RuleNode", "condition": "tag", "results": ["slow"]},
    "tag":  {"type": "HasStanceTag", "tag": "far"},
    "slow": {"type": "ActionStyleResultNode", "actionStyle": "styles/slow", "id": "pace"}}})";

class EnemyAIStyleTest : public EnemyFixture {
protected:
    EnemyAIStyleTest() {
        // The styles are added ahead of the rules and stances that refer to them by path.
        for (const char* name : {"slow", "fast", "calm"})
            AddAsset<EnemyActionStyle>(fmt::format("styles/{}", name), R"({"type": "EnemyActionStyle"})");
        AddAsset<EnemyAIRuleset>("rules/pace", Rules);
        SpawnEnemy(R"({"type": "EnemyStanceAsset"})");
    }
    // Starts a fresh stance that uses the shared rules and has "calm" as its default style. The
    // fields are joined on after a comma, so at least one must be given.
    EnemyStanceInstance& Enter(const std::string& fields) {
        // The counter gives each stance its own path, stances/case-1, then stances/case-2, so a
        // second call does not reuse the asset of the first.
        const std::string path = fmt::format("stances/case-{}", ++stances_);
        Impl().StartStance(*AddAsset<EnemyStanceAsset>(
            path, R"({"type": "EnemyStanceAsset", "aiRuleset": "rules/pace", "defaultActionStyle": "styles/calm", )" +
                      fields + "}"));
        return *Impl().CurrentStance();
    }
    /// The value of a condition node of a rules table, read for this enemy.
    template <class Node>
    auto Read(EnemyAIRuleset& table, const char* node) {
        // The context is lent to the table just for this read and taken back afterwards, since the
        // table is shared and must not go on pointing at this enemy.
        table.SetContext(Impl().AIContext.get());
        // The node must exist in the table. If it is not of the requested kind, the reference cast
        // throws, which fails the test instead of reading a wrong value.
        const auto value = dynamic_cast<Node&>(*table.FindNode(node)).GetValue();
        table.SetContext(nullptr);
        return value;
    }
    std::string Style(EnemyStanceInstance& stance) {
        const EnemyActionStyle* style = stance.StyleSelector().ActionStyle();
        return style ? style->Name() : "none";
    }

private:
    int stances_ = 0;
};

TEST_F(EnemyAIStyleTest, WithoutARuleTheStanceKeepsItsDefaultStyle) {
    EnemyStanceInstance& stance = Enter(R"("_tags": [])");
    // Without the "far" tag the only rule does not hold. Refresh then returns false and leaves the
    // default in place.
    EXPECT_FALSE(stance.StyleSelector().Refresh());
    EXPECT_EQ(Style(stance), "calm");
    EXPECT_FALSE(stance.WaitsForTurn());
}

TEST_F(EnemyAIStyleTest, TwoStancesOnOneTableGiveItsRuleTheirOwnStyleOnEveryRead) {
    EnemyStanceInstance& plain = Enter(R"("_tags": ["far"])");
    EXPECT_TRUE(plain.StyleSelector().Refresh());
    EXPECT_EQ(Style(plain), "slow");
    EXPECT_EQ(Logged("Started Action Style slow"), 1);

    // The override is keyed by the result node's id, "pace", not by the style it replaces. Both
    // stances use the same table, so the replacement must stay with this stance.
    EnemyStanceInstance& replaced = Enter(R"("_tags": ["far"], "actionStyleOverrides": {"pace": "styles/fast"})");
    // Checked before the new stance is refreshed: leaving the old stance is enough to stop its
    // style.
    EXPECT_EQ(Logged("Stopped Action Style slow"), 1);
    replaced.StyleSelector().Refresh();
    // Several reads, so that an override which held only for the first one would be caught.
    for (int read = 0; read < 3; ++read)
        EXPECT_EQ(Style(replaced), "fast");
}

TEST_F(EnemyAIStyleTest, RankNodesReadTheFightAtEvaluation) {
    Enter(R"("priorityRank": 3)");
    auto* table = AddAsset<EnemyAIRuleset>("rules/ranks", R"({"type": "EnemyAIRuleset", "nodes": {
        "mine": {"type": "EnemyRankNode", "value": "MyRank"},
        "max":  {"type": "EnemyRankNode", "value": "MaxActiveRank"}}})");
    const auto value = [&](const char* node) { return Read<Common::FloatNodeBase>(*table, node); };
    EXPECT_FLOAT_EQ(value("mine"), 3);
    // The highest rank counts enemies in combat alone. This enemy has rank 3 but has not joined,
    // so the value is 0 until it is added and falls back to 0 once it is removed.
    EXPECT_FLOAT_EQ(value("max"), 0);
    CombatManager::Instance()->AddToCombat(enemy);
    EXPECT_FLOAT_EQ(value("max"), 3);
    CombatManager::Instance()->RemoveFromCombat(enemy);
    EXPECT_FLOAT_EQ(value("max"), 0);
}

TEST_F(EnemyAIStyleTest, AQueueJudgesAnEnemyByItsAIContext) {
    Enter(R"("priorityRank": 4)");
    auto* setup = AddAsset<Common::ActionQueueSetup>("ai/ranked-queue", R"({"type": "ActionQueueSetup", "nodes": {
        "setup": {"type": "ActionQueueSetupNode", "contextGetter": "enemy", "scoreFunction": "rank"},
        "enemy": {"type": "EnemyContextGetter"},
        "rank":  {"type": "EnemyRankNode", "value": "MyRank"}}})");
    // The getter must hand over the enemy's own context object, not an equal copy, as the pointers
    // are compared.
    const std::shared_ptr<Object> context = setup->GetContextFor(*Impl().ActionQueueActor);
    EXPECT_EQ(context, std::shared_ptr<Object>(Impl().AIContext));
    // The score comes from the context passed in: the rank node reads the stance's priorityRank of
    // 4 through it.
    EXPECT_FLOAT_EQ(setup->GetScore(context.get()), 4);
}

TEST_F(EnemyAIStyleTest, AreaChecksReadTheAreasTheSeekerStandsIn) {
    // Each box is 2 wide around its centre, so the desired area covers x from 3 to 5 and the
    // avoided one x from 9 to 11. At 7, the feet with their radius of 0.2 touch neither.
    Spawn(R"({"name": "Arena", "components": {"MovementArena": {}}, "children": [
        {"name": "Desired", "position": [4, 0], "components": {"ArenaArea": {"type": "DesiredArea"},
            "BoxCollider2D": {"size": [2, 2], "isTrigger": true}}},
        {"name": "Avoid", "position": [10, 0], "components": {"ArenaArea": {"type": "AvoidArea"},
            "BoxCollider2D": {"size": [2, 2], "isTrigger": true}}}]})");
    // The checker hangs below the enemy and so moves along with it. It still has to be handed to
    // the seeker, which the area nodes read.
    const Ref<SceneObject> feet = Spawn(R"({"name": "Feet", "components": {"ArenaAreaChecker": {},
        "CircleCollider2D": {"radius": 0.2, "isTrigger": true}}})",
                                        enemy->GetObject());
    Impl().Body().seeker->arenaAreaChecker = feet->GetComponent<Common::ArenaAreaChecker>();
    auto* table = AddAsset<EnemyAIRuleset>("rules/areas", R"({"type": "EnemyAIRuleset", "nodes": {
        "desired":   {"type": "AreaTagCheck", "check": "DesiredArea"},
        "undesired": {"type": "AreaTagCheck", "check": "UndesiredArea"}}})");
    const auto holds = [&](const char* node) { return Read<Common::BooleanNode>(*table, node); };
    struct Case {
        float x;
        bool desired;
        bool undesired;
    };
    for (const Case& c : {Case{4, true, false}, Case{10, false, true}, Case{7, false, false}}) {
        // The object and its navigation agent are moved together so that the two agree on where
        // the enemy is. The frames after that let the colliders report which areas were entered
        // and left.
        enemy->GetObject().SetPosition(Vec2(c.x, 0));
        Impl().Body().agent->Warp(Vec2(c.x, 0));
        Step(2);
        EXPECT_EQ(holds("desired"), c.desired) << c.x;
        // Undesired means standing in an avoided area. Being outside the desired one is not
        // enough, as the case at 7 shows with both checks false.
        EXPECT_EQ(holds("undesired"), c.undesired) << c.x;
    }
}

} // namespace
} // namespace Velmora
