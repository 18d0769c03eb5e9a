/*
 * Builds toggles and triggers from JSON, fires them, and checks the effect on objects, components,
 * events, logs and time. ActionHolder carries actions that are not components: the "type" key
 * picks the concrete class, and tests cast the interface pointer back when they need its members.
 * Handlers are subscribed before the action that should raise them, as a later subscriber would
 * miss it. Timed tests move the clock with Step and Advance and check shortly before and after the
 * expected moment.
 */
#include "Support/GameTest.h"

#include "Common/Debugging/ConsoleLogTrigger.h"
#include "Common/TimeManipulation/TimeManipulationController.h"
#include "Common/Utils/Actions.h"
#include "Common/Utils/Toggles.h"
#include "Common/Utils/TriggerComponents.h"
#include "Common/Utils/Triggers.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selection.h"

#include <fmt/format.h>

namespace Velmora {

using namespace Common;

/// Holds one authored action, as the components that keep lists of them do.
class ActionHolder : public MonoBehaviour {
public:
    // Held through the interface, so any registered toggle type can be authored here. Reaching
    // members of the concrete class takes a dynamic_cast.
    std::shared_ptr<IToggle> toggle;
    std::shared_ptr<ITrigger> trigger;
};

/// Counts its checks and answers what it is told.
class CountedCheck : public Object, public IConditionCheck {
public:
    bool answer = false;
    // Mutable because Perform is const in the interface, yet has to count.
    mutable int performed = 0;
    bool Perform() const override {
        ++performed;
        return answer;
    }
};

/// Notes each state it is given.
class NotedToggle : public RilletTools::MonoToggle {
public:
    std::vector<bool> states;

private:
    void Refresh(bool value) override { states.push_back(value); }
};

class NotedAction : public Object, public IToggle {
public:
    // Borrowed, not owned: point it at a vector before the first SetOn, and keep that vector alive
    // as long as the action is used. Several actions may share one vector.
    std::vector<bool>* into = nullptr;
    void SetOn(bool value) override { into->push_back(value); }
};

/// Counts its runs and calls back at once.
class CountedCallbackTrigger : public Object, public ICallbackTrigger {
public:
    int fired = 0;
    // Calls back before it returns, so a test can read the count without stepping a frame.
    void Fire(Callback<> callback) override {
        ++fired;
        callback();
    }
};

/// Names whatever object it is pointed at when fired.
class PointedSource : public Object, public ISceneObjectSource {
public:
    // May be left empty, and may change between two fires, as Target returns whatever it holds at
    // that moment.
    Ref<SceneObject> pointed;
    Ref<SceneObject> Target() const override { return pointed; }
};

// Registration makes the names usable as a "type" in JSON. No fields are described, so pointed can
// only be set from code.
VELMORA_TYPE(CountedCallbackTrigger) {}
VELMORA_TYPE(PointedSource) {}

VELMORA_TYPE(ActionHolder, MonoBehaviour) {
    type.Field("toggle", &ActionHolder::toggle);
    type.Field("trigger", &ActionHolder::trigger);
}
VELMORA_TYPE(CountedCheck) {
    type.Field("answer", &CountedCheck::answer);
}
VELMORA_TYPE(NotedToggle, RilletTools::MonoToggle) {}

using TogglesAndTriggersTest = GameTest;

TEST_F(TogglesAndTriggersTest, ObjectAndComponentTogglesSwitchTheirTargetsUnlessInverted) {
    struct Case {
        const char* kind;
        bool invert;
        bool on;
        bool expected;
    };
    // In these rows expected is on, flipped when invert is set: inverted and on gives off,
    // inverted and off gives on.
    for (const Case& test : std::vector<Case>{{"SceneObjectToggle", false, true, true},
                                              {"SceneObjectToggle", false, false, false},
                                              {"SceneObjectToggle", true, true, false},
                                              {"SceneObjectToggle", true, false, true},
                                              {"ComponentToggle", false, true, true},
                                              {"ComponentToggle", true, true, false},
                                              {"ComponentToggle", true, false, true}}) {
        const bool objects = std::string_view(test.kind) == "SceneObjectToggle";
        // The doubled braces come out of fmt::format as single ones. Lamp starts in the opposite
        // of the expected state, so a toggle that did nothing would fail the row. A component
        // target is written as object path, colon, component name.
        const Ref<SceneObject> root = Spawn(fmt::format(
            R"({{"components": {{"ActionHolder": {{"toggle": {{"type": "{}", "invert": {}, "targets": ["{}"]}}}}}},
                "children": [{{"name": "Lamp", "active": {}, "components": {{"OnUpdateTrigger": {{"enabled": {}}}}}}}]}})",
            test.kind, test.invert, objects ? "Lamp" : "Lamp:OnUpdateTrigger", !test.expected, !test.expected));
        root->GetComponent<ActionHolder>()->toggle->SetOn(test.on);
        const Ref<SceneObject> lamp = root->Find("Lamp");
        // Both reads take the target's own flag. In a ComponentToggle row that expects true, Lamp
        // itself stays inactive while its component becomes enabled.
        const bool state = objects ? lamp->ActiveSelf() : lamp->GetComponent<OnUpdateTrigger>()->IsEnabled();
        EXPECT_EQ(state, test.expected) << test.kind << " invert " << test.invert << " on " << test.on;
    }
}

