/*
 * Writes small attack graphs as JSON, lets their hit node build a behaviour tree and looks at
 * which step tasks and components came out. Attack adds the graph as an asset and returns its hit
 * node, BuildHit makes the tree, and Steps and KindsOf reduce the tree to names that can be
 * compared. The trees are not run, so what is checked here is settled at build time. `graph` is
 * the one added last, and nodes looked up by name come from there.
 */
#include "VelmoraGame/EnemyLogic/Attacks/AttackStepLibrary/EnemyAttackStepLibraryGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/HitActionNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Basics/BasicComponentNodes.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/AnimationStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/AttackAimStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/BodyStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Flow/FlowStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Movement/DashStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Movement/MovementStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/PrepEffectsStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TriggerStepComponents.h"

#include "AttackStepTest.h"

namespace Velmora::Game {

class HitStepNodesTest : public AttackStepTest {
protected:
    // `nodes` has to contain a HitActionNodeBase named "hit", since the cast result is
    // dereferenced directly. The counter gives each graph its own asset path, as a test may build
    // several.
    const HitActionNodeBase& Attack(const std::string& nodes) {
        graph = AddAsset<EnemyAttackGraph>("test/steps/attack-" + std::to_string(++graphs),
                                           R"({"type": "EnemyAttackGraph", "nodes": {)" + nodes + "}}");
        return *dynamic_cast<HitActionNodeBase*>(graph->FindNode("hit"));
    }
    /// The step tasks of a built hit, in the order they run.
    static std::vector<HitActionStepBTNode*> Steps(const Node& node) {
        std::vector<HitActionStepBTNode*> steps;
        // Visits the node itself first, then its children from first to last at any depth. The
        // pointers belong to the tree, so they hold only as long as the caller keeps it.
        if (auto* task = dynamic_cast<HitActionStepBTNode*>(const_cast<Node*>(&node)))
            steps.push_back(task);
        if (const auto* container = dynamic_cast<const Container*>(&node))
            for (const auto& child : container->Children())
                for (HitActionStepBTNode* found : Steps(*child))
                    steps.push_back(found);
        return steps;
    }
    /// The short type names of a step's components.
    static std::vector<std::string> KindsOf(const HitActionStepBTNode& step) {
        std::vector<std::string> kinds;
        for (const auto& component : step.StepComponents())
            kinds.push_back(component->TypeName());
        return kinds;
    }

    EnemyAttackGraph* graph = nullptr;
    int graphs = 0;
};

using Kinds = std::vector<std::string>;

TEST_F(HitStepNodesTest, AHitBuildsOneTaskPerStepWithItsDefaultsItsComponentsAndItsExtras) {
    // The chain starts at the hit's `steps` and follows `nextStep` from prep to swing to recover.
    // The property node counts steps from 0, so stepIndex 1 adds its armour to the swing, after
    // the swing's own "hold".
    const HitActionNodeBase& hit = Attack(R"(
        "start": {"type": "AttackAssetStartingNode", "first": ["hit"]},
        "hit": {"type": "HitActionNodeBase", "steps": ["prep.attack"], "properties": ["extra"]},
        "extra": {"type": "ExtraStepBehavioursPropertyNodeBase", "stepIndex": 1, "stepComponents": ["armour"]},
        "armour": {"type": "StaggerArmorBuffStepComponentNode"},
        "prep": {"type": "PrepHitStepNode", "animation": {"animation": "lunge-windup"}, "nextStep": ["swing.attack"]},
        "swing": {"type": "SwingHitStepNode", "animation": {"animation": "lunge-strike"},
                  "nextStep": ["recover.attack"], "stepComponents": ["hold"]},
        "hold": {"type": "StepDurationManipulationNode", "duration": 0.7},
        "recover": {"type": "RecoverHitStepNode"})");
    const auto built = hit.BuildHit(User(), false, true);
    const auto steps = Steps(*built);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0]->Name(), "HitActionStepBTNode: prep");
    EXPECT_EQ(KindsOf(*steps[0]), (Kinds{"FirePrepEffectsStepComponent", "AnimationStepComponent",
                                         "AttackAimStepComponent", "DashStepComponent"}));
    EXPECT_EQ(KindsOf(*steps[1]),
              (Kinds{"FireSwingCallbacksStepComponent", "AnimationStepComponent", "DashStepComponent",
                     "StepDurationManipulation", "StatModifierStepComponent"}));
    EXPECT_TRUE(KindsOf(*steps[2]).empty());
    // Components are built fresh for every compilation: they keep per-step state.
    EXPECT_NE(Steps(*hit.BuildHit(User(), false, true))[1]->StepComponents()[0], steps[1]->StepComponents()[0]);
}

