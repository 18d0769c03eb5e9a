#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "VelmoraGame/Floor/FloorType.h"

#include <vector>

namespace Velmora::Game {

class FloorArea;

/// Below a FloorPlacedObject, follows its static area; the check calls it after finding one.
class IFloorEditorRefreshTarget {
public:
    virtual ~IFloorEditorRefreshTarget() = default;
    virtual void OnEditorRefresh(const Ref<FloorArea>& area) = 0;
};

/// What a walker stands on: the areas it is in, the most recently entered first, which decides its type. With
/// overlapping areas the newest wins, and leaving it falls back to the newest one still occupied.
class FloorPlacedObject : public MonoBehaviour {
public:
    enum class Mode { DynamicCollision = 0, StaticCheck = 1 };

    Mode mode = Mode::DynamicCollision;
    /// The area found by the static check, for objects that never move.
    Ref<FloorArea> staticSavedArea;
    /// The type while no area is entered.
    FloorType defaultType = FloorType::Sand;
    /// Runs the static check when the object loads.
    bool performCheckOnValidate = true;

    Event<FloorType, FloorType> CurrentTypeChanged;
    Event<Ref<FloorArea>, Ref<FloorArea>> CurrentAreaChanged;

    Ref<FloorArea> StaticFloorArea() const { return staticSavedArea; }
    Ref<FloorArea> CurrentArea() const;
    FloorType CurrentType() const;
    /// Only while there is a current area.
    float Depth() const;
    const std::vector<Ref<FloorArea>>& Areas() const { return areas_; }

    void OnEnteredArea(FloorArea& area);
    void OnLeftArea(FloorArea& area);
    /// Takes the floor area under the object's position as its static area.
    void PerformStaticCheck();

protected:
    virtual void OnAreaTypeChanged(FloorType /*previous*/, FloorType /*current*/) {}
    virtual void OnAreaChanged(const Ref<FloorArea>& /*previous*/, const Ref<FloorArea>& /*current*/) {}

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void Refresh();
    void RefreshAreaType(FloorType previous, FloorType current);
    void RefreshArea(Ref<FloorArea> previous, Ref<FloorArea> current);

    std::vector<Ref<FloorArea>> areas_;
    Basics::TrackedVariable<FloorType> currentAreaTypeVar_;
    Basics::TrackedVariable<Ref<FloorArea>> currentAreaVar_;
};
VELMORA_ENUM(FloorPlacedObject::Mode, DynamicCollision, StaticCheck);

} // namespace Velmora::Game