TEST_F(TogglesAndTriggersTest, ToggleByConditionsChecksOnceAndSwitchesEveryToggleInOrder) {
    for (bool answer : {true, false}) {
        const Ref<ActionHolder> holder = Spawn<ActionHolder>(fmt::format(R"({{"components": {{"ActionHolder": {{
            "trigger": {{"type": "ToggleByConditionsTrigger", "conditionCheck": {{"type": "CountedCheck", "answer": {}}}}}}}}}}})",
                                                                         answer));
        auto& trigger = dynamic_cast<ToggleByConditionsTrigger&>(*holder->trigger);
        const auto& check = dynamic_cast<const CountedCheck&>(*trigger.conditionCheck);
        // No toggles are listed yet, and still the condition is performed once.
        trigger.Fire();
        EXPECT_EQ(check.performed, 1) << "an empty list still checks";

        std::vector<bool> seen;
        for (int i = 0; i < 2; ++i) {
            auto noted = std::make_shared<NotedAction>();
            noted->into = &seen;
            trigger.toggles.push_back(noted);
        }
        // Two toggles now share one check: the count goes from 1 to 2, not to 3, and both get the
        // same answer.
        trigger.Fire();
        EXPECT_EQ(check.performed, 2);
        EXPECT_EQ(seen, std::vector<bool>(2, answer));
    }
}

TEST_F(TogglesAndTriggersTest, EventTogglesAndTriggersRaiseTheirEvents) {
    const Ref<ActionHolder> holder = Spawn<ActionHolder>(R"({"components": {"ActionHolder": {
        "toggle": {"type": "EngineEventToggle"}, "trigger": {"type": "EngineEventTrigger"}}}})");
    std::vector<std::string> raised;
    auto& toggle = dynamic_cast<EngineEventToggle&>(*holder->toggle);
    toggle.OnActive.Subscribe(owner, [&] { raised.push_back("active"); });
    toggle.OnInactive.Subscribe(owner, [&] { raised.push_back("inactive"); });
    dynamic_cast<EngineEventTrigger&>(*holder->trigger).result.Subscribe(owner, [&] { raised.push_back("fired"); });
    // Off comes first, so the record shows that a toggle raises OnInactive even when it was not
    // switched on before.
    toggle.SetOn(false);
    toggle.SetOn(true);
    holder->trigger->Fire();
    EXPECT_EQ(raised, (std::vector<std::string>{"inactive", "active", "fired"}));
}