TEST_F(HitStepNodesTest, PrepSwitchesChooseItsTellDashAndAim) {
    struct Case {
        std::string fields;
        Kinds kinds;
    };
    // Switching the dash off puts a StandStillStepComponent in its place, while dashReplaced adds
    // neither of the two. Without prep visuals the tell at the front is missing and the other
    // components move up.
    for (const Case& c : {
             Case{R"("prepVisualsEnabled": false, "dashEnabled": false)",
                  {"AnimationStepComponent", "AttackAimStepComponent", "StandStillStepComponent"}},
             Case{R"("dashReplaced": true)",
                  {"FirePrepEffectsStepComponent", "AnimationStepComponent", "AttackAimStepComponent"}},
         }) {
        const HitActionNodeBase& hit = Attack(R"("hit": {"type": "HitActionNodeBase", "steps": ["prep.attack"]},
            "prep": {"type": "PrepHitStepNode", )" +
                                              c.fields + "}");
        // The tree is a temporary that lives until the end of this check; KindsOf copies the
        // names, so nothing points into it afterwards.
        EXPECT_EQ(KindsOf(*Steps(*hit.BuildHit(User(), false, false))[0]), c.kinds) << c.fields;
    }
    const HitActionNodeBase& heavy = Attack(R"("hit": {"type": "HitActionNodeBase", "steps": ["prep.attack"]},
        "prep": {"type": "PrepHitStepNode", "isHeavy": true, "disableCritical": true})");
    const auto built = heavy.BuildHit(User(), false, false);
    // The tell is the first component as long as prep visuals are on. Its parameters take isHeavy
    // as it is and disableCritical inverted, as criticalEnabled.
    const auto tell = std::dynamic_pointer_cast<FirePrepEffectsStepComponent>(Steps(*built)[0]->StepComponents()[0]);
    ASSERT_TRUE(tell);
    EXPECT_TRUE(tell->GetParameters().isHeavy);
    EXPECT_FALSE(tell->GetParameters().criticalEnabled);
}

TEST_F(HitStepNodesTest, APresetStepExpandsIntoTheStepsOfItsLibrary) {
    AddAsset<EnemyAttackStepLibraryGraph>("test/steps/library", R"({"type": "EnemyAttackStepLibraryGraph", "nodes": {
        "combo": {"type": "EnemyAttackPreset", "id": "combo", "steps": ["windup.attack"]},
        "windup": {"type": "PrepHitStepNode", "basicParameters": {"minDuration": 0.6}, "nextStep": ["strike.attack"]},
        "strike": {"type": "SwingHitStepNode"}}})");
    const HitActionNodeBase& hit = Attack(R"(
        "hit": {"type": "HitActionNodeBase", "steps": ["tell.attack"]},
        "tell": {"type": "EmptyHitStepNode", "animationEnabled": false, "nextStep": ["preset.attack"],
                 "stepComponents": ["early"]},
        "early": {"type": "PrepEffectsStepComponentNode", "dynamicDurationRef": ["preset.propertyRef"]},
        "preset": {"type": "PresetActionStepNode", "library": "test/steps/library", "id": "combo"})");
    // The preset is found by its id, and its chain takes the place of the preset node: tell, then
    // windup and strike, three steps in all.
    const auto built = hit.BuildHit(User(), false, false);
    const auto steps = Steps(*built);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1]->Name(), "HitActionStepBTNode: windup");
    EXPECT_EQ(steps[2]->Name(), "HitActionStepBTNode: strike");
    // The tell of the first step runs on through the preset's prep step.
    const auto* early = dynamic_cast<const PrepEffectsStepComponentNode*>(graph->FindNode("early"));
    // The 0.6 is windup's minDuration, reached through the reference to the preset. The node
    // lookup has to stay above the next Attack, which changes `graph`.
    EXPECT_FLOAT_EQ(early->ExtraFixedDuration(), 0.6f);

    const HitActionNodeBase& missing = Attack(R"("hit": {"type": "HitActionNodeBase", "steps": ["preset.attack"]},
        "preset": {"type": "PresetActionStepNode", "library": "test/steps/library", "id": "nothing"})");
    EXPECT_THROW(missing.BuildHit(User(), false, false), MissingKeyError);
}

TEST_F(HitStepNodesTest, AConditionalComponentNodeAddsItsTargetOnlyWhenItsConditionHoldsAtBuildTime) {
    for (const std::string operation : {"And", "OR"}) {
        // With nothing to combine, "And" holds and "OR" does not.
        const HitActionNodeBase& hit = Attack(R"("hit": {"type": "HitActionNodeBase", "steps": ["empty.attack"]},
            "empty": {"type": "EmptyHitStepNode", "animationEnabled": false, "stepComponents": ["maybe"]},
            "maybe": {"type": "ConditionalStepComponentNode", "condition": ["check"], "target": ["armour"]},
            "check": {"type": "LogicConditionNode", "operation": ")" +
                                              operation + R"("},
            "armour": {"type": "StaggerArmorBuffStepComponentNode"})");
        // The step has its animation off and brings no components of its own, so the list holds
        // just what the conditional node let through: the armour's StatModifierStepComponent or
        // nothing.
        const auto built = hit.BuildHit(User(), false, false);
        EXPECT_EQ(KindsOf(*Steps(*built)[0]), operation == "And" ? Kinds{"StatModifierStepComponent"} : Kinds{})
            << operation;
    }
}

} // namespace Velmora::Game
