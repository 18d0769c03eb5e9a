#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Core/Component.h"

namespace Velmora {
class LineLayoutGroup;
class RectTransform;
} // namespace Velmora

namespace Velmora::Common {

/// A UI element that follows a world object on screen, glides when near and jumps when far, stays inside its parent
/// and reports the screen side it is on. Near the middle the side holds, so that a speaker who steps across it does
/// not flip the box back and forth.
class UIFollowObject : public MonoBehaviour {
public:
    Event<> SetToCanvasLeftSide;
    Event<> SetToCanvasRightSide;
    /// True when the element had to be pushed down by more than its own height at the top.
    Event<bool> ForcedUnderChanged;

    /// Follows, moves and constrains at once; without tolerance the side is taken at the middle.
    void Refresh(bool useFlipTolerance);
    bool IsOnLeftSide() const { return isOnLeftSide_; }
    bool IsForcedUnder() const { return isForcedUnder_; }

    /// Screen pixels added to the target's screen position.
    Vec2 offset{0, 0};
    Ref<SceneObject> target;
    /// Screen distance up to which the element glides.
    float snapThreshold = 50;
    /// Kept for authoring; the band round the middle is fixed.
    float flipTolerance = 0;

private:
    void Awake() override;
    void Update() override { DoFollow(true); }
    void LateUpdate() override { Refresh(true); }
    void DoFollow(bool useFlipTolerance);
    void Move();
    void Constrain();
    void OnSideChanged(bool wasLeft, bool isLeft);
    void OnForcedUnderChanged(bool was, bool is);

    Ref<RectTransform> rectTransf_;
    Basics::TrackedVariable<bool> isOnLeftSide_{true};
    Basics::TrackedVariable<bool> isForcedUnder_{true};
    Vec3 targetPos_{0, 0, 0};
    Vec3 currentVelocity_{0, 0, 0};
};

/// Gives one child of a row or column at least a minimum width, once, when it starts.
class UIMinSizeFitter : public MonoBehaviour {
public:
    float minSize = 100;
    Ref<LineLayoutGroup> group;
    Ref<RectTransform> scalableChild;

private:
    void Start() override;
};

/// Keeps its rectangle inside its parent's every frame.
class ConstrainRectTransformToParent : public MonoBehaviour {
private:
    void Awake() override;
    void Update() override;

    Ref<RectTransform> rectTransform_;
};

} // namespace Velmora::Common
