/*
 * Checks when routines start, resume, fail and end. Small coroutines write notes into one shared
 * list, and a Host component adds "late" in its LateUpdate, so the order within a frame can be
 * read off. The fixture clears the list and makes a fresh host, and FramesOf steps the engine and
 * tags each note with its frame. A routine runs at once up to its first wait, which the expected
 * counts throughout include.
 */
#include "Support/GameTest.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Time.h"

namespace Velmora {

namespace {

// Shared by all tests of a run, since plain coroutines have no fixture to write to; the fixture
// has to clear it.
std::vector<std::string> notes;

class Host : public MonoBehaviour {
public:
    void LateUpdate() override { notes.push_back("late"); }
};

// The wait and the name are taken by value, so they live in the coroutine's own frame. References
// to temporaries would dangle after the first suspension.
template <class Wait>
Routine NoteAround(Wait wait, std::string name) {
    notes.push_back(name + ">");
    co_await wait;
    notes.push_back("<" + name);
}

// Waits first, so that the error comes out of a resumed frame and not out of the call that starts
// the routine.
Routine Fails() {
    co_await NextFrame();
    throw InvalidOperationError("the bridge is out");
}

Routine CatchesInner(std::string* caught) {
    try {
        co_await Fails();
    } catch (const Error& error) {
        *caught = error.what();
    }
    // C++ allows no co_await inside a catch block, so the wait stands after it; it also shows that
    // the routine is still usable once it has caught the error.
    co_await NextFrame();
    notes.push_back("after");
}

// Counts before it waits, so the count is one for the start plus one for each frame in which it is
// resumed.
Routine Forever(int* steps) {
    for (;;) {
        ++*steps;
        co_await NextFrame();
    }
}

Routine Nests(int* steps) {
    co_await Forever(steps);
}

// Takes a pointer to the handle because the handle is assigned after the start call returns. The
// first wait gives the caller time to do so.
Routine StopsItself(RoutineHandle* self) {
    notes.push_back("a");
    co_await NextFrame();
    // Stopping a running routine does not cut it off on the spot: it goes on to its next wait and
    // is not resumed from there.
    self->Stop();
    notes.push_back("runs on to its next wait");
    co_await NextFrame();
    notes.push_back("never");
}

} // namespace

class RoutineTest : public GameTest {
protected:
    RoutineTest() {
        notes.clear();
        host = Make<Host>();
        // Gets the new host's first frame over with, and its notes are then thrown away.
        Step();
        notes.clear();
    }

    /// Which frames, counted from now, each note came in.
    std::vector<std::string> FramesOf(int frames) {
        // Notes made before the first step are kept without a frame number, such as "w>" from the
        // start call.
        std::vector<std::string> seen = notes;
        for (int frame = 1; frame <= frames; ++frame) {
            notes.clear();
            Step();
            for (const std::string& note : notes)
                if (note != "late")
                    seen.push_back(fmt::format("{}:{}", frame, note));
        }
        notes.clear();
        return seen;
    }

    Ref<Host> host;
};

TEST_F(RoutineTest, AOneFrameWaitBegunBeforeTheFirstTickEndsInIt) {
    Restart();
    Ref<Host> early = Make<Host>();
    early->StartRoutine(NoteAround(NextFrame(), "setup"));
    Step();
    EXPECT_EQ(Time::Frame(), 1);
    // A single "late" comes from the new host alone, as the fixture's host went with the old
    // engine.
    EXPECT_EQ(notes, (std::vector<std::string>{"setup>", "<setup", "late"}));
}

TEST_F(RoutineTest, RunsToItsFirstWaitInsideTheStartCall) {
    host->StartRoutine(NoteAround(NextFrame(), "one frame"));
    EXPECT_EQ(notes, std::vector<std::string>{"one frame>"});
    EXPECT_EQ(FramesOf(2), (std::vector<std::string>{"one frame>", "1:<one frame"}));
}

TEST_F(RoutineTest, WaitsResumeWhenTheyAreOver) {
    struct Case {
        const char* name;
        // A function that makes the routine, so that each one is created when its case runs.
        std::function<Routine()> routine;
        float timeScale;
        int frame;
    };
    // A frame is 1/60 s. Half a second of game time at scale 0.5 takes one real second, so 60
    // frames, while half a real second takes 30 whatever the scale.
    const Case cases[] = {
        {"a zero-second wait, next frame", [] { return NoteAround(Seconds(0), "w"); }, 1, 1},
        {"one frame, also at time scale 0", [] { return NoteAround(NextFrame(), "w"); }, 0, 1},
        {"game time at half speed", [] { return NoteAround(Seconds(0.5f), "w"); }, 0.5f, 60},
        {"real time ignores the scale", [] { return NoteAround(RealSeconds(0.5f), "w"); }, 0, 30},
        {"a condition, checked from the next frame", [] { return NoteAround(Until([] { return true; }), "w"); }, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Time::SetScale(test.timeScale);
        Step();
        notes.clear();
        host->StartRoutine(test.routine());
        // One frame more than needed is run, so a wait that ended late or twice would show up.
        EXPECT_EQ(FramesOf(test.frame + 1), (std::vector<std::string>{"w>", fmt::format("{}:<w", test.frame)}));
    }
}

TEST_F(RoutineTest, EndOfFrameComesAfterLateUpdateInTheSameFrame) {
    class Starter : public MonoBehaviour {
        void Update() override {
            if (!started)
                StartRoutine(NoteAround(EndOfFrame(), "end"));
            started = true;
        }
        void LateUpdate() override { notes.push_back("late"); }
        bool started = false;
    };
    host->GetObject().Destroy();
    Make<Starter>();
    Step();
    // There are two "late" notes because the destroyed host lives until the frame ends and still
    // gets its LateUpdate beside the Starter's. The wait ends after both.
    EXPECT_EQ(notes, (std::vector<std::string>{"end>", "late", "late", "<end"}));
}

TEST_F(RoutineTest, NestedRoutinesPassTheirErrorsUp) {
    std::string caught;
    host->StartRoutine(CatchesInner(&caught));
    Step(2);
    EXPECT_EQ(caught, "the bridge is out");
    Step();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "after"), 1);
}

