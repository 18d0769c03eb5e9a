/*
 * Drives triggers and toggles through small probe subclasses that record each hook call, so the
 * tests can compare counts and histories. Most objects are built from JSON, which wakes them at
 * once, while starting waits for the next step. The trigger tests cover each way of being fired:
 * by hand, on start, by a provider or button on a parent, and by a tagged collider. The toggle
 * tests compare the list of refreshed values, which shows both that a change arrived and that a
 * repeated request did not.
 */
#include "Support/GameTest.h"

#include "Engine/Content/Type.h"
#include "Engine/UI/Selectable.h"
#include "RilletTools/Interactables/MonoToggle.h"
#include "RilletTools/Interactables/MonoTrigger.h"

namespace Velmora {

using namespace RilletTools;

// Counts the two hooks. OnAwake is counted as well, so that a test can tell a wake that failed
// before the hook from one that finished.
class ProbeTrigger : public MonoTrigger {
public:
    int triggered = 0;
    int awoken = 0;

private:
    void OnTriggered() override { ++triggered; }
    void OnAwake() override { ++awoken; }
};

// Hands out its event by reference, so a trigger subscribes to the very list that the test invokes
// and counts.
class ProbeProvider : public MonoBehaviour, public ITriggerProvider {
public:
    Event<> stepped;
    Event<>& Trigger() override { return stepped; }
};

// Keeps every refreshed value in order. A final state alone could not show a refresh that should
// not have happened.
class ProbeToggle : public MonoToggle {
public:
    std::vector<bool> refreshes;

private:
    void Refresh(bool value) override { refreshes.push_back(value); }
};

// The JSON in the tests names these types, both as components and in wired calls such as
// "ProbeToggle.Activate", so they have to be registered.
VELMORA_TYPE(ProbeTrigger, MonoTrigger) {}
VELMORA_TYPE(ProbeProvider, MonoBehaviour) {}
VELMORA_TYPE(ProbeToggle, MonoToggle) {}

using MonoTriggerTest = GameTest;

namespace {
/// Listeners still on the list, whether or not their owners live.
int Subscribed(const Event<>& event) {
    int count = 0;
    event.ForEach([&](const Callback<>&) { ++count; });
    return count;
}
} // namespace

TEST_F(MonoTriggerTest, AOneShotTriggerFiresOnceButFireOnStartDoesNotCount) {
    struct Case {
        const char* fields;
        int afterStart;
        int afterTwoFires;
    };
    // With repeatable false, two calls to Fire add one. The firing on start does not use that one
    // up, so the second case goes from 1 to 2. The last case relies on repeatable being true by
    // default: 1 + 2 = 3.
    for (const Case& test : std::vector<Case>{
             {R"({"repeatable": false})", 0, 1},
             {R"({"repeatable": false, "fireOnStart": true})", 1, 2},
             {R"({"fireOnStart": true})", 1, 3},
         }) {
        const Ref<ProbeTrigger> trigger =
            Spawn<ProbeTrigger>(fmt::format(R"({{"components": {{"ProbeTrigger": {}}}}})", test.fields));
        // Spawned objects have woken but not started, so fireOnStart shows only after a step.
        Step();
        EXPECT_EQ(trigger->triggered, test.afterStart) << test.fields;
        trigger->Fire();
        trigger->Fire();
        EXPECT_EQ(trigger->triggered, test.afterTwoFires) << test.fields;
    }
}

TEST_F(MonoTriggerTest, AProviderAboveFiresTheTriggerUntilTheTriggerIsDestroyed) {
    const Ref<SceneObject> top = Spawn(R"({"components": {"ProbeProvider": {}}, "children": [
        {"name": "Trigger", "components": {"ProbeTrigger": {"AutoTriggerBy": "TriggerProvider"}}}]})");
    const Ref<ProbeProvider> provider = top->GetComponent<ProbeProvider>();
    const Ref<ProbeTrigger> trigger = top->Find("Trigger")->GetComponent<ProbeTrigger>();
    EXPECT_EQ(trigger->awoken, 1);

    provider->stepped.Invoke();
    EXPECT_EQ(trigger->triggered, 1);
    // Counts the subscription itself. Invoking the event after the destruction would not tell a
    // removed listener from one that is merely skipped.
    EXPECT_EQ(Subscribed(provider->stepped), 1);
    trigger->GetObject().Destroy();
    Step();
    EXPECT_EQ(Subscribed(provider->stepped), 0);
}

