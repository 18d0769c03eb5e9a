/*
 * Keeps a waterline object in step with the floor area its owner stands in, and switches groups of
 * submerged objects on and off. An area change stores the new area, sets the border's visibility
 * and then places it. An editor refresh sets only the visibility and leaves the stored area alone.
 */
#include "VelmoraGame/World/Foliage/WaterSubmergeBorder.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Floor/FloorArea.h"

namespace Velmora::Game {

void WaterSubmergeBorder::Awake() {
    if (!IsEnabled())
        return;
    if (!floorPlacedObject) {
        Common::HvxDebugging::LogWarning("Submerged Border Issue. Broken Object reference", this);
        SetEnabled(false);
        return;
    }
    floorPlacedObject->CurrentAreaChanged.Subscribe(this, &WaterSubmergeBorder::OnAreaChanged);
}

void WaterSubmergeBorder::Start() {
    // Applies the current area once, since the event reports only later changes.
    OnAreaChanged({}, floorPlacedObject ? floorPlacedObject->CurrentArea() : Ref<FloorArea>{});
}

void WaterSubmergeBorder::LateUpdate() {
    if (dynamicPosition)
        Place();
}

void WaterSubmergeBorder::OnAreaChanged(Ref<FloorArea> /*previous*/, Ref<FloorArea> area) {
    floorArea_ = area;
    ShowFor(area);
    Place();
}

void WaterSubmergeBorder::OnEditorRefresh(const Ref<FloorArea>& area) {
    ShowFor(area);
}

void WaterSubmergeBorder::ShowFor(const Ref<FloorArea>& area) {
    // No area counts as not deep, so the border is hidden.
    if (borderObject)
        borderObject->SetActive(area && area->Type() == FloorType::WaterDeep);
}

void WaterSubmergeBorder::Place() {
    if (!floorArea_ || !borderObject || !pivotPosRef)
        return;
    borderObject->SetPosition(pivotPosRef->Position() + Vec3(0, floorArea_->Depth() * OffsetScale, 0));
    // The offset is added in the parent's space, after the world position has been set afresh, so
    // repeated calls do not pile it up. A depth of 0.5 raises the border 1 unit above the pivot
    // before the offset.
    borderObject->SetLocalPosition(borderObject->LocalPosition() + localOffset);
}

void SubmergeToggle::Init() {
    // The list is kept because the search skips inactive objects: once Refresh has switched the
    // group off, a new search would not find its members to switch them on again.
    submerges_ = GetObject().GetComponentsInChildren<SubmergeToggle>(Inactive::Skip);
}

void SubmergeToggle::Refresh(bool on) {
    for (const Ref<SubmergeToggle>& submerge : submerges_)
        if (submerge)
            submerge->GetObject().SetActive(on);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::SubmergeToggle;
using Game::WaterSubmergeBorder;

VELMORA_TYPE(WaterSubmergeBorder, MonoBehaviour) {
    type.Field("dynamicPosition", &WaterSubmergeBorder::dynamicPosition);
    type.Field("floorPlacedObject", &WaterSubmergeBorder::floorPlacedObject);
    type.Field("borderObject", &WaterSubmergeBorder::borderObject);
    type.Field("pivotPosRef", &WaterSubmergeBorder::pivotPosRef);
    type.Field("localOffset", &WaterSubmergeBorder::localOffset);
}

VELMORA_TYPE(SubmergeToggle, RilletTools::MonoToggle) {}
} // namespace Velmora
