#pragma once

#include "VelmoraGame/Combat/Hazards/Traps/TrapBase.h"

namespace Velmora::Common {
class CommandGraph;
}

namespace Velmora::Game {

/// A trap whose action is the command its graph builds, with the trap as the graph's context.
class GraphBasedTrap : public TrapBase {
public:
    const Common::CommandGraph* graph = nullptr;

protected:
    RilletTools::CommandPtr GenerateActionCommand() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
