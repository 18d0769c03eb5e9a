/*
 * Tests how actors take turns to act through a queue with a limited number of slots. An actor
 * requests an action, is given a slot when its turn comes, and then reports the start and the end
 * or cancelling of the action, which locks the slot and later frees it. Holding a slot and being
 * allowed to attack are separate: IsInTurn can be true while a recent start or a block condition
 * keeps IsMyTurnToAttack false. The fixture builds queues and actors from JSON, and a shared
 * variable counts the actions running.
 */
#include "Common/AI/ActionQueues/ActionQueue.h"
#include "Common/AI/ActionQueues/ActionQueueActor.h"
#include "Common/AI/ActionQueues/SetupGraph/ActionQueueSetup.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/NodeGraphs/GraphContext.h"
#include "Engine/Core/Time.h"
#include "Support/GameTest.h"

#include <fmt/format.h>

namespace Velmora {
namespace {

using Common::ActionQueue;
using Common::ActionQueueActor;

// Its helpers spawn a fresh queue or actor on each call. Tests that use several queues pass
// different paths, so that each setup asset has its own.
class ActionQueueTest : public GameTest {
protected:
    // The extra text is pasted in after the setup node, so it has to begin with a comma. Giving
    // any also sets the block condition to a node called "block", which the text must then define.
    // Doubled braces are how fmt writes a literal one.
    Ref<ActionQueue> Queue(int slots, const std::string& path = "ai/queue", const std::string& extra = "") {
        AddAsset<Common::ActionQueueSetup>(
            path, fmt::format(R"({{"type": "ActionQueueSetup", "nodes": {{
                "setup": {{"type": "ActionQueueSetupNode", "slotCount": {}{}}}{}}}}})",
                              slots, extra.empty() ? "" : R"(, "blockCondition": "block")", extra));
        return Spawn<ActionQueue>(fmt::format(R"({{"name": "Queue", "components": {{"ActionQueue": {{"setup": "{}",
            "globalActionsCountVariable": "ai/acting"}}}}}})",
                                              path));
    }
    Ref<ActionQueueActor> Actor(const Ref<ActionQueue>& queue) {
        auto actor = Spawn<ActionQueueActor>(R"({"name": "Enemy", "components": {"ActionQueueActor": {}}})");
        actor->SetActionQueue(queue);
        // Requested at once, so the order in which actors are created is also the order of their
        // requests.
        actor->RequestAction();
        return actor;
    }
    // The variable must exist before a queue is spawned, because the queue's JSON refers to it by
    // path.
    void SetUp() override {
        acting = AddAsset<Common::IntegerVariable>(
            "ai/acting", R"({"type": "IntegerVariable", "_id": "ai-acting", "scope": "System"})");
    }
    Common::IntegerVariable* acting = nullptr;
};

TEST_F(ActionQueueTest, OneSlotPassesBetweenWaitingActorsUntilOneStarts) {
    Ref<ActionQueue> queue = Queue(1);
    Ref<ActionQueueActor> a = Actor(queue), b = Actor(queue);
    std::string turns;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        // One letter per frame shows who may attack, and a dash would show a frame in which nobody
        // may.
        turns += a->IsMyTurnToAttack() ? "a" : b->IsMyTurnToAttack() ? "b" : "-";
    }
    EXPECT_EQ(turns, "aba");
    a->OnActionStart();
    EXPECT_EQ(acting->Value(), 1);
    // Without a start the slot would have passed to b by the next frame; a started action holds it
    // for as long as it runs.
    Step(10);
    EXPECT_FALSE(b->IsMyTurnToAttack());
}

TEST_F(ActionQueueTest, AStartBlocksTheWholeQueueForAMoment) {
    Ref<ActionQueue> queue = Queue(2);
    Ref<ActionQueueActor> a = Actor(queue), b = Actor(queue);
    Step();
    a->OnActionStart();
    Step();
    // With two slots b already has its own, so what holds it back is the pause after a's start and
    // not a lack of room.
    EXPECT_TRUE(queue->IsInTurn(*b));
    EXPECT_FALSE(b->IsMyTurnToAttack());
    Advance(0.55);
    EXPECT_TRUE(b->IsMyTurnToAttack());
}

TEST_F(ActionQueueTest, AFinishedActionClosesItsSlotShorterThanACancelledOne) {
    struct Case {
        bool cancel;
        double closed;
    };
    // The times on either side of the limit are 0.4 and 0.6 seconds for a finished action, 1.15
    // and 1.35 for a cancelled one.
    for (const Case& c : {Case{false, 0.5}, Case{true, 1.25}}) {
        Ref<ActionQueue> queue = Queue(1, c.cancel ? "ai/cancel" : "ai/finish");
        Ref<ActionQueueActor> a = Actor(queue);
        Step();
        a->OnActionStart();
        // Long enough for the pause after the start to run out, so that the waits below measure
        // the closed slot alone.
        Advance(1);
        // Joins while a is still acting, so it is already waiting when the slot closes.
        Ref<ActionQueueActor> b = Actor(queue);
        c.cancel ? a->OnActionCanceled() : a->OnActionOver();
        EXPECT_EQ(acting->Value(), 0);
        EXPECT_FALSE(a->ActionRequested());
        Advance(c.closed - 0.1);
        EXPECT_FALSE(queue->IsInTurn(*b)) << c.cancel;
        Advance(0.2);
        EXPECT_TRUE(b->IsMyTurnToAttack()) << c.cancel;
        // Leaves the next case with a queue of its own and none from this one.
        queue->GetObject().Destroy();
    }
}

