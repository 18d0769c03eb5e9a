#include "Common/AI/ActionQueues/ActionQueueActor.h"
#include "Engine/Content/Content.h"
#include "Engine/Content/Json.h"
#include "VelmoraGame/Combat/CombatManager.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Hitboxes/HitboxContainer.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyChainBall.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatActionState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDefeatedState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDisabledState.h"

#include "AttackStepTest.h"

#include <algorithm>

namespace Velmora::Game {
namespace {

/// A protected counter only interrupts the attack, with no stagger after it.
enum class Interruption { Counter, ProtectedCounter, Stagger, Defeat, SceneChange };

std::string NameOf(Interruption interruption) {
    switch (interruption) {
    case Interruption::Counter:
        return "Counter";
    case Interruption::ProtectedCounter:
        return "ProtectedCounter";
    case Interruption::Stagger:
        return "Stagger";
    case Interruption::Defeat:
        return "Defeat";
    case Interruption::SceneChange:
        return "SceneChange";
    }
    return "?";
}

/// An attack that runs every kind of step and most components, on the swordsman's clips.
constexpr const char* EveryStepAttack = R"({"type": "EnemyAttackGraph", "nodes": {
    "start": {"type": "AttackAssetStartingNode", "first": ["hit"], "range": 3,
              "animationsRef": "anims/enemies/swordsman"},
    "hit": {"type": "HitActionNodeBase", "steps": ["prep.attack"], "properties": ["noShove"]},
    "noShove": {"type": "ShoveDisablePropertyNode"},
    "prep": {"type": "PrepHitStepNode", "animation": {"animation": "lunge-windup"}, "isHeavy": true,
             "basicParameters": {"minDuration": 0.6}, "nextStep": ["walk.attack"], "stepComponents": ["tell", "armour"]},
    "tell": {"type": "OnDemandPrepComponentNode", "parameters": {"trigger": "tell", "prepDuration": 0.3}},
    "armour": {"type": "StaggerArmorBuffStepComponentNode"},
    "walk": {"type": "EmptyHitStepNode", "animationEnabled": false, "basicParameters": {"minDuration": 0.3},
             "stepComponents": ["walkTo", "turnWalk", "hold"], "nextStep": ["swing.attack"]},
    "walkTo": {"type": "WalkToPlayerComponentNode"},
    "turnWalk": {"type": "TurnWalkAnimationComponentNode",
                 "parameters": {"walkAnimation": "walk", "turnAnimation": "lunge-windup", "playTurnAtStart": true}},
    "hold": {"type": "StepDurationManipulationNode", "mode": "HoldAndInterrupt", "duration": 0.6},
    "swing": {"type": "SwingHitStepNode", "animation": {"animation": "lunge-strike", "waitForAnimation": true},
              "dash": {"distance": 1, "speed": 6}, "nextStep": ["blink.attack"],
              "stepComponents": ["strike", "stopOnHit"]},
    "strike": {"type": "FireIdTriggerStepComponentNode", "parameters": {"fireTime": 0.5, "id": "strike"}},
    "stopOnHit": {"type": "FinishStepOnHitNode"},
    "blink": {"type": "EmptyHitStepNode", "animationEnabled": false, "basicParameters": {"minDuration": 0.4},
              "stepComponents": ["instant", "warp", "prepTell"], "nextStep": ["recover.attack"]},
    "instant": {"type": "InstantDashStepComponentNode",
                "parameters": {"dashTime": 0.3, "minDistance": 0.5, "maxDistance": 1}},
    "warp": {"type": "WarpToPlayerComponentNode", "parameters": {"dashTime": 0.7, "distance": 1.5, "reEnableAgent": true}},
    "prepTell": {"type": "PrepEffectsStepComponentNode", "start": 0.5},
    "recover": {"type": "RecoverHitStepNode", "animationEnabled": true,
                "animation": {"animation": "lunge-recover", "waitForAnimation": true}, "stepComponents": ["keep"]},
    "keep": {"type": "DynamicDashComponentNode", "parameters": {"targetDistance": 2, "speed": 6}}}})";

/// An authored attack and the enemy that runs it.
struct AttackCase {
    std::string graph;
    std::string enemyObject;
};

/// The string at `key` of a JSON object, or empty.
std::string StringAt(const Json* json, std::string_view key) {
    const Json* value = json && json->IsObject() ? json->Find(key) : nullptr;
    return value && value->IsString() ? value->AsString() : std::string();
}