TEST_F(RoutineTest, AnUncaughtErrorEndsTheRoutineAndIsLoggedAgainstItsOwner) {
    ExpectError("Host:Host: the bridge is out");
    const RoutineHandle handle = host->StartRoutine(Fails());
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StopsByHandleAndByItself) {
    int steps = 0;
    const RoutineHandle handle = host->StartRoutine(Forever(&steps));
    Step(2);
    EXPECT_TRUE(handle.IsRunning());
    handle.Stop();
    Step(2);
    // One step at the start and two in the frames before the stop make 3; the two frames after it
    // add nothing.
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(handle.IsRunning());

    int nestedSteps = 0;
    const RoutineHandle outer = host->StartRoutine(Nests(&nestedSteps));
    Step();
    outer.Stop();
    Step(2);
    EXPECT_EQ(nestedSteps, 2) << "stopping the outer routine ends the one it waits in";

    // Has to exist before the start, since the routine is given its address.
    RoutineHandle self;
    self = host->StartRoutine(StopsItself(&self));
    Step(3);
    std::erase(notes, "late");
    EXPECT_EQ(notes, (std::vector<std::string>{"a", "runs on to its next wait"}));
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, DiesSilentlyWithItsOwnerOrItsObjectsDeactivation) {
    struct Case {
        const char* name;
        std::function<void(Host&)> end;
        bool goesOn;
    };
    const Case cases[] = {
        {"destroyed", [](Host& owner) { owner.GetObject().Destroy(); }, false},
        {"component destroyed", [](Host& owner) { owner.DestroyComponent(); }, false},
        {"object deactivated", [](Host& owner) { owner.GetObject().SetActive(false); }, false},
        {"parent deactivated", [](Host& owner) { owner.GetObject().Parent()->SetActive(false); }, false},
        {"scene changed", [this](Host&) { LoadScene(); }, false},
        {"merely disabled", [](Host& owner) { owner.SetEnabled(false); }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto parent = SceneObject::Create("Parent");
        // Placed under a parent so that one of the cases can deactivate the owner from above.
        Ref<Host> owner = SceneObject::Create("Owner", parent)->AddComponent<Host>();
        int steps = 0;
        const RoutineHandle handle = owner->StartRoutine(Forever(&steps));
        test.end(*owner);
        // Destruction waits for the frame's end, so the routine may take one more step first.
        Step();
        const int before = steps;
        Step(3);
        EXPECT_EQ(steps > before, test.goesOn);
        EXPECT_EQ(handle.IsRunning(), test.goesOn);
        // In some cases the owner is gone. Where it is left, switching it on again shows that
        // deactivation ended the routine for good and did not just pause it.
        if (owner)
            owner->GetObject().SetActive(true);
        Step();
        EXPECT_EQ(steps > before, test.goesOn) << "never resumes";
        if (parent)
            parent->Destroy();
    }
}

TEST_F(RoutineTest, NothingStartsForAGoneOwnerOrOnAnInactiveObject) {
    int steps = 0;
    host->GetObject().SetActive(false);
    EXPECT_FALSE(host->StartRoutine(Forever(&steps)).IsRunning());
    host->GetObject().Destroy();
    Step();
    // The free function accepts a reference to a gone owner, whereas calling through the reference
    // itself would throw.
    EXPECT_FALSE(StartRoutine(host, Forever(&steps)).IsRunning());
    // The routine counts before its first wait, so 0 means that its body was never entered.
    EXPECT_EQ(steps, 0);
}

TEST_F(RoutineTest, AnyObjectCanOwnRoutines) {
    int steps = 0;
    auto owner = std::make_unique<Object>();
    const RoutineHandle handle = StartRoutine(*owner, Forever(&steps));
    Step();
    EXPECT_EQ(steps, 2);
    StopRoutines(*owner);
    Step();
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(handle.IsRunning());
}

} // namespace Velmora
