/*
 * Turns the trap's graph into its action command, passing the trap itself as the context.
 */
#include "VelmoraGame/Combat/Hazards/Traps/GraphBasedTrap.h"

#include "Common/CommandGraphs/CommandGraph.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

namespace Velmora::Game {

RilletTools::CommandPtr GraphBasedTrap::GenerateActionCommand() {
    // Thrown while the command is being built, before `activeEvent` or a step of the graph has
    // run.
    if (!graph)
        throw MissingObjectError("the trap {} has no graph", GetObject().Name());
    return graph->GenerateCommand(this);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::GraphBasedTrap;
using Game::TrapBase;

VELMORA_TYPE(GraphBasedTrap, TrapBase) {
    type.Field("graph", &GraphBasedTrap::graph);
}

} // namespace Velmora
