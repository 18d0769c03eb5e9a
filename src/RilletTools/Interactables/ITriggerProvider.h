#pragma once

#include "Engine/Core/Event.h"

namespace Velmora::RilletTools {

/// A component whose event can fire the MonoTriggers on its object and below it.
class ITriggerProvider {
public:
    virtual ~ITriggerProvider() = default;
    virtual Event<>& Trigger() = 0;
};

} // namespace Velmora::RilletTools
