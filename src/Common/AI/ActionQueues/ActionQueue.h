#pragma once

#include "Common/NodeGraphs/GraphContext.h"
#include "Common/Timers/Stopwatch.h"
#include "Engine/Core/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velmora::Common {

class ActionQueueActor;
class ActionQueueSetup;
class FloatVariable;
class IntegerVariable;

/// Takes turns among the actors that share it, so that only a few act at once and actions are spaced out. Waiting
/// actors are offered free slots in arrival order, one refresh a frame; a slot passes from one waiting actor to the
/// next until one of them starts acting in it. Starting locks the slot and blocks the whole queue for a moment;
/// finishing or cancelling frees the slot after a pause.
class ActionQueue : public MonoBehaviour, public IContext<ActionQueue> {
public:
    struct Entry {
        Ref<ActionQueueActor> actor;
        std::optional<int> slot;
        std::shared_ptr<Object> context;
    };
    struct Slot {
        std::shared_ptr<Entry> entry;
        int index = 0;
        /// A running countdown keeps the slot closed.
        Stopwatch intervalTimer = Stopwatch::CreateWithInfiniteElapsed();
        /// Its actor is acting.
        bool locked = false;
    };

    ActionQueueSetup* setup = nullptr;
    FloatVariable* lastActionTimeGlobalVariable = nullptr;
    IntegerVariable* globalActionsCountVariable = nullptr;

    /// Once; a queue that nobody initialised does so when it starts. Throws InvalidOperationError without a setup
    /// node.
    void Initialize();

    void Enqueue(ActionQueueActor& actor);
    /// Withdraws the actor's waiting entry and frees any slot it holds, locked or not.
    void Remove(const ActionQueueActor& actor);
    /// The actor holds a slot.
    bool IsInTurn(const ActionQueueActor& actor) const { return FindSlot(actor) != nullptr; }
    /// The caller has checked that the actor is in turn.
    void OnActionStart(const ActionQueueActor& actor);
    void OnActionPerformed(const ActionQueueActor& actor);
    void OnActionCanceled(const ActionQueueActor& actor);

    float TimeSinceLastAction() const { return lastActionTimer_.ElapsedSeconds(); }
    bool IsBlocked() const { return isBlocked_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    const std::vector<std::shared_ptr<Entry>>& Entries() const { return entries_; }

    ActionQueue* Item() const override { return const_cast<ActionQueue*>(this); }

private:
    VELMORA_DESCRIBED;
    void Start() override { Initialize(); }
    void Update() override;

    void RefreshSlots();
    void DropGoneActors();
    void FreeSlot(Slot& slot, float interval);
    Slot* FindSlot(const ActionQueueActor& actor);
    const Slot* FindSlot(const ActionQueueActor& actor) const;

    std::vector<Slot> slots_;
    std::vector<std::shared_ptr<Entry>> entries_;
    bool dirty_ = false;
    Stopwatch lastActionTimer_ = Stopwatch::CreateWithInfiniteElapsed();
    bool initialized_ = false;
    bool isBlocked_ = false;
};

} // namespace Velmora::Common
