#pragma once

#include "Common/NodeGraphs/ValueNodes.h"

namespace Velmora::Game {

class PlayerActionSetGraph;

/// True while the action set is unlocked for the session's player.
class ActionUnlockedNode : public Common::BooleanNode {
public:
    static constexpr NodeSubcategory subcategory{"Player"};

    const PlayerActionSetGraph* action = nullptr;

    bool GetValue() const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