TEST_F(TogglesAndTriggersTest, EntryTriggersAndTogglesSwitchObjectsColoursAndTheSelection) {
    const Ref<SceneObject> root = Spawn(R"({"components": {"ActionHolder": {
            "trigger": {"type": "ObjectActivationTrigger", "target": "Door", "value": true},
            "toggle": {"type": "GraphicColorToggle", "targets": ["Sign:UiImage"], "upColor": "#FF0000", "downColor": "#0000FF"}}},
        "children": [{"name": "Door", "active": false}, {"name": "Hidden"},
            {"name": "Sign", "components": {"RectTransform": {}, "UiImage": {}}},
            {"name": "Second", "components": {"ActionHolder": {
                "trigger": {"type": "SourcedObjectActivationTrigger", "source": {"type": "PointedSource"}}}}},
            {"name": "Third", "components": {"ActionHolder": {"trigger": {"type": "UISelectionClearTrigger"}}}}]})");
    const Ref<ActionHolder> holder = root->GetComponent<ActionHolder>();
    holder->trigger->Fire();
    EXPECT_TRUE(root->Find("Door")->ActiveSelf());

    const Ref<UiImage> sign = root->Find("Sign")->GetComponent<UiImage>();
    // On takes upColor and off takes downColor. The six-digit colours carry no alpha, which comes
    // out as 1.
    holder->toggle->SetOn(true);
    EXPECT_EQ(sign->color, Color(1, 0, 0, 1));
    holder->toggle->SetOn(false);
    EXPECT_EQ(sign->color, Color(0, 0, 1, 1));

    auto& sourced =
        dynamic_cast<SourcedObjectActivationTrigger&>(*root->Find("Second")->GetComponent<ActionHolder>()->trigger);
    // The source points at nothing yet, so firing must be harmless and leave Hidden active.
    sourced.Fire();
    EXPECT_TRUE(root->Find("Hidden")->ActiveSelf()) << "no target yet: nothing happens";
    dynamic_cast<PointedSource&>(*sourced.source).pointed = root->Find("Hidden");
    // The JSON gives this trigger no value, and by default it deactivates its target. The object
    // was set after loading, so the trigger has to ask its source on each fire.
    sourced.Fire();
    EXPECT_FALSE(root->Find("Hidden")->ActiveSelf()) << "the target is read when fired";

    UI::Select(root->Find("Sign"));
    // Asserted first, since the check after firing would also pass if nothing had been selected.
    ASSERT_TRUE(UI::Selected());
    root->Find("Third")->GetComponent<ActionHolder>()->trigger->Fire();
    EXPECT_FALSE(UI::Selected());
}

TEST_F(TogglesAndTriggersTest, FiredComponentsColourASpriteAndSetAnAnimatorBool) {
    // The controller file has to exist before the lever is spawned, because the Animator refers to
    // it by path. It declares the Bool parameter "pulled" that the trigger sets.
    AddFile("anims/test-lever.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "pulled", "type": "Bool"}], "layers": [{"name": "Base", "states": [{"name": "idle"}]}]})");
    // In the targets "." is the object itself, so ".:Animator" is the Animator beside the trigger.
    const Ref<SceneObject> lever = Spawn(R"({"components": {"SpriteRenderer": {},
        "Animator": {"controller": "anims/test-lever"},
        "ColorTrigger": {"target": ".:SpriteRenderer", "color": "#00FF00"},
        "AnimatorSetBoolTrigger": {"target": ".:Animator", "id": "pulled", "value": true}}})");
    lever->GetComponent<ColorTrigger>()->Fire();
    lever->GetComponent<AnimatorSetBoolTrigger>()->Fire();
    EXPECT_EQ(lever->GetComponent<SpriteRenderer>()->color, Color(0, 1, 0, 1));
    EXPECT_TRUE(lever->GetComponent<Animator>()->GetBool("pulled"));
}

TEST_F(TogglesAndTriggersTest, ACallbackTriggerWrappedAsAPlainOneRunsWithoutACallback) {
    const Ref<ActionHolder> holder = Spawn<ActionHolder>(R"({"components": {"ActionHolder": {
        "trigger": {"type": "CallbackTriggerTriggerWrapper", "trigger": {"type": "CountedCallbackTrigger"}}}}})");
    // Fired through ITrigger, which takes no callback. The wrapper supplies what the inner
    // trigger's Fire needs, and two fires reach it as two.
    holder->trigger->Fire();
    holder->trigger->Fire();
    EXPECT_EQ(
        dynamic_cast<CountedCallbackTrigger&>(*dynamic_cast<CallbackTriggerTriggerWrapper&>(*holder->trigger).trigger)
            .fired,
        2);
}

