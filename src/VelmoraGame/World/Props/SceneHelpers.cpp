/*
 * Components that fit cameras, prompts and moving props to the scene they start in. The camera
 * ones look up what they need once in Start and do nothing when it is absent. The inspect point
 * keeps the player's inspector and polls it every frame, while the tween stores its end points on
 * waking and replays between them on each enabling.
 */
#include "VelmoraGame/World/Props/SceneHelpers.h"

#include "Common/ObjectInspection/IInspectable.h"
#include "Common/ObjectInspection/ObjectInspector.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Cameras/CameraConfiner.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Content/Type.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tweens/Tweens.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <cmath>

namespace Velmora::Game {
namespace {
// Absorbs float rounding only: 1280x800 gives 1.6 and matches, while 1281x800 gives 1.60125 and
// does not.
constexpr float AspectTolerance = 1e-4f;

// Any one kind of shape is enough: a bounds reference, a list of points or an area with some
// width. A disabled confiner counts as having none.
bool HasBoundingShape(const CameraConfiner& confiner) {
    return confiner.IsActiveAndEnabled() && (confiner.bounds || !confiner.points.empty() || confiner.area.Width() > 0);
}
} // namespace

void ConfigurePixelPerfectCamByAspectRatio::Start() {
    Camera* camera = Camera::Main();
    const Vec2Int size = Display::Size();
    // The height is a divisor below, so an empty display size ends here.
    if (!camera || size.y <= 0)
        return;
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    if (std::abs(aspect - AspectRatioOf16By10) < AspectTolerance)
        camera->cropMode = CropMode::StretchFill;
}

void PlayerFollowCam::Start() {
    const Ref<VirtualCamera> camera = GetComponent<VirtualCamera>();
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    if (!camera || !player)
        return;
    // Checked only at this moment; a confiner that gets its shape later does not make the camera
    // follow.
    if (requireConfiner) {
        const Ref<CameraConfiner> confiner = GetComponent<CameraConfiner>();
        if (!confiner || !HasBoundingShape(*confiner))
            return;
    }
    camera->follow = player->GetObject();
}

void FollowPlayerInspectPoint::Start() {
    if (const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>(); player && player->Body())
        inspect_ = player->Body()->inspect;
}

// With no target, or while an inspection is running, the object stays where it last stood.
void FollowPlayerInspectPoint::Update() {
    if (!inspect_ || inspect_->IsInspecting())
        return;
    if (const Ref<Common::IInspectable> target = inspect_->Target())
        GetObject().SetPosition(target->InspectPosition());
}

// Both ends are world positions taken once, so a target that moves later does not change the path.
// Without a target the two are equal and the object stays in place.
void TweenToTargetOnEnable::Awake() {
    startPos_ = Position();
    targetPos_ = targetRef ? targetRef->Position() : startPos_;
}

void TweenToTargetOnEnable::OnEnable() {
    // Each run begins at the start, wherever the object was moved while disabled.
    GetObject().SetPosition(startPos_);
    tween_ = Tweens::Move(GetObject(), targetPos_, duration);
    tween_->SetEase(ease);
}

void TweenToTargetOnEnable::OnDisable() {
    GetObject().SetPosition(startPos_);
    // A tween still running would go on moving the disabled object away from the start.
    if (tween_ && tween_->IsActive())
        tween_->Kill();
    tween_.reset();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ConfigurePixelPerfectCamByAspectRatio;
using Game::FollowPlayerInspectPoint;
using Game::PlayerFollowCam;
using Game::TweenToTargetOnEnable;

VELMORA_TYPE(ConfigurePixelPerfectCamByAspectRatio, MonoBehaviour) {}

VELMORA_TYPE(PlayerFollowCam, MonoBehaviour) {
    type.Field("requireConfiner", &PlayerFollowCam::requireConfiner);
}

VELMORA_TYPE(FollowPlayerInspectPoint, MonoBehaviour) {}

VELMORA_TYPE(TweenToTargetOnEnable, MonoBehaviour) {
    type.Field("targetRef", &TweenToTargetOnEnable::targetRef);
    type.Field("duration", &TweenToTargetOnEnable::duration);
    type.Field("ease", &TweenToTargetOnEnable::ease);
}
} // namespace Velmora
