/*
 * Checks how an inspector picks the closest thing in reach, runs an inspection on it and returns
 * to targeting when it ends, and how an interaction completes. The inspector sits on a child
 * object with a trigger radius of 3, and things are placed around it by their x position. A held
 * inspectable keeps the finish callback, so a test decides when the inspection ends, while a
 * recording trigger notes who inspected. Steps after placing things let the overlaps and the
 * targeting settle.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardComponent.h"
#include "Common/ObjectInspection/GenericInteractionInspectable.h"
#include "Common/ObjectInspection/ObjectInspector.h"
#include "Engine/Content/Type.h"

#include <fmt/format.h>

namespace Velmora {

using namespace Common;

// Finishes its inspection when the test says so.
class HeldInspectable : public MonoInspectableBase {
public:
    bool inspectable = true;
    // Counts how often it became the target, so a second targeting after a drop shows up.
    int targeted = 0;
    Callback<> finish;

    // The switch can only forbid: the conditions of the base class still apply when it is on.
    bool CanBeInspected() const override { return inspectable && MonoInspectableBase::CanBeInspected(); }
    void OnTargetedBy(ObjectInspector& inspector) override {
        ++targeted;
        MonoInspectableBase::OnTargetedBy(inspector);
    }

private:
    void OnInspect(Callback<> finished) override { finish = std::move(finished); }
};

VELMORA_TYPE(HeldInspectable, MonoInspectableBase) {}

namespace {

// Notes who inspected, marks the interaction done when asked, then runs a plain trigger.
struct RecordingTrigger : ContextCallbackTrigger {
    RecordingTrigger(Ref<SceneObject>* whoInspected, bool markCompleted = true)
        : who(whoInspected), mark(markCompleted) {}

    // The mark is set before the inner trigger fires, because that one may call back at once and
    // the completion has to be known by then.
    void Fire(CallbackContext& context, Callback<> callback) override {
        *who = context.target;
        if (mark)
            context.MarkCompleted();
        inner->Fire(context, std::move(callback));
    }

    // Points at a local variable of the test, which has to outlive the firing.
    Ref<SceneObject>* who;
    bool mark;
    std::unique_ptr<ContextCallbackTrigger> inner = std::make_unique<ManualCallbackTrigger>();
};

class ObjectInspectorTest : public GameTest {
protected:
    // The owner is the parent Hero, not the Probe, which is why the tests compare the recorded
    // object with the inspector's parent.
    ObjectInspectorTest() {
        inspector = Spawn<ObjectInspector>(R"({"name": "Hero", "children": [{"name": "Probe", "components": {
            "ObjectInspector": {"ownerOverride": ".."}, "Rigidbody2D": {"bodyType": "Kinematic"},
            "CircleCollider2D": {"isTrigger": true, "radius": 3}}}]})");
    }

    // The text in extra is put straight after the collider entry, so it must begin with a comma.
    // The component's key comes from the type, which keeps the two in line.
    template <class T = HeldInspectable>
    Ref<T> Thing(const std::string& name, float x, const std::string& fields = "{}", const std::string& extra = "") {
        return Spawn<T>(fmt::format(R"({{"name": "{}", "position": [{}, 0], "components": {{"{}": {},
            "BoxCollider2D": {{"isTrigger": true, "size": [0.5, 0.5]}}{}}}}})",
                                    name, x, ShortTypeName(typeid(T)), fields, extra));
    }

    Ref<IInspectable> Target() const { return inspector->Target(); }

    Ref<ObjectInspector> inspector;
};

TEST_F(ObjectInspectorTest, TargetsTheClosestThingThatCanBeInspected) {
    const Ref<HeldInspectable> near = Thing("Near", 1);
    const Ref<HeldInspectable> far = Thing("Far", 2);
    Step(2);
    EXPECT_EQ(Target(), near);
    EXPECT_TRUE(near->IsBeingTargeted());
    EXPECT_EQ(near->Inspector(), inspector);

    // The thing stays in reach, so the next targeting pass must drop it by its answer alone.
    near->inspectable = false;
    Step();
    EXPECT_EQ(Target(), far);
    EXPECT_FALSE(near->IsBeingTargeted());
    EXPECT_FALSE(near->Inspector());

    far->inspectable = false;
    Step();
    EXPECT_FALSE(Target());
    EXPECT_FALSE(inspector->CanInspect());
}

TEST_F(ObjectInspectorTest, AnInspectionDropsTheTargetUntilItHasFinished) {
    const Ref<HeldInspectable> thing = Thing("Thing", 1);
    Step(2);
    int done = 0;
    inspector->Inspect({owner, [&] { ++done; }});
    EXPECT_TRUE(thing->IsBeingInspected());
    EXPECT_TRUE(inspector->IsInspecting());
    EXPECT_FALSE(inspector->CanInspect());
    Step();
    EXPECT_FALSE(Target());

    // The callback is taken out before it is called, so the thing no longer holds it while the
    // inspection ends.
    std::exchange(thing->finish, {})();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(thing->IsBeingInspected());
    EXPECT_FALSE(inspector->IsInspecting());
    Step();
    EXPECT_EQ(Target(), thing);
}

// The player's inspecting state asks for the inspection and may be left before it ends (an item handed over in a
// chat): the chat still runs, so no prompt may come back and no second inspection may start.
TEST_F(ObjectInspectorTest, AnInspectionOutlivesTheCallerThatAskedForIt) {
    const Ref<HeldInspectable> thing = Thing("Thing", 1);
    Step(2);
    int done = 0;
    {
        // The callback is bound to an object that dies at the end of this block, so it must not
        // run later, while the inspection itself still goes on to its end.
        Object caller;
        inspector->Inspect({caller, [&] { ++done; }});
    }
    Step();
    EXPECT_TRUE(inspector->IsInspecting());
    EXPECT_FALSE(inspector->CanInspect());
    EXPECT_FALSE(Target());
    EXPECT_FALSE(thing->IsBeingTargeted());

    std::exchange(thing->finish, {})();
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(inspector->IsInspecting());
    Step();
    EXPECT_EQ(Target(), thing);
}

TEST_F(ObjectInspectorTest, AnInspectedThingThatIsDestroyedEndsTheInspection) {
    const Ref<HeldInspectable> thing = Thing("Thing", 1);
    const Ref<HeldInspectable> other = Thing("Other", 2);
    Step(2);
    inspector->Inspect({});
    // The finish callback is never called here; the inspector has to notice the loss itself.
    thing->GetObject().Destroy();
    Step(2);
    EXPECT_FALSE(inspector->IsInspecting());
    EXPECT_EQ(Target(), other);
}

TEST_F(ObjectInspectorTest, DisablingTheInspectorDropsItsTargetAndEnablingFindsItAgain) {
    const Ref<HeldInspectable> thing = Thing("Thing", 1);
    Step(2);
    inspector->SetEnabled(false);
    EXPECT_FALSE(Target());
    EXPECT_FALSE(thing->IsBeingTargeted());
    // No step follows: enabling looks for a target at once, which makes this the second targeting
    // of the thing.
    inspector->SetEnabled(true);
    EXPECT_EQ(Target(), thing);
    EXPECT_EQ(thing->targeted, 2);
}

TEST_F(ObjectInspectorTest, InspectingWithNothingInReachIsAnError) {
    EXPECT_THROW(inspector->Inspect({}), InvalidOperationError);
}

TEST_F(ObjectInspectorTest, AnInteractionKnowsWhoInspectsItEvenWhenTheClosestChangedSinceTargeting) {
    const Ref<GenericInteractionInspectable> right =
        Thing<GenericInteractionInspectable>("Right", 1, R"({"alwaysCompleteOnInspect": true})");
    const Ref<GenericInteractionInspectable> left =
        Thing<GenericInteractionInspectable>("Left", -2, R"({"alwaysCompleteOnInspect": true})");
    Ref<SceneObject> inspectedBy;
    for (const auto& thing : {right, left})
        thing->trigger = std::make_unique<RecordingTrigger>(&inspectedBy);
    Step(2);
    EXPECT_EQ(Target(), right);
    // No targeting pass between the move and the press.
    inspector->GetObject().SetPosition(Vec2(-1.5f, 0));
    // From x = -1.5 the left thing at -2 is 0.5 away and the right one at 1 is 2.5 away, both in
    // reach, so the inspection must choose anew and not use the stored target.
    inspector->Inspect({});
    EXPECT_TRUE(left->HasCompleted());
    EXPECT_EQ(inspectedBy, inspector->GetObject().Parent());
    EXPECT_EQ(Target(), left);
}

struct CompletionCase {
    const char* name;
    bool alwaysComplete;
    bool board;
    bool markCompleted;
    bool completes;
};

TEST_F(ObjectInspectorTest, AnInteractionCompletesOnceWhenItsTriggerMarksItOrAlways) {
    // Without a board a mark alone does not complete the thing, while alwaysCompleteOnInspect
    // needs neither board nor mark.
    const CompletionCase cases[] = {
        {"marked, with a board", false, true, true, true},
        {"not marked, with a board", false, true, false, false},
        {"marked, without a board", false, false, true, false},
        {"always", true, false, false, true},
    };
    float x = 0;
    for (const CompletionCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Things that did not complete stay active in the scene, so each case moves 20 on, well
        // past the radius of 3.
        x += 20;
        inspector->GetObject().SetPosition(Vec2(x, 0));
        const Ref<GenericInteractionInspectable> thing = Thing<GenericInteractionInspectable>(
            "Thing", x + 1,
            fmt::format(R"({{"alwaysCompleteOnInspect": {}, "disableOnCompleted": true}})", test.alwaysComplete),
            test.board ? R"(, "BlackboardComponent": {})" : "");
        Ref<SceneObject> inspectedBy;
        int fired = 0;
        auto recording = std::make_unique<RecordingTrigger>(&inspectedBy, test.markCompleted);
        recording->inner = std::make_unique<ManualCallbackTrigger>(Callback<>{owner, [&] { ++fired; }}, 0.0f);
        thing->trigger = std::move(recording);
        int completed = 0;
        thing->Completed.Subscribe(owner, [&] { ++completed; });
        Step(2);
        int finished = 0;
        inspector->Inspect({owner, [&] { ++finished; }});
        // A trigger with no extra wait calls back in the same frame.
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(inspectedBy, inspector->GetObject().Parent());
        EXPECT_EQ(completed, test.completes ? 1 : 0);
        EXPECT_EQ(thing->GetObject().ActiveSelf(), !test.completes);
        if (!test.completes) {
            Step();
            // A thing that has not completed can be inspected again, and its trigger fires a
            // second time.
            inspector->Inspect({});
            EXPECT_EQ(fired, 2);
            EXPECT_EQ(completed, 0);
        }
    }
}

TEST_F(ObjectInspectorTest, AnExtraWaitDelaysTheCallbackByGameTime) {
    Thing<GenericInteractionInspectable>(
        "Thing", 1, R"({"trigger": {"type": "InstantEngineEventCallbackTrigger", "extraWait": 0.5}})");
    Step(2);
    int finished = 0;
    inspector->Inspect({owner, [&] { ++finished; }});
    // 0.4 is short of the wait of 0.5, and 0.4 + 0.2 = 0.6 is past it.
    Advance(0.4);
    EXPECT_EQ(finished, 0);
    Advance(0.2);
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace Velmora