/// The animation setup of an object's animation player, looked up through the templates it is made from.
std::string SetupOf(const Json* object) {
    for (int depth = 0; object && object->IsObject() && depth < 8; ++depth) {
        if (const Json* components = object->Find("components"); components && components->IsObject())
            if (std::string setup = StringAt(components->Find("CallbackAnimationPlayer"), "setup"); !setup.empty())
                return setup;
        const std::string parent = StringAt(object, "template");
        object = parent.empty() ? nullptr : Content::ReadDocument(parent + ".json");
    }
    return {};
}

/// The animation setup that a graph's start node names.
std::string AnimationsOf(const Json& graph) {
    if (const Json* nodes = graph.Find("nodes"); nodes && nodes->IsObject())
        for (const auto& [name, node] : nodes->AsObject())
            if (StringAt(&node, "type") == "AttackAssetStartingNode")
                return StringAt(&node, "animationsRef");
    return {};
}

} // namespace

/// Interrupts every attack that the content holds, and one of its own, at every frame of its run, and looks for
/// what an interrupted attack must not leave behind.
class AttackInterruptionTest : public AttackStepTest, public testing::WithParamInterface<Interruption> {
protected:
    /// Attacks run at this frame rate: every one of their frames is interrupted once.
    static constexpr double AttackFrameSeconds = 1.0 / 30;
    static constexpr int CounterKeyframeFrames = 6;
    /// How long an interrupted enemy is watched.
    static constexpr double SettleSeconds = 3;

    void SetUp() override {
        AttackStepTest::SetUp();
        AddAsset<EnemyAttackGraph>("test/steps/every-step", EveryStepAttack);
    }

    /// Every attack graph of the content, the test's own among them, each on the first enemy template of the same
    /// clips (the bare enemy with those clips when there is none).
    static std::vector<AttackCase> Attacks() {
        std::vector<std::pair<std::string, std::string>> templates; // animation setup, template path
        std::vector<AttackCase> attacks;
        for (const std::string& file : Content::ListFiles("")) {
            if (!file.ends_with(".json"))
                continue;
            const Json* document = Content::ReadDocument(file);
            const std::string path = file.substr(0, file.size() - 5);
            const Json* components = document && document->IsObject() ? document->Find("components") : nullptr;
            if (components && components->IsObject() && components->Find("Enemy"))
                templates.emplace_back(SetupOf(document), path);
            if (StringAt(document, "type") == "EnemyAttackGraph")
                attacks.push_back({path, AnimationsOf(*document)});
        }
        for (AttackCase& attack : attacks) {
            const std::string animations = attack.enemyObject;
            const auto match = std::ranges::find(templates, animations, &std::pair<std::string, std::string>::first);
            attack.enemyObject = match != templates.end() && !animations.empty()
                                     ? fmt::format(R"({{"name": "Enemy", "template": "{}"}})", match->second)
                                     : FixtureEnemy(animations.empty() ? "anims/enemies/swordsman" : animations);
        }
        return attacks;
    }

    /// Starts the attack in a granted turn, as the enemy's combat idle does.
    void StartAttack(const AttackCase& attack) {
        BuildScene(attack.enemyObject);
        TakeTurn();
        observers = Clock::Shared().ObserverCount();
        const auto* graph = Content::Load<EnemyAttackGraph>(attack.graph);
        tree = graph->GenerateBehaviourTree(User());
        steps.clear();
        Collect(*tree);
        attackState = std::make_shared<EnemyCombatActionState>(tree, true, true);
        User().CurrentState()->ExitTo(attackState);
    }
    void TakeTurn() {
        User().CurrentState()->ExitTo(std::make_shared<EnemyDisabledState>());
        Common::ActionQueueActor& actor = *User().ActionQueueActor;
        actor.SetActionQueue(CombatManager::Instance()->GetQueue());
        actor.RequestAction();
        for (int frame = 0; frame < 600 && !actor.IsMyTurnToAttack(); ++frame)
            Step();
        ASSERT_TRUE(actor.IsMyTurnToAttack());
    }
    void Collect(const Node& node) {
        if (const auto* task = dynamic_cast<const HitActionStepBTNode*>(&node))
            steps.push_back(std::static_pointer_cast<HitActionStepBTNode>(
                std::const_pointer_cast<SharedObject>(task->shared_from_this())));
        if (const auto* container = dynamic_cast<const Container*>(&node))
            for (const auto& child : container->Children())
                Collect(*child);
    }
    /// Still in the state that runs this attack.
    bool Attacking() { return enemy && User().CurrentState() == attackState; }
    void StepAttackFrame(int frames = 1) { Step(frames, AttackFrameSeconds); }

