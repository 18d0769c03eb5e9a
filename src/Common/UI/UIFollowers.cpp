/*
 * Places a UI element over the screen position of a world object, and holds two smaller helpers
 * that widen a layout child and clamp a rectangle to its parent. Following has a fixed order:
 * DoFollow projects the target and picks the side, Move glides or jumps there, and Constrain
 * pushes the element back inside and reads from that push whether it was forced under. targetPos_
 * carries the point from the first step to the second, and the two tracked variables pass changes
 * of state on to the events.
 */
#include "Common/UI/UIFollowers.h"

#include "Common/UI/RectTransformExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Common {

namespace {
constexpr float ScreenMiddle = 0.5f;
/// Half the band round the middle of the screen in which the side holds, as a fraction of the screen's width.
constexpr float SideTolerance = 0.045f;
constexpr float SmoothTime = 0.1f;
} // namespace

void UIFollowObject::Awake() {
    rectTransf_ = GetComponent<RectTransform>();
    // The header's initialisers give these variables a value but no listener; here each is tied to
    // its handler, starting from true.
    isOnLeftSide_ = Basics::TrackedVariable<bool>(true, {this, &UIFollowObject::OnSideChanged});
    isForcedUnder_ = Basics::TrackedVariable<bool>(true, {this, &UIFollowObject::OnForcedUnderChanged});
}

void UIFollowObject::Refresh(bool useFlipTolerance) {
    DoFollow(useFlipTolerance);
    Move();
    Constrain();
}

void UIFollowObject::DoFollow(bool useFlipTolerance) {
    const Camera* camera = Camera::Main();
    // Without a target or a main camera the last target point and side stay, so Move goes on
    // towards the old point.
    if (!target || !camera)
        return;
    const Vec2 screen = camera->WorldToScreenPoint(target->Position()) + offset;
    targetPos_ = {screen.x, screen.y, target->Position().z - camera->Position().z};
    const float x = targetPos_.x / static_cast<float>(camera->PixelWidth());
    // On a screen 1920 wide, x = 1000 gives 0.521, which is 0.021 from the middle, so the side
    // holds; x = 1060 gives 0.552, 0.052 away, and the side becomes right. Without tolerance both
    // would count as right.
    if (!useFlipTolerance || std::abs(x - ScreenMiddle) > SideTolerance)
        isOnLeftSide_ = x < ScreenMiddle;
}

// The element's pivot is placed through its anchored position, so that the clamp that follows sees where it went.
void UIFollowObject::Move() {
    if (!rectTransf_)
        return;
    const Vec3 current = Position();
    Vec3 next;
    // A distance equal to the threshold still glides. The velocity is carried from one call to the
    // next, so a jump has to zero it, or the next glide would start with speed left from before.
    if (glm::distance(current, targetPos_) <= snapThreshold) {
        next = SmoothDamp(current, targetPos_, currentVelocity_, SmoothTime, Infinity, Time::Delta());
    } else {
        next = {targetPos_.x, targetPos_.y, 0};
        currentVelocity_ = {0, 0, 0};
    }
    const Ref<SceneObject> parent = GetObject().Parent();
    const Ref<RectTransform> parentRect = parent ? parent->GetComponent<RectTransform>() : Ref<RectTransform>();
    if (!parentRect) {
        GetObject().SetPosition(next);
        return;
    }
    const Vec2 inParent = parentRect->WorldToLocal(Vec2(next));
    // The local point is measured from the parent's pivot, the anchored position from the anchor,
    // so the anchor's offset from the pivot is taken off. For a parent of 800 by 600 with a
    // centred pivot and an anchor at (0, 0), that offset is (-400, -300), and the point (100, 50)
    // becomes (500, 350).
    rectTransf_->SetAnchoredPosition(inParent - (rectTransf_->anchorMin - parentRect->pivot) * parentRect->Size());
}

void UIFollowObject::Constrain() {
    if (!rectTransf_ || !GetObject().Parent())
        return;
    const Vec2 shift = RectTransformExtensions::ConstrainToParent(*rectTransf_);
    // A downward push is negative: for a height of 80, a shift of -100 counts as forced under, a
    // shift of exactly -80 does not.
    isForcedUnder_ = shift.y < -rectTransf_->Size().y;
}

void UIFollowObject::OnSideChanged(bool, bool isLeft) {
    (isLeft ? SetToCanvasLeftSide : SetToCanvasRightSide).Invoke();
}

void UIFollowObject::OnForcedUnderChanged(bool, bool is) {
    ForcedUnderChanged.Invoke(is);
}

void UIMinSizeFitter::Start() {
    if (!group || !scalableChild)
        return;
    const Ref<RectTransform> rectTransform = group->GetComponent<RectTransform>();
    // The child's width is compared below, so the group has to be laid out first.
    RectTransform::RebuildNow(*rectTransform);
    if (scalableChild->Size().x >= minSize)
        return;
    // While the group controls the widths of its children, the rebuild below could overwrite the
    // width set here. The setting belongs to the whole group, so its other children lose that
    // control too.
    group->childControlWidth = false;
    group->MarkLayoutDirty();
    scalableChild->SetSizeWithCurrentAnchors(Axis::Horizontal, minSize);
    RectTransform::RebuildNow(*rectTransform);
}

void ConstrainRectTransformToParent::Awake() {
    rectTransform_ = GetComponent<RectTransform>();
}

void ConstrainRectTransformToParent::Update() {
    if (rectTransform_)
        RectTransformExtensions::ConstrainToParent(*rectTransform_);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ConstrainRectTransformToParent;
using Common::UIFollowObject;
using Common::UIMinSizeFitter;

VELMORA_TYPE(UIFollowObject, MonoBehaviour) {
    type.Field("SetToCanvasLeftSide", &UIFollowObject::SetToCanvasLeftSide);
    type.Field("SetToCanvasRightSide", &UIFollowObject::SetToCanvasRightSide);
    type.Field("ForcedUnderChanged", &UIFollowObject::ForcedUnderChanged);
    type.Field("offset", &UIFollowObject::offset);
    type.Field("target", &UIFollowObject::target);
    type.Field("snapThreshold", &UIFollowObject::snapThreshold);
    type.Field("flipTolerance", &UIFollowObject::flipTolerance);
}
VELMORA_TYPE(UIMinSizeFitter, MonoBehaviour) {
    type.Field("minSize", &UIMinSizeFitter::minSize);
    type.Field("group", &UIMinSizeFitter::group);
    type.Field("scalableChild", &UIMinSizeFitter::scalableChild);
}
VELMORA_TYPE(ConstrainRectTransformToParent, MonoBehaviour) {}
} // namespace Velmora
