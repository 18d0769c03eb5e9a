#pragma once

#include "Engine/Core/Callback.h"

#include <vector>

namespace Velmora::Basics {

/// Closed until OnStarted, then open exactly while no disable is counted. Callbacks asked for while it is closed
/// run once, in order, when it opens.
class AvailabilityGate {
public:
    bool Available() const { return available_; }
    void SetAvailable(bool available);

    /// Runs `callback` now when open, else when it next opens.
    void FireWhenAvailable(Callback<> callback);
    void OnStarted();
    void RefreshAvailable();
    void AddDisable();
    void RemoveDisable();

private:
    bool started_ = false;
    int disables_ = 0;
    std::vector<Callback<>> callbacks_;
    bool available_ = false;
};

} // namespace Velmora::Basics
