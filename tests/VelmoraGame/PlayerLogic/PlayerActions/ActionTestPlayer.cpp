/*
 * Appends the name of each requested state result to `requests`, in call order.
 */
#include "ActionTestPlayer.h"

#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ResultNodes.h"

namespace Velmora::Game {

void ActionTestPlayer::OnActionRequest(const PlayerStateResultBase& result, ActionContext&) {
    requests.push_back(result.Name());
}

} // namespace Velmora::Game
