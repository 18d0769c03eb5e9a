#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/OrderedMap.h"

#include <string>

namespace Velmora::Common {
class ActionQueueSetup;
class FloatVariable;
class IntegerVariable;
} // namespace Velmora::Common

namespace Velmora::Game {

/// The scene's action queues by id, and the variables that every queue reports to.
class CombatManagerConfigs : public Asset {
public:
    OrderedMap<std::string, Common::ActionQueueSetup*> actionQueues;
    /// Must name one of the queues.
    std::string defaultQueueId = "default";
    Common::FloatVariable* lastActionTimeGlobalVariable = nullptr;
    Common::IntegerVariable* actionsCountGlobalVariable = nullptr;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
