#pragma once

#include "Engine/Core/Component.h"
#include "RilletTools/Interactables/MonoToggle.h"
#include "VelmoraGame/Floor/FloorPlacedObject.h"

#include <vector>

namespace Velmora::Game {

class FloorArea;

/// Shows a waterline on a walker while it stands in deep water, raised above its pivot by the water's depth.
class WaterSubmergeBorder : public MonoBehaviour, public IFloorEditorRefreshTarget {
public:
    /// Height of the border per unit of water depth.
    static constexpr float OffsetScale = 2;

    /// Places the border again after every frame, for walkers whose pivot moves against the border's parent.
    bool dynamicPosition = false;
    Ref<FloorPlacedObject> floorPlacedObject;
    Ref<SceneObject> borderObject;
    Ref<SceneObject> pivotPosRef;
    Vec3 localOffset{};

    /// The area the owner stands in, or none.
    const Ref<FloorArea>& Area() const { return floorArea_; }
    void OnEditorRefresh(const Ref<FloorArea>& area) override;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnAreaChanged(Ref<FloorArea> previous, Ref<FloorArea> area);
    void ShowFor(const Ref<FloorArea>& area);
    void Place();

    Ref<FloorArea> floorArea_;
};

/// Switches a group of submerged-look objects together: its own object and every active object below it that has
/// one too.
class SubmergeToggle : public RilletTools::MonoToggle {
public:
    const std::vector<Ref<SubmergeToggle>>& Submerges() const { return submerges_; }

private:
    VELMORA_DESCRIBED;

    void Init() override;
    void Refresh(bool on) override;

    std::vector<Ref<SubmergeToggle>> submerges_;
};

} // namespace Velmora::Game
