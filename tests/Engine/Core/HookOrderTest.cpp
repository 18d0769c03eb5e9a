/*
 * Checks when component hooks run, by letting Recorder write "Object:Hook" into a shared journal
 * and comparing the text. Joined reads the journal and empties it, so each comparison covers only
 * what happened since the last one. The table test separates what happens at once during set-up
 * from what the next frame brings. Later tests cover destruction, enabling, spawning from inside
 * hooks and the fixed physics rate.
 */
#include "Support/GameTest.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Errors.h"

#include <set>

namespace Velmora {

namespace {

std::vector<std::string> journal;

/// Notes every hook it hears as "Object:Hook".
class Recorder : public MonoBehaviour {
public:
    // Lets a test act from within a hook, for instance to spawn another object.
    std::function<void(Recorder&, const std::string&)> onHook;
    int order = 0;

    // Lower values go first; components with equal order run in the order they appear in the tree,
    // parent before child, as the cases below show.
    int ExecutionOrder() const override { return order; }

private:
    void Note(const std::string& hook) {
        // The entry goes in before the callback, so hooks set off by the callback appear after the
        // one that caused them.
        journal.push_back(Name() + ":" + hook);
        if (onHook)
            onHook(*this, hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

/// Only wakes: it must never be called for a frame.
class Sleeper : public MonoBehaviour {
    void Awake() override { journal.push_back(Name() + ":Awake"); }
};

std::string Joined() {
    std::string text;
    for (const std::string& entry : journal)
        text += (text.empty() ? "" : " ") + entry;
    // Emptying here is what makes two calls in a row give separate spans.
    journal.clear();
    return text;
}

Ref<Recorder> Add(Ref<SceneObject> object, int order = 0) {
    Ref<Recorder> recorder = object->AddComponent<Recorder>();
    // On an active object Awake and OnEnable have already run by now, so an order matters to them
    // only if the object was inactive when the component was added.
    recorder->order = order;
    return recorder;
}

} // namespace

class HookOrderTest : public GameTest {
protected:
    HookOrderTest() { journal.clear(); }

    /// What happened inside `setUp`, then in the frame after it.
    std::pair<std::string, std::string> Run(const std::function<void()>& setUp) {
        setUp();
        // Has to be taken before the Step, or the hooks of set-up and frame would run together.
        std::string during = Joined();
        Step();
        return {during, Joined()};
    }
};

TEST_F(HookOrderTest, FollowsActivationAndDestruction) {
    const std::string frame = "A:Start A:FixedUpdate A:Update A:LateUpdate";
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::string during, next;
    };
    // Each row lists the hooks expected inside setUp and then those of the following frame. Empty
    // text means that nothing may be heard, which is as much a part of the rule as the order. The
    // destruction row clears the journal itself, so its first text is empty although the object
    // did wake.
    const Case cases[] = {
        {"adding to an active object wakes and enables at once", [] { Add(SceneObject::Create("A")); },
         "A:Awake A:OnEnable", frame},
        {"an inactive parent holds everything back",
         [] {
             auto parent = SceneObject::Create("P");
             parent->SetActive(false);
             Add(SceneObject::Create("A", parent));
         },
         "", ""},
        {"activating the parent wakes all before enabling any",
         [] {
             auto parent = SceneObject::Create("P");
             parent->SetActive(false);
             Add(parent);
             Add(SceneObject::Create("C", parent));
             parent->SetActive(true);
         },
         "P:Awake C:Awake P:OnEnable C:OnEnable",
         "P:Start C:Start P:FixedUpdate C:FixedUpdate P:Update C:Update P:LateUpdate C:LateUpdate"},
        {"activate then deactivate wakes but never starts",
         [] {
             auto object = SceneObject::Create("A");
             object->SetActive(false);
             Add(object);
             object->SetActive(true);
             object->SetActive(false);
         },
         "A:Awake A:OnEnable A:OnDisable", ""},
        {"activated again later, it is enabled again and starts then",
         [] {
             auto object = SceneObject::Create("A");
             object->SetActive(false);
             Add(object);
             object->SetActive(true);
             object->SetActive(false);
             object->SetActive(true);
         },
         "A:Awake A:OnEnable A:OnDisable A:OnEnable", frame},
        {"a disabled component wakes but is not enabled",
         [] {
             auto object = SceneObject::Create("A");
             object->SetActive(false);
             Add(object)->SetEnabled(false);
             object->SetActive(true);
         },
         "A:Awake", ""},
        {"destruction waits for the frame's end and disables first",
         [] {
             auto object = SceneObject::Create("A");
             Add(object);
             journal.clear();
             object->Destroy();
         },
         "", frame + " A:OnDisable A:OnDestroy"},
        {"a lower execution order goes first in every hook",
         [] {
             auto parent = SceneObject::Create("P");
             parent->SetActive(false);
             Add(SceneObject::Create("Late", parent), 5);
             Add(SceneObject::Create("Early", parent), -5);
             parent->SetActive(true);
         },
         "Early:Awake Late:Awake Early:OnEnable Late:OnEnable",
         "Early:Start Late:Start Early:FixedUpdate Late:FixedUpdate Early:Update Late:Update Early:LateUpdate "
         "Late:LateUpdate"},
        {"an object that never woke hears nothing when destroyed",
         [] {
             auto object = SceneObject::Create("A");
             object->SetActive(false);
             Add(object);
             object->Destroy();
         },
         "", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Takes the pair apart: hooks during setUp first, then those of the frame.
        const auto [during, next] = Run(test.setUp);
        EXPECT_EQ(during, test.during);
        EXPECT_EQ(next, test.next);
        // Destroy only marks the object until the frame ends, so the list of roots is not changed
        // while it is walked.
        for (const Ref<SceneObject>& root : Scenes::Roots())
            root->Destroy();
        // Carries out the destruction, so that the next case starts with an empty scene; the hooks
        // it causes are then thrown away.
        Step();
        journal.clear();
    }
}

TEST_F(HookOrderTest, DestroyRunsDisableThenDestroyAtTheFramesEnd) {
    auto object = SceneObject::Create("A");
    Ref<Recorder> recorder = Add(object);
    Step();
    journal.clear();
    object->Destroy();
    // A second Destroy in the same frame must not lead to a second OnDisable or OnDestroy.
    object->Destroy();
    EXPECT_TRUE(object) << "alive until the frame ends";
    Step();
    // The object still gets its full frame before it goes.
    EXPECT_EQ(Joined(), "A:FixedUpdate A:Update A:LateUpdate A:OnDisable A:OnDestroy");
    EXPECT_FALSE(object);
    // References to the component go empty along with the object, and using one throws instead of
    // touching freed memory.
    EXPECT_FALSE(recorder);
    EXPECT_THROW(recorder->SetEnabled(false), MissingObjectError);
}

TEST_F(HookOrderTest, EnablingCallsHooksAtOnceAndStartWaitsForTheFirstEnable) {
    auto object = SceneObject::Create("A");
    object->SetActive(false);
    Ref<Recorder> recorder = Add(object);
    // Disabled before the object is activated, so it can wake without ever having been enabled.
    recorder->SetEnabled(false);
    object->SetActive(true);
    Step();
    // Awake depends on the object being active, not on the component being enabled.
    EXPECT_EQ(Joined(), "A:Awake");
    recorder->SetEnabled(true);
    EXPECT_EQ(Joined(), "A:OnEnable");
    Step();
    // Start was held back through the earlier frame and runs in the first one after enabling.
    EXPECT_EQ(Joined(), "A:Start A:FixedUpdate A:Update A:LateUpdate");
    recorder->SetEnabled(false);
    // Changes nothing, so only one OnDisable may follow.
    recorder->SetEnabled(false);
    Step();
    EXPECT_EQ(Joined(), "A:OnDisable");
}

TEST_F(HookOrderTest, WhatAStepSpawnsStartsBeforeTheNextStepAndWhatUpdateSpawnsNextFrame) {
    Ref<Recorder> spawner = Add(SceneObject::Create("Spawner"));
    Step();
    journal.clear();
    // The captured set allows one spawn per hook name. Without it the second FixedUpdate of the
    // frame would spawn another FromStep. The lambda is mutable because it changes that set.
    spawner->onHook = [spawned = std::set<std::string>()](Recorder&, const std::string& hook) mutable {
        if ((hook == "FixedUpdate" || hook == "Update") && spawned.insert(hook).second)
            Add(SceneObject::Create(hook == "Update" ? "FromUpdate" : "FromStep"));
    };
    // A frame of 2/60 s holds two physics steps. FromStep is made in the first, wakes at once,
    // starts before the second and takes part in it. FromUpdate is made in Update, so it only
    // wakes and is enabled in this frame.
    Step(1, 2.0 / 60);
    EXPECT_EQ(Joined(), "Spawner:FixedUpdate FromStep:Awake FromStep:OnEnable FromStep:Start Spawner:FixedUpdate "
                        "FromStep:FixedUpdate Spawner:Update FromUpdate:Awake FromUpdate:OnEnable FromStep:Update "
                        "Spawner:LateUpdate FromStep:LateUpdate");
    Step();
    // "FromUpdate:Start" is 16 characters long, so this compares just the first entry of the next
    // frame.
    EXPECT_EQ(Joined().substr(0, 16), "FromUpdate:Start");
}

TEST_F(HookOrderTest, ABehaviourPaysOnlyForTheHooksItHas) {
    auto sleeper = SceneObject::Create("S")->AddComponent<Sleeper>();
    // Three frames pass without any entry, since Sleeper has no frame hooks to call.
    Step(3);
    EXPECT_EQ(Joined(), "S:Awake");
    EXPECT_TRUE(sleeper);
}

TEST_F(HookOrderTest, PhysicsStepsKeepSixtyHertzWhateverTheFrameRate) {
    int steps = 0;
    class Counter : public MonoBehaviour {
    public:
        // Points at the test's local count, so the component must not run after the test body has
        // ended.
        int* steps = nullptr;

    private:
        void FixedUpdate() override { ++*steps; }
    };
    SceneObject::Create("C")->AddComponent<Counter>()->steps = &steps;
    struct Case {
        double frameSeconds;
        int frames, steps;
    };
    // Each row adds up to one second of time: 144 frames of 1/144 s give fewer steps than frames,
    // 30 frames of 1/30 s give two steps each, and all must come to 60.
    for (const Case test : {Case{1.0 / 60, 60, 60}, Case{1.0 / 144, 144, 60}, Case{1.0 / 30, 30, 60}}) {
        steps = 0;
        Step(test.frames, test.frameSeconds);
        // One step either way is allowed, as rounding in the added frame times can move a step
        // into the next row.
        EXPECT_NEAR(steps, test.steps, 1) << test.frameSeconds;
    }
}

} // namespace Velmora
