/*
 * Drives two state machine libraries with states that write their begin and end into a list, so
 * that a test can compare the whole sequence of transitions. A machine's Begin hands the list to
 * its states as their context and enters the default state; from then on the states themselves
 * request changes through ExitTo. Most tests keep a pointer to a state after it has been left, to
 * see how it answers once it is no longer current.
 */
#include "Support/GameTest.h"

#include "Common/StateMachines/StateMachine.h"
#include "Engine/Core/Time.h"
#include "RilletTools/StateMachines/StateMachine.h"

namespace Velmora {

namespace {

using Notes = std::vector<std::string>;

// The framework's machine, with states that write what happens to them.
class Pose;
class Machine : public Common::StateMachine<Notes*, Pose> {
    // Defined further down, because Pose is still incomplete here and Idle does not exist yet.
    std::shared_ptr<Pose> DefaultState() override;
};

class Pose : public Common::State<Notes*, Pose> {
protected:
    void Begin() override { Context()->push_back(DebugName() + " begins"); }
    void End() override { Context()->push_back(DebugName() + " ends"); }
};

class Idle : public Pose {};
class Walk : public Pose {};
class Dead : public Pose {
    // Blocks ExitTo from this state, but not a new Begin on the machine.
    bool IsFinal() const override { return true; }
};
/// Leaves at once, inside its own Begin.
class Flinch : public Pose {
    void Begin() override {
        Pose::Begin();
        // The whole transition runs inside this call: Flinch ends and Walk begins before it
        // returns. The rest of this Begin then runs in a state that is no longer current.
        ExitTo(std::make_shared<Walk>());
        Context()->push_back("Flinch begin returns");
    }
};

std::shared_ptr<Pose> Machine::DefaultState() {
    return std::make_shared<Idle>();
}

// The tool library's machine.
class Scene;
class Story : public RilletTools::StateMachine<Notes*, Scene> {
    std::shared_ptr<Scene> DefaultState() override;
};
class Scene : public RilletTools::State<Notes*, Scene> {
    void Begin() override { Context()->push_back(TypeName() + " begins"); }
    void End() override { Context()->push_back(TypeName() + " ends"); }
};
class Entry : public Scene {};
class Exit : public Scene {};
std::shared_ptr<Scene> Story::DefaultState() {
    return std::make_shared<Entry>();
}

} // namespace

class StateMachineTest : public GameTest {
protected:
    // States write through a pointer to this list. Declared before the machine, it is destroyed
    // after it.
    Notes notes;
    Machine machine;
};

TEST_F(StateMachineTest, BeginEntersTheDefaultStateOnce) {
    machine.Begin(&notes);
    const std::shared_ptr<Pose> idle = machine.CurrentState();
    EXPECT_EQ(notes, Notes{"Idle begins"});
    EXPECT_TRUE(idle->IsActive());
    EXPECT_EQ(idle->TimeInState(), 0.0f);
    EXPECT_EQ(idle->Context(), &notes);
}

TEST_F(StateMachineTest, AStaleExitIsReportedAndChangesNothing) {
    machine.Begin(&notes);
    const std::shared_ptr<Pose> idle = machine.CurrentState();
    idle->ExitTo(std::make_shared<Walk>());
    // By now Walk is current, so the request from idle is stale. It is logged and dropped, and the
    // notes show a single "Walk begins".
    idle->ExitTo(std::make_shared<Walk>());

    EXPECT_EQ(notes, (Notes{"Idle begins", "Idle ends", "Walk begins"}));
    EXPECT_FALSE(idle->IsActive());
    EXPECT_EQ(Logged("Tried to move to state Walk from Idle, but had already changed to Walk"), 1);
}

TEST_F(StateMachineTest, AFinalStateRefusesToLeaveButBeginRestartsTheMachine) {
    machine.Begin(&notes);
    machine.CurrentState()->ExitTo(std::make_shared<Dead>());
    // Refused with a log line and no exception, and Dead stays current.
    machine.CurrentState()->ExitTo(std::make_shared<Walk>());
    EXPECT_EQ(Logged("Trying to Exit a final state. This is not allowed. Ignoring it"), 1);
    EXPECT_EQ(machine.CurrentState()->DebugName(), "Dead");

    machine.Begin(&notes);
    EXPECT_EQ(notes.back(), "Idle begins");
    // Restarting ends the current state properly before the default one begins, even when that
    // state is final.
    EXPECT_EQ(notes[notes.size() - 2], "Dead ends");
}

TEST_F(StateMachineTest, AStateThatLeavesInItsBeginNestsTheTransitionAndRunsOn) {
    machine.Begin(&notes);
    notes.clear();
    machine.CurrentState()->ExitTo(std::make_shared<Flinch>());
    EXPECT_EQ(notes, (Notes{"Idle ends", "Flinch begins", "Flinch ends", "Walk begins", "Flinch begin returns"}));
    EXPECT_EQ(machine.CurrentState()->DebugName(), "Walk");
}

TEST_F(StateMachineTest, TimeInStateIsGameTimeAndStopsWhenTheStateEnds) {
    machine.Begin(&notes);
    const std::shared_ptr<Pose> idle = machine.CurrentState();
    Advance(1);
    idle->ExitTo(std::make_shared<Walk>());
    const float spent = idle->TimeInState();
    // The time is a sum of float frame steps, so it is compared with a tolerance. After the exit
    // it must not move at all, which is why the later check is exact.
    EXPECT_NEAR(spent, 1.0f, 1e-4f);
    Advance(2);
    EXPECT_EQ(idle->TimeInState(), spent);

    // With the scale at 0 frames still run but game time stands still, so the state's time must
    // not grow. The starting value is read after one step at the new scale.
    Time::SetScale(0);
    Step();
    const std::shared_ptr<Pose> walk = machine.CurrentState();
    const float walked = walk->TimeInState();
    Advance(1);
    EXPECT_EQ(walk->TimeInState(), walked);
}

TEST_F(StateMachineTest, AStateThatOutlivesItsMachineFailsWithItsName) {
    std::shared_ptr<Pose> orphan;
    {
        Machine brief;
        brief.Begin(&notes);
        // Keeps the state alive past the end of the block, where its machine is destroyed.
        orphan = brief.CurrentState();
    }
    EXPECT_FALSE(orphan->IsActive());
    // With no machine left to ask, the request throws, unlike a stale request to a living machine,
    // which is only logged.
    EXPECT_THROW(orphan->ExitTo(std::make_shared<Walk>()), InvalidOperationError);
}

TEST_F(StateMachineTest, TheToolLibraryMachineDropsStaleRequestsSilently) {
    Story story;
    story.Begin(&notes);
    const std::shared_ptr<Scene> entry = story.CurrentState();
    entry->ExitTo(std::make_shared<Exit>());
    // Stale, since Exit is already current. Nothing is logged, and the notes show "Exit begins"
    // followed directly by the restart's "Exit ends".
    entry->ExitTo(std::make_shared<Entry>());
    story.Begin(&notes);
    EXPECT_EQ(notes, (Notes{"Entry begins", "Entry ends", "Exit begins", "Exit ends", "Entry begins"}));
    EXPECT_EQ(Logged("Tried to move"), 0);
}

} // namespace Velmora
