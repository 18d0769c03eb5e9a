#pragma once

#include "Common/Floors2D/FloorTag.h"
#include "Common/Interactables/ObjectTrigger.h"

namespace Velmora::Common {

class IntegerVariable;

/// Puts its owner on a walkable level: z is `floorHeight` per level plus the bumps it stands in. Touching a stairs
/// end while touching none sets that end's level; leaving one while another is still touched takes the other's. So
/// walking up, the upper end is reached while still on the lower one, and leaving the lower one is the step up.
class StairsWalker : public ObjectTrigger<FloorTag> {
public:
    Ref<SceneObject> owner;
    /// The level at start when nobody set one before.
    int startingFloor = 0;
    /// Mirrors the level, for bridges to follow.
    const IntegerVariable* floorVariable = nullptr;
    float floorHeight = 0.5f;
    /// On writes the owner's local z, off its world z.
    bool useGlobalPosition = false;

    int CurrentFloor() const { return currFloor_; }
    void SetFloor(int floor);

protected:
    void OnTriggered(const Ref<FloorTag>& tag) override;
    void OnExit(const Ref<FloorTag>& tag) override;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnTouchedStairs(const Ref<StairsEnd>& end);
    void OnLeftStairs(const Ref<StairsEnd>& end);
    void OnTouchedBumpArea(const Ref<FloorBumpArea>& area);
    void OnLeftBumpArea(const Ref<FloorBumpArea>& area);
    void RefreshZHeight();

    std::vector<Ref<StairsEnd>> touchedStairs_;
    std::vector<Ref<FloorBumpArea>> activeBumpAreas_;
    int currFloor_ = -1;
};

} // namespace Velmora::Common