    /// Frames of an uninterrupted run of the attack.
    int MeasureFrames(const AttackCase& attack) {
        StartAttack(attack);
        int frames = 0;
        while (Attacking() && frames < 30 * 20) {
            StepAttackFrame();
            ++frames;
        }
        return frames;
    }

    void Interrupt(Interruption interruption) {
        switch (interruption) {
        case Interruption::ProtectedCounter:
            Board().Set(AttackKeys::HasCounterProtection, true);
            [[fallthrough]];
        case Interruption::Counter:
            // The player's counter lands at its keyframe, a little after the touch.
            if (const auto context = User().OnCounteredBy(*player, false)) {
                StepAttackFrame(CounterKeyframeFrames);
                context->FinishCounter();
            }
            break;
        case Interruption::Stagger:
            User().TryStagger(99, 0.5f);
            break;
        case Interruption::Defeat:
            User().Defeat();
            break;
        case Interruption::SceneChange:
            LoadScene();
            break;
        }
    }

    /// What an interrupted attack must not leave behind.
    void ExpectNothingLeft(Interruption interruption, const std::string& where) {
        SCOPED_TRACE(where);
        for (const auto& step : steps) {
            EXPECT_FALSE(step->IsRunning()) << step->Name();
            EXPECT_FALSE(step->ObservesClock()) << step->Name();
            if (step->StepComponents().empty() || step->Duration() == 0)
                continue;
            for (const auto& component : step->StepComponents())
                EXPECT_FALSE(component->IsAlive()) << step->Name() << " keeps " << component->TypeName();
        }
        EXPECT_FALSE(tree->IsRunning());
        if (interruption == Interruption::SceneChange) {
            EXPECT_FALSE(enemy);
            EXPECT_EQ(Clock::Shared().ObserverCount(), observers);
            return;
        }
        ASSERT_TRUE(enemy);
        EXPECT_FALSE(Attacking()) << User().CurrentStateDebugName();
        EXPECT_FALSE(User().ActionQueueActor->IsActing());
        EXPECT_FALSE(Board().Get<bool>(AttackKeys::IsRunningAttack));
        // A ball that is out is pulled back and gone before the enemy moves on.
        EXPECT_FALSE(User().ActiveBall());
        EXPECT_TRUE(Scenes::FindAll<EnemyChainBall>().empty()) << "a chain ball is left";
        if (const Ref<HitboxContainer>& volumes = Body().hitboxContainer) {
            for (const Ref<CounterableHitbox>& volume : volumes->AllHitboxes()) {
                // One left on would be live from the start of the next attack, before its swing.
                EXPECT_FALSE(volume && !volume->isStunHitbox && volume->IsActiveAndEnabled())
                    << volume->GetObject().Path() << " is left on";
            }
        }
        // A counter that takes the last stance health defeats the enemy too, and a defeated enemy runs off.
        if (interruption != Interruption::Defeat && !User().WasDefeated()) {
            EXPECT_TRUE(Body().agent->IsEnabled());
            EXPECT_NE(Seeker().CurrentStateName(), "StoppedState");
        }
    }

    int observers = 0;
    std::shared_ptr<EnemyState> attackState;
    std::shared_ptr<Root> tree;
    std::vector<std::shared_ptr<HitActionStepBTNode>> steps;
};

TEST_P(AttackInterruptionTest, NoAttackLeavesAVolumeATurnAStuckEnemyOrACallbackBehind) {
    const Interruption interruption = GetParam();
    for (const AttackCase& attack : Attacks()) {
        const int frames = MeasureFrames(attack);
        ASSERT_LT(frames, 30 * 20) << attack.graph << " never ends";
        // An uninterrupted run goes through steps; those of the shove versions and of the alternatives that a
        // layer did not choose never run.
        const auto ran = [](const auto& step) {
            return !step->StepComponents().empty() && !step->StepComponents().front()->IsAlive();
        };
        ASSERT_TRUE(std::ranges::any_of(steps, ran)) << attack.graph << ": no step ran";
        for (int frame = 0; frame <= frames; ++frame) {
            StartAttack(attack);
            StepAttackFrame(frame);
            Interrupt(interruption);
            Step(static_cast<int>(SettleSeconds / AttackFrameSeconds), AttackFrameSeconds);
            ExpectNothingLeft(interruption, fmt::format("{} at frame {} of {}", attack.graph, frame, frames));
            if (HasFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, AttackInterruptionTest,
                         testing::Values(Interruption::Counter, Interruption::ProtectedCounter, Interruption::Stagger,
                                         Interruption::Defeat, Interruption::SceneChange),
                         [](const testing::TestParamInfo<Interruption>& info) { return NameOf(info.param); });

} // namespace Velmora::Game