TEST_F(TogglesAndTriggersTest, DelayedTriggerRaisesAtOnceForNoDelayAndOncePerFireAfterADelay) {
    const Ref<DelayedTrigger> now = Spawn<DelayedTrigger>(R"({"components": {"DelayedTrigger": {}}})");
    const Ref<DelayedTrigger> later =
        Spawn<DelayedTrigger>(R"({"components": {"DelayedTrigger": {"delaySeconds": 0.5}}})");
    const Ref<DelayedTrigger> nextFrame =
        Spawn<DelayedTrigger>(R"({"components": {"DelayedTrigger": {"delayMode": "OneFrame", "fireAtStart": true}}})");
    int nowCount = 0, laterCount = 0, frameCount = 0;
    now->TriggerEvent.Subscribe(owner, [&] { ++nowCount; });
    later->TriggerEvent.Subscribe(owner, [&] { ++laterCount; });
    // Subscribed before the first Step, since fireAtStart sets this trigger off during that frame.
    nextFrame->TriggerEvent.Subscribe(owner, [&] { ++frameCount; });

    now->Fire();
    EXPECT_EQ(nowCount, 1);
    // Two fires start two separate delays. Neither replaces the other, and disabling the component
    // afterwards stops neither.
    later->Fire();
    later->Fire();
    later->SetEnabled(false);
    Step();
    EXPECT_EQ(frameCount, 0) << "started this frame, raised in the next";
    Step();
    EXPECT_EQ(frameCount, 1);
    // Together with the two steps this stays under the 0.5 second delay. The further 0.2 goes past
    // it, and the count jumps from 0 to 2.
    Advance(0.4);
    EXPECT_EQ(laterCount, 0);
    Advance(0.2);
    EXPECT_EQ(laterCount, 2) << "each Fire raises once; disabling cancels nothing";
}

TEST_F(TogglesAndTriggersTest, DelayedTriggerWaitsOutAFreezeOfGameTime) {
    const Ref<DelayedTrigger> later =
        Spawn<DelayedTrigger>(R"({"components": {"DelayedTrigger": {"delaySeconds": 0.5}}})");
    int raised = 0;
    later->TriggerEvent.Subscribe(owner, [&] { ++raised; });
    later->Fire();
    TimeManipulationController::Instance()->AddFreeze();
    // Twice the delay passes while time is frozen. A delay that counted unfrozen time would have
    // raised here.
    Advance(1);
    EXPECT_EQ(raised, 0);
    TimeManipulationController::Instance()->RemoveFreeze();
    // Slightly more than the full 0.5, so the event comes whether or not a frame went by before
    // the freeze.
    Advance(0.6);
    EXPECT_EQ(raised, 1);
}

TEST_F(TogglesAndTriggersTest, TimedTogglerStaysOnUntilAFrameAfterTheLastCountdown) {
    const Ref<SceneObject> root = Spawn(R"({"components": {"TimedToggler": {"targets": ["Light:NotedToggle"]}},
        "children": [{"name": "Light", "components": {"NotedToggle": {}}}]})");
    const Ref<TimedToggler> toggler = root->GetComponent<TimedToggler>();
    const Ref<NotedToggle> light = root->Find("Light")->GetComponent<NotedToggle>();
    Step();
    EXPECT_EQ(light->State(), false);

    // The JSON sets no duration, so the default applies. The checks place its end between 0.95 and
    // 1.05 seconds after the latest ping.
    toggler->Ping();
    Advance(0.6);
    toggler->Ping();
    // This is 1.55 seconds after the first ping but 0.95 after the second, so the light is on only
    // because the second ping restarted the countdown.
    Advance(0.95);
    EXPECT_EQ(light->State(), true) << "the second ping extends the first";
    Advance(0.1);
    EXPECT_EQ(light->State(), false);

    // Switches the targets on at once, with no ping and no frame in between.
    toggler->SetKeepActive(true);
    EXPECT_EQ(light->State(), true);
    toggler->Ping();
    Advance(3);
    EXPECT_EQ(light->State(), true) << "kept on through expired countdowns";
    // Letting go does not switch off at once. The light stays on for another countdown, measured
    // from here, although the ping's own ran out during the 3 seconds.
    toggler->SetKeepActive(false);
    Advance(0.95);
    EXPECT_EQ(light->State(), true);
    Advance(0.1);
    EXPECT_EQ(light->State(), false);
}

