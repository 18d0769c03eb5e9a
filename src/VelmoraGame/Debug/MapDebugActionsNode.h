#pragma once

#include "Common/UI/ActionMenus/ActionButtonNodes.h"

namespace Velmora::Game {

class FastTravelInfoGraph;
class MapPanel;

/// Opens the whole map, or every fast-travel station, at once.
class MapDebugActionsNode : public Common::ActionButtonActionNodeBase {
public:
    enum class ActionType { UnlockMapAreas = 0, UnlockFastTravelAreas = 1 };

    ActionType action = ActionType::UnlockMapAreas;
    /// The map screen's template, whose pin spots name every area.
    const MapPanel* mapPanelRef = nullptr;
    const FastTravelInfoGraph* fastTravelInfoRef = nullptr;

    /// OutOfRangeError for an action outside the list.
    void Fire() override;

private:
    VELMORA_DESCRIBED;

    void UnlockMapAreas() const;
    void UnlockFastTravelAreas() const;
};
VELMORA_ENUM(MapDebugActionsNode::ActionType, UnlockMapAreas, UnlockFastTravelAreas);

} // namespace Velmora::Game
