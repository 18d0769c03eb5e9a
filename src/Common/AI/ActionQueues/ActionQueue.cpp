/*
 * Shares a fixed set of slots among queued actors. Enqueue appends an entry, RefreshSlots pairs
 * waiting entries with open slots, and OnActionStart locks the slot and takes its entry off the
 * waiting list. A finished or cancelled action goes through FreeSlot, which empties the slot and
 * starts its countdown. The first change sets dirty_, which stays set, so each later Update
 * refreshes the slots again.
 */
#include "Common/AI/ActionQueues/ActionQueue.h"

#include "Common/AI/ActionQueues/ActionQueueActor.h"
#include "Common/AI/ActionQueues/SetupGraph/ActionQueueSetup.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"

#include <algorithm>

namespace Velmora::Common {

void ActionQueue::Initialize() {
    if (initialized_)
        return;
    if (!setup || !setup->SetupNode())
        throw InvalidOperationError("{} has no setup node", GetObject().Name());
    initialized_ = true;
    // A negative slotCount such as -1 becomes 0, which leaves a queue without slots where no actor
    // is ever in turn.
    slots_.resize(static_cast<std::size_t>(std::max(setup->SetupNode()->slotCount, 0)));
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i].index = static_cast<int>(i);
}

void ActionQueue::Update() {
    if (!initialized_)
        return;
    // With an interval of 0.5, a queue whose last start was 0.3 seconds ago is blocked without
    // asking the setup. The timer begins with infinite elapsed time, so a new queue is not held
    // back by it. Being blocked does not stop the refresh below; it only makes IsMyTurnToAttack
    // answer false.
    isBlocked_ = TimeSinceLastAction() < setup->SetupNode()->actionStartedInterval || setup->GetIsBlocked(this);
    if (dirty_)
        RefreshSlots();
}

void ActionQueue::RefreshSlots() {
    // Goes first so that a slot locked by a vanished actor can be filled again in this same pass.
    DropGoneActors();
    for (Slot& slot : slots_) {
        if (slot.locked || !slot.intervalTimer.CountdownOver())
            continue;
        const auto waiting = std::find_if(entries_.begin(), entries_.end(),
                                          [](const std::shared_ptr<Entry>& entry) { return !entry->slot; });
        // Nobody is waiting without a slot, so the remaining slots keep their holders.
        if (waiting == entries_.end())
            return;
        // The old holder stays in entries_ and counts as waiting again. With one slot and actors A
        // and B queued, A holds it after one refresh, B after the next, then A again, until one of
        // them starts.
        if (slot.entry)
            slot.entry->slot.reset();
        slot.entry = *waiting;
        slot.entry->slot = slot.index;
    }
}

// An actor destroyed while waiting or acting must not keep a place: dead entries would hold the slots for good.
void ActionQueue::DropGoneActors() {
    for (Slot& slot : slots_)
        if (slot.entry && !slot.entry->actor) {
            slot.entry.reset();
            slot.locked = false;
        }
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& entry) { return !entry->actor; });
}

void ActionQueue::Enqueue(ActionQueueActor& actor) {
    auto entry = std::make_shared<Entry>();
    entry->actor = &actor;
    if (setup)
        entry->context = setup->GetContextFor(actor);
    entries_.push_back(std::move(entry));
    dirty_ = true;
}

void ActionQueue::Remove(const ActionQueueActor& actor) {
    if (Slot* slot = FindSlot(actor)) {
        slot->entry.reset();
        slot->locked = false;
    }
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& entry) { return entry->actor.Get() == &actor; });
    dirty_ = true;
}

void ActionQueue::OnActionStart(const ActionQueueActor& actor) {
    Slot* slot = FindSlot(actor);
    if (!slot)
        throw InvalidOperationError("{} starts an action out of turn", actor.GetObject().Name());
    slot->locked = true;
    // From here the slot alone owns the entry: the actor no longer waits, yet FindSlot can still
    // match the end of the action to it.
    std::erase(entries_, slot->entry);
    dirty_ = true;
    lastActionTimer_.Restart();
    if (globalActionsCountVariable)
        globalActionsCountVariable->SetValue(globalActionsCountVariable->Value() + 1);
    if (lastActionTimeGlobalVariable)
        lastActionTimeGlobalVariable->SetValue(Time::Now());
}

void ActionQueue::OnActionPerformed(const ActionQueueActor& actor) {
    if (Slot* slot = FindSlot(actor))
        FreeSlot(*slot, setup->SetupNode()->actionPerformedInterval);
}

void ActionQueue::OnActionCanceled(const ActionQueueActor& actor) {
    if (Slot* slot = FindSlot(actor))
        FreeSlot(*slot, setup->SetupNode()->actionCancelInterval);
}

void ActionQueue::FreeSlot(Slot& slot, float interval) {
    slot.entry.reset();
    slot.locked = false;
    // Unlocking does not reopen the slot by itself, as RefreshSlots passes it over while this
    // runs. With an interval of 0.5, a slot freed at 10.0 takes its next entry from 10.5 on.
    slot.intervalTimer.StartCountdown(interval);
    if (globalActionsCountVariable)
        globalActionsCountVariable->SetValue(globalActionsCountVariable->Value() - 1);
    dirty_ = true;
}

ActionQueue::Slot* ActionQueue::FindSlot(const ActionQueueActor& actor) {
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting the const away is sound because this object is not const here.
    return const_cast<Slot*>(std::as_const(*this).FindSlot(actor));
}

const ActionQueue::Slot* ActionQueue::FindSlot(const ActionQueueActor& actor) const {
    for (const Slot& slot : slots_)
        if (slot.entry && slot.entry->actor.Get() == &actor)
            return &slot;
    return nullptr;
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ActionQueue;

VELMORA_TYPE(ActionQueue, MonoBehaviour) {
    type.Field("setup", &ActionQueue::setup);
    type.Field("lastActionTimeGlobalVariable", &ActionQueue::lastActionTimeGlobalVariable);
    type.Field("globalActionsCountVariable", &ActionQueue::globalActionsCountVariable);
}
} // namespace Velmora