TEST_F(ActionQueueTest, ABlockConditionRefusesEveryTurn) {
    auto* flag =
        AddAsset<Common::BoolVariable>("ai/hold", R"({"type": "BoolVariable", "_id": "ai-hold", "scope": "System"})");
    Ref<ActionQueue> queue =
        Queue(1, "ai/queue", R"(, "block": {"type": "BooleanVariableNode", "variable": "ai/hold"})");
    Ref<ActionQueueActor> a = Actor(queue);
    flag->SetValue(true);
    Step(3);
    // The block refuses the attack without taking the slot away, so the actor can go as soon as
    // the flag is cleared.
    EXPECT_TRUE(queue->IsInTurn(*a));
    EXPECT_FALSE(a->IsMyTurnToAttack());
    flag->SetValue(false);
    Step();
    EXPECT_TRUE(a->IsMyTurnToAttack());
}

TEST_F(ActionQueueTest, ABlockConditionReadsTheQueueAsItsContext) {
    Ref<ActionQueue> queue = Queue(2, "ai/queue", R"(,
        "block": {"type": "FloatCompareNode", "operation": "LessThan", "a": "since", "b": "two"},
        "since": {"type": "TimeSinceLastQueueActionNode"},
        "two":   {"type": "FloatConstantNode", "value": 2})");
    Ref<ActionQueueActor> a = Actor(queue), b = Actor(queue);
    Step();
    a->OnActionStart();
    // By now the pause after a start is over, since it lasts less than 0.55 seconds. What still
    // refuses b is the condition, as 1.5 is less than 2; at 2.1 it no longer holds.
    Advance(1.5);
    EXPECT_FALSE(b->IsMyTurnToAttack());
    Advance(0.6);
    EXPECT_TRUE(b->IsMyTurnToAttack());
}

// Two setups differ in their mode alone and judge the same actor, whose own queue uses neither of
// them.
TEST_F(ActionQueueTest, SetupNodesJudgeAnEntryByItsActor) {
    const auto setup = [this](const char* name, const char* mode) {
        return AddAsset<Common::ActionQueueSetup>(fmt::format("ai/{}", name),
                                                  fmt::format(R"({{"type": "ActionQueueSetup", "nodes": {{
                "setup": {{"type": "ActionQueueSetupNode", "contextGetter": "object", "scoreFunction": "time"}},
                "object": {{"type": "BasicSceneObjectContextNode"}},
                "time": {{"type": "LastActorActionTime", "mode": "{}"}}}}}})",
                                                              mode));
    };
    Common::ActionQueueSetup* since = setup("since", "TimeSince");
    Common::ActionQueueSetup* at = setup("at", "AbsoluteTime");
    Ref<ActionQueueActor> actor = Actor(Queue(1));
    Step();
    actor->OnActionStart();
    Advance(0.5);
    actor->OnActionOver();
    // Taken right after the action ends, since that is the moment both modes refer to.
    const float over = Time::Now();
    Advance(1.5);
    // Counted from the start the score would be about 2.0, well outside the tolerance, so this
    // also proves that the time runs from the end.
    EXPECT_NEAR(since->GetScore(actor.Get()), 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(at->GetScore(actor.Get()), over);

    const auto context = std::dynamic_pointer_cast<Common::BasicSceneObjectContext>(since->GetContextFor(*actor));
    ASSERT_TRUE(context);
    EXPECT_EQ(context->Item(), &actor->GetObject());
}

TEST_F(ActionQueueTest, AQueueChangeWhileActingWaitsForTheActionToEnd) {
    Ref<ActionQueue> first = Queue(1, "ai/first"), second = Queue(1, "ai/second");
    Ref<ActionQueueActor> a = Actor(first);
    Step();
    a->OnActionStart();
    // The new queue is only remembered for now. Moving at once would leave the first queue with a
    // locked slot whose action reports its end elsewhere.
    a->SetActionQueue(second);
    EXPECT_EQ(a->ActiveActionQueue(), first);
    a->OnActionOver();
    // Ending the action carries out the change, and the actor's entry in the first queue is gone.
    EXPECT_EQ(a->ActiveActionQueue(), second);
    EXPECT_FALSE(first->IsInTurn(*a));
}

TEST_F(ActionQueueTest, WithdrawnAndDestroyedActorsLeaveNoEntryBehind) {
    Ref<ActionQueue> queue = Queue(1);
    Ref<ActionQueueActor> gone = Actor(queue), withdrawn = Actor(queue), acting_ = Actor(queue);
    Ref<ActionQueueActor> last = Actor(queue);
    Step();
    // One actor is destroyed and one withdraws while both wait in the queue, so the turns that
    // follow must pass between the other two without a gap.
    gone->GetObject().Destroy();
    withdrawn->StopActionRequest();
    std::string turns;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        turns += acting_->IsMyTurnToAttack() ? "a" : last->IsMyTurnToAttack() ? "l" : "-";
    }
    EXPECT_EQ(turns, "ala");
    acting_->OnActionStart();
    acting_->GetObject().Destroy(); // mid-action: its locked slot must open again
    // Just over the half second for which a finished action keeps its slot closed.
    Advance(0.6);
    EXPECT_TRUE(last->IsMyTurnToAttack());
    // Only the last actor's entry is left of the four.
    EXPECT_EQ(queue->Entries().size(), 1u);
}

TEST_F(ActionQueueTest, ASetupWithoutItsNodeIsAnError) {
    AddAsset<Common::ActionQueueSetup>("ai/empty", R"({"type": "ActionQueueSetup", "nodes": {}})");
    auto queue = Make<ActionQueue>();
    queue->setup = Content::Load<Common::ActionQueueSetup>("ai/empty");
    // Called directly, so that the exception reaches the test.
    EXPECT_THROW(queue->Initialize(), InvalidOperationError);
}

} // namespace
} // namespace Velmora