TEST_F(TogglesAndTriggersTest, SpawnTriggerCopiesAtItsPoseMirroredLikeItselfAndFollowing) {
    AddFile("templates/spark.json", R"({"name": "Spark", "scale": [2, 1, 1]})");
    const Ref<SceneObject> root = Spawn(R"({"name": "Root", "children": [
        {"name": "Target", "position": [5, 5, 0]},
        {"name": "Spawner", "position": [1, 2, 0], "scale": [-1, 1, 1], "components": {"SpawnTrigger": {
            "template": "templates/spark", "inerhitFlip": true, "followTarget": "../Target", "offset": [0, 1, 0]}}}]})");
    const Ref<SpawnTrigger> spawner = root->Find("Spawner")->GetComponent<SpawnTrigger>();
    // The copy goes to the scene's root at the spawner's position, without the offset. Its scale
    // is the template's, mirrored by the spawner's negative x: 2 becomes -2, while y and z stay 1.
    const Ref<SceneObject> copy = spawner->Fire();
    EXPECT_EQ(copy->Parent(), Ref<SceneObject>());
    EXPECT_EQ(copy->Position(), Vec3(1, 2, 0));
    EXPECT_EQ(copy->LocalScale(), Vec3(-2, 1, 1));
    Step(2);
    // Following adds the offset to the target's position: (5, 5, 0) + (0, 1, 0).
    EXPECT_EQ(copy->Position(), Vec3(5, 6, 0));
}

TEST_F(TogglesAndTriggersTest, OnEnableTriggerRaisesEnableThenDisableInOneFrame) {
    // Spawned inactive so that both handlers are in place before the first enable.
    const Ref<OnEnableTrigger> trigger =
        Spawn<OnEnableTrigger>(R"({"active": false, "components": {"OnEnableTrigger": {"triggerConsoleLog": true}}})");
    std::vector<std::string> raised;
    trigger->result.Subscribe(owner, [&] { raised.push_back("enabled"); });
    trigger->onDisable.Subscribe(owner, [&] { raised.push_back("disabled"); });
    // Both events are raised inside SetActive: no frame is stepped between the two calls, and
    // neither event is lost.
    trigger->GetObject().SetActive(true);
    trigger->GetObject().SetActive(false);
    EXPECT_EQ(raised, (std::vector<std::string>{"enabled", "disabled"}));
    EXPECT_EQ(Logged(": OnEnableTrigger"), 1);
    // The same component logs its disabling under the name OnDisableTrigger.
    EXPECT_EQ(Logged(": OnDisableTrigger"), 1);
}

TEST_F(TogglesAndTriggersTest, LogTriggersNameTheirObject) {
    Spawn<FireLogTrigger>(R"({"name": "Bell", "components": {"FireLogTrigger": {"fireOnStart": true}}})");
    Spawn<ConsoleLogTrigger>(
        R"({"name": "Gong", "components": {"ConsoleLogTrigger": {"fireOnStart": true, "message": "struck"}}})");
    // fireOnStart needs a frame to take effect, so the logs are read after a step.
    Step();
    EXPECT_EQ(Logged("Event Triggered Bell"), 1);
    EXPECT_EQ(Logged("struck"), 1);
    EXPECT_EQ(Logged("Gong"), 1);
}

} // namespace Velmora
