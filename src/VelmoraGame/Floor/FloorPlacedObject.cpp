/*
 * Keeps the areas an object stands in as a list with the newest at the front, and derives its
 * current area and type from that front entry. Entering, leaving and the static check in Start all
 * end in Refresh(), which writes the results into two tracked variables. Their callbacks raise the
 * public events first and then the virtual hooks. Awake must therefore set up both variables
 * before an area is entered.
 */
#include "VelmoraGame/Floor/FloorPlacedObject.h"
#include "Engine/Content/Type.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics.h"
#include "VelmoraGame/Floor/FloorArea.h"

#include <algorithm>

namespace Velmora::Game {

void FloorPlacedObject::Awake() {
    currentAreaTypeVar_ = {defaultType, {this, &FloorPlacedObject::RefreshAreaType}};
    currentAreaVar_ = {Ref<FloorArea>(), {this, &FloorPlacedObject::RefreshArea}};
}

void FloorPlacedObject::Start() {
    if (mode != Mode::StaticCheck)
        return;
    if (performCheckOnValidate)
        PerformStaticCheck();
    // A saved area is entered like a dynamic one, even when performCheckOnValidate is off and the
    // area comes from the content.
    if (staticSavedArea)
        OnEnteredArea(*staticSavedArea);
}

Ref<FloorArea> FloorPlacedObject::CurrentArea() const {
    return areas_.empty() ? Ref<FloorArea>() : areas_.front();
}

FloorType FloorPlacedObject::CurrentType() const {
    const Ref<FloorArea> area = CurrentArea();
    return area ? area->Type() : defaultType;
}

float FloorPlacedObject::Depth() const {
    const Ref<FloorArea> area = CurrentArea();
    if (!area)
        throw InvalidOperationError("{} stands in no floor area, so it has no depth", GetObject().Name());
    return area->Depth();
}

void FloorPlacedObject::OnEnteredArea(FloorArea& area) {
    // After Grass and then Wood the list is {Wood, Grass}: leaving Wood falls back to Grass, while
    // leaving Grass changes nothing current.
    areas_.insert(areas_.begin(), Ref<FloorArea>(area));
    Refresh();
}

void FloorPlacedObject::OnLeftArea(FloorArea& area) {
    const auto found = std::find(areas_.begin(), areas_.end(), Ref<FloorArea>(area));
    if (found != areas_.end())
        areas_.erase(found);
    Refresh();
}

void FloorPlacedObject::Refresh() {
    // Empty references go first, because CurrentArea() takes the front entry unchecked.
    std::erase_if(areas_, [](const Ref<FloorArea>& area) { return !area; });
    currentAreaVar_ = CurrentArea();
    currentAreaTypeVar_ = CurrentType();
}

void FloorPlacedObject::PerformStaticCheck() {
    // With no collider at the point the saved area stays as it was; colliders without a FloorArea
    // clear it.
    const std::vector<Ref<Collider2D>> overlapping = Physics::OverlapPoint(GetObject().Position2D());
    if (!overlapping.empty()) {
        staticSavedArea = {};
        for (const Ref<Collider2D>& collider : overlapping)
            if (const Ref<FloorArea> area = collider->GetObject().GetComponent<FloorArea>()) {
                staticSavedArea = area;
                break;
            }
    }
    // Targets are told on every run, so they must accept an empty area.
    for (const Ref<IFloorEditorRefreshTarget>& target :
         GetObject().GetComponentsInChildren<IFloorEditorRefreshTarget>(Inactive::Include))
        target->OnEditorRefresh(staticSavedArea);
}

void FloorPlacedObject::RefreshAreaType(FloorType previous, FloorType current) {
    CurrentTypeChanged.Invoke(previous, current);
    OnAreaTypeChanged(previous, current);
}

void FloorPlacedObject::RefreshArea(Ref<FloorArea> previous, Ref<FloorArea> current) {
    CurrentAreaChanged.Invoke(previous, current);
    OnAreaChanged(previous, current);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::FloorPlacedObject;

VELMORA_TYPE(FloorPlacedObject, MonoBehaviour) {
    type.Field("mode", &FloorPlacedObject::mode);
    type.Field("staticSavedArea", &FloorPlacedObject::staticSavedArea);
    type.Field("defaultType", &FloorPlacedObject::defaultType);
    type.Field("performCheckOnValidate", &FloorPlacedObject::performCheckOnValidate);
    type.Field("CurrentTypeChanged", &FloorPlacedObject::CurrentTypeChanged);
    type.Field("CurrentAreaChanged", &FloorPlacedObject::CurrentAreaChanged);
}
} // namespace Velmora