TEST_F(MonoTriggerTest, AColliderTagTriggerFiresOnlyForThatTagAndOnlyWithThatSource) {
    const auto area = [&](const char* source) {
        return Spawn<ProbeTrigger>(fmt::format(R"({{"components": {{"BoxCollider2D": {{"isTrigger": true}},
            "ProbeTrigger": {{"AutoTriggerBy": "{}", "targetTag": "Player"}}}}}})",
                                               source));
    };
    // The two areas differ only in their source, and both name the Player tag. The second shows
    // that a target tag alone connects nothing.
    const Ref<ProbeTrigger> tagged = area("ColliderTag");
    const Ref<ProbeTrigger> untagged = area("Nothing");
    // No object here has a position of its own, so all the colliders overlap. The tag is what
    // tells the Hero from the Crow.
    Spawn(R"({"name": "Hero", "tag": "Player", "components": {"Rigidbody2D": {}, "BoxCollider2D": {}}})");
    Spawn(R"({"name": "Crow", "tag": "Enemy", "components": {"Rigidbody2D": {}, "BoxCollider2D": {}}})");
    Step(3);
    EXPECT_EQ(tagged->triggered, 1);
    EXPECT_EQ(untagged->triggered, 0);
}

TEST_F(MonoTriggerTest, AButtonAboveFiresTheTriggerUntilTheTriggerIsDestroyed) {
    const Ref<SceneObject> top = Spawn(R"({"components": {"Button": {}}, "children": [
        {"name": "Trigger", "components": {"ProbeTrigger": {"AutoTriggerBy": "Button"}}}]})");
    const Ref<Button> button = top->GetComponent<Button>();
    const Ref<ProbeTrigger> trigger = top->Find("Trigger")->GetComponent<ProbeTrigger>();
    button->Press();
    EXPECT_EQ(trigger->triggered, 1);
    trigger->GetObject().Destroy();
    Step();
    EXPECT_EQ(Subscribed(button->onClick), 0);
}

TEST_F(MonoTriggerTest, AMissingSourceFailsTheWakeBeforeOnAwake) {
    for (const char* source : {"TriggerProvider", "Button"}) {
        // The fixture matches these texts when the test ends, so a source that logged no such
        // error would fail there.
        ExpectError(fmt::format("is fired by a {}, but there is none on it or above it",
                                source == std::string("Button") ? "button" : "trigger provider"));
        const Ref<ProbeTrigger> trigger = Spawn<ProbeTrigger>(
            fmt::format(R"({{"components": {{"ProbeTrigger": {{"AutoTriggerBy": "{}"}}}}}})", source));
        EXPECT_EQ(trigger->awoken, 0);
    }
}

TEST_F(MonoTriggerTest, AGenericTriggerRaisesItsWiredEvent) {
    const Ref<SceneObject> top = Spawn(R"({"components": {
        "GenericMonoTrigger": {"OnTriggeredEvent": [{"target": "Lamp", "call": "ProbeToggle.Activate"}]}},
        "children": [{"name": "Lamp", "components": {"ProbeToggle": {"startingState": false}}}]})");
    top->GetComponent<GenericMonoTrigger>()->Fire();
    // The first value is the refresh on waking with startingState false, and the second comes from
    // the wired call.
    EXPECT_EQ(top->Find("Lamp")->GetComponent<ProbeToggle>()->refreshes, (std::vector<bool>{false, true}));
}

TEST_F(MonoTriggerTest, AToggleRefreshesOnlyOnChanges) {
    const Ref<ProbeToggle> toggle = Make<ProbeToggle>();
    EXPECT_EQ(toggle->State(), true) << "startingState on waking";
    toggle->Activate();
    toggle->Deactivate();
    toggle->SetState(false);
    // Waking gives true, Activate changes nothing, Deactivate gives false, and SetState(false)
    // again changes nothing.
    EXPECT_EQ(toggle->refreshes, (std::vector<bool>{true, false}));
}

TEST_F(MonoTriggerTest, AToggleSetBeforeItWakesKeepsThatState) {
    const Ref<SceneObject> object = SceneObject::Create("Sleeping");
    // A component added to an inactive object does not wake yet, which leaves room to set the
    // state first.
    object->SetActive(false);
    const Ref<ProbeToggle> toggle = object->AddComponent<ProbeToggle>();
    toggle->Deactivate();
    object->SetActive(true);
    EXPECT_EQ(toggle->State(), false);
    // One refresh only: waking shows the state that was set, without passing through the default
    // of true.
    EXPECT_EQ(toggle->refreshes, (std::vector<bool>{false}));
}

TEST_F(MonoTriggerTest, ALoggingToggleWritesOneLinePerChange) {
    const Ref<ProbeToggle> toggle = Spawn<ProbeToggle>(R"({"components": {"ProbeToggle": {"logChanges": true}}})");
    toggle->Activate();
    toggle->Deactivate();
    // The toggle wakes as true, so this line belongs to the waking and Activate adds no second
    // one.
    EXPECT_EQ(Logged("Toggle (ProbeToggle) Set to : True"), 1);
    EXPECT_EQ(Logged("Toggle (ProbeToggle) Set to : False"), 1);
}

} // namespace Velmora
