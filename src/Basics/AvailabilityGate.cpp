/*
 * Derives one open or closed state from a started flag and a count of disables, and holds
 * callbacks back until that state turns open.
 */
#include "Basics/AvailabilityGate.h"

#include "Engine/Core/Log.h"

namespace Velmora::Basics {

void AvailabilityGate::SetAvailable(bool available) {
    if (available == available_)
        return;
    available_ = available;
    if (!available_)
        return;
    // A callback may queue another, which then waits for the next opening.
    const std::vector<Callback<>> due = std::exchange(callbacks_, {});
    for (const Callback<>& callback : due)
        callback();
}

void AvailabilityGate::FireWhenAvailable(Callback<> callback) {
    if (available_)
        callback();
    else
        callbacks_.push_back(std::move(callback));
}

void AvailabilityGate::OnStarted() {
    started_ = true;
    RefreshAvailable();
}

void AvailabilityGate::RefreshAvailable() {
    SetAvailable(started_ && disables_ == 0);
}

void AvailabilityGate::AddDisable() {
    ++disables_;
    RefreshAvailable();
    Log::Info("Disable Added");
}

void AvailabilityGate::RemoveDisable() {
    // After OnStarted with two disables counted, the first removal leaves 1 and the gate stays
    // shut; the second leaves 0, and the refresh below runs the held callbacks.
    --disables_;
    RefreshAvailable();
    Log::Info("Disable Removed");
}

} // namespace Velmora::Basics
