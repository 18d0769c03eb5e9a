/*
 * Keeps a walker's level and height in step with the stairs ends and bump patches it touches.
 * Entering and leaving triggers edits two lists; the stairs list decides the level, the bump list
 * adds to the height. Level changes go through SetFloor, which stores the number, mirrors it and
 * then rewrites z. The height is computed afresh from the level and the list each time, so nothing
 * accumulates in it.
 */
#include "Common/Floors2D/StairsWalker.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace Velmora::Common {

void StairsWalker::Start() {
    // -1 stands for no level yet, so a SetFloor call made before Start wins over startingFloor.
    if (currFloor_ == -1)
        SetFloor(startingFloor);
}

void StairsWalker::SetFloor(int floor) {
    currFloor_ = floor;
    if (floorVariable)
        floorVariable->SetValue(floor);
    RefreshZHeight();
}

void StairsWalker::OnTriggered(const Ref<FloorTag>& tag) {
    if (const Ref<StairsEnd> end = tag.As<StairsEnd>())
        OnTouchedStairs(end);
    if (const Ref<FloorBumpArea> area = tag.As<FloorBumpArea>())
        OnTouchedBumpArea(area);
}

void StairsWalker::OnExit(const Ref<FloorTag>& tag) {
    if (const Ref<StairsEnd> end = tag.As<StairsEnd>())
        OnLeftStairs(end);
    if (const Ref<FloorBumpArea> area = tag.As<FloorBumpArea>())
        OnLeftBumpArea(area);
}

// Walking up from 0 to 1, the lower end sets 0, the upper one is only queued, and leaving the
// lower one moves the upper to the front and sets 1. Turning back drops the upper end and sets 0
// again.
void StairsWalker::OnTouchedStairs(const Ref<StairsEnd>& end) {
    if (touchedStairs_.empty())
        SetFloor(end->targetFloor);
    touchedStairs_.push_back(end);
}

void StairsWalker::OnLeftStairs(const Ref<StairsEnd>& end) {
    if (const auto found = std::find(touchedStairs_.begin(), touchedStairs_.end(), end); found != touchedStairs_.end())
        touchedStairs_.erase(found);
    // Empty references go too, so that front() below has an end to read. With none left, the level
    // stays as it was.
    std::erase_if(touchedStairs_, [](const Ref<StairsEnd>& touched) { return !touched; });
    if (!touchedStairs_.empty())
        SetFloor(touchedStairs_.front()->targetFloor);
}

void StairsWalker::OnTouchedBumpArea(const Ref<FloorBumpArea>& area) {
    activeBumpAreas_.push_back(area);
    area->SetBumpActive(true);
    // Has to follow the list change, since the height is summed from the list.
    RefreshZHeight();
}

void StairsWalker::OnLeftBumpArea(const Ref<FloorBumpArea>& area) {
    if (const auto found = std::find(activeBumpAreas_.begin(), activeBumpAreas_.end(), area);
        found != activeBumpAreas_.end())
        activeBumpAreas_.erase(found);
    area->SetBumpActive(false);
    RefreshZHeight();
}

void StairsWalker::RefreshZHeight() {
    // Level 2 at a floorHeight of 0.5 with one bump of 0.25 gives 1.25.
    float z = floorHeight * static_cast<float>(currFloor_);
    for (const Ref<FloorBumpArea>& area : activeBumpAreas_)
        if (area)
            z += area->bump;
    SceneObject& moved = owner ? *owner : GetObject();
    if (useGlobalPosition) {
        const Vec3 local = moved.LocalPosition();
        moved.SetLocalPosition(Vec3(local.x, local.y, z));
    } else {
        const Vec3 world = moved.Position();
        moved.SetPosition(Vec3(world.x, world.y, z));
    }
    const Vec3 placed = moved.Position();
    Log::Info("StairWalker {} - Set {} position to ({}, {}, {})", GetObject().Name(), moved.Name(), placed.x, placed.y,
              placed.z);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::StairsWalker;

VELMORA_TYPE(StairsWalker, MonoBehaviour) {
    Common::ObjectTrigger<Common::FloorTag>::DescribeFields(type);
    type.Field("owner", &StairsWalker::owner);
    type.Field("startingFloor", &StairsWalker::startingFloor);
    type.Field("floorVariable", &StairsWalker::floorVariable);
    type.Field("floorHeight", &StairsWalker::floorHeight);
    type.Field("useGlobalPosition", &StairsWalker::useGlobalPosition);
    type.Method("SetFloor", &StairsWalker::SetFloor);
}
} // namespace Velmora
