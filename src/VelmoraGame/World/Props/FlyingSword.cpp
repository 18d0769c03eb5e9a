/*
 * Throws a blade along a randomized arc built from tweens that run side by side. One sequence
 * carries the rise and the fall, while separate tweens add the sideways drift and the optional
 * spin over the same total time. Only the end of the sequence leads to OnHitGround, which finishes
 * the animation, tells the listeners and may destroy the object.
 */
#include "VelmoraGame/World/Props/FlyingSword.h"

#include "Common/Utils/AmbientRandom.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Tweens/Tweens.h"

namespace Velmora::Game {
namespace {
std::shared_ptr<Tween> Eased(std::shared_ptr<Tween> tween, Ease ease) {
    tween->SetEase(ease);
    return tween;
}
} // namespace

void FlyingSword::Start() {
    if (throwOnStart)
        StartAnimation();
}

void FlyingSword::StartAnimation() {
    SceneObject& object = GetObject();
    // Saved before the tween moves the pivot, so that landing can put it back.
    if (groundPivot)
        groundPivotStart_ = groundPivot->LocalPosition();

    const float r1 = Common::AmbientRandom::Source().Range(-DISTANCE_FALL_Y_RANDOM, DISTANCE_FALL_Y_RANDOM);
    const float r2 = Common::AmbientRandom::Source().Range(-DISTANCE_FALL_Y_RANDOM, DISTANCE_FALL_Y_RANDOM);
    const float dt = Common::AmbientRandom::Source().Range(-TIME_FALL_RANDOM, TIME_FALL_RANDOM);
    const int side = Common::AmbientRandom::Source().Range(0, 2);
    const float rx = Common::AmbientRandom::Source().Range(-DISTANCE_FALL_X_RANDOM, DISTANCE_FALL_X_RANDOM);
    // Lies between 0.35 and 0.65 seconds, so a whole flight takes 0.7 to 1.3.
    const float half = TIME_FALL + dt;

    const float rise = height + r1;
    // Rise and fall add up to r1 + r2, the distance the ground pivot moves, so blade and shadow
    // shift equally. With height 1.7, r1 0.2 and r2 -0.1, the blade goes up 1.9, down 1.8 and ends
    // 0.1 higher.
    const float fall = r2 - height;
    auto vertical = Tweens::NewSequence(this);
    vertical->Append(Eased(Tweens::MoveBy(object, {0, rise, rise * Z_RISE_SCALE}, half), Ease::OutQuad));
    vertical->Append(Eased(Tweens::MoveBy(object, {0, fall, fall * Z_RISE_SCALE}, half), Ease::InQuad));
    if (groundPivot)
        vertical->Insert(0, Eased(Tweens::MoveBy(*groundPivot, {0, r1 + r2, 0}, 2 * half), Ease::InOutQuad));
    vertical->OnComplete({this, &FlyingSword::OnHitGround});

    // A side of 0 becomes -1 and a side of 1 becomes +1, so the drift is 1.5 to 2.5 units either
    // way.
    const float sideways = rx + static_cast<float>(side * 2 - 1) * DISTANCE_FALL_X;
    Tweens::MoveBy(object, {sideways, 0, 0}, 2 * half)->SetEase(Ease::Linear);
    if (rotateSpeed > 0)
        Tweens::RotateBy(object, rotateSpeed, 2 * half)->SetEase(Ease::Linear);
}

void FlyingSword::OnHitGround() {
    if (animator)
        animator->SetTrigger("FinishAnimation");
    if (resetGroundPivotAtEnd && groundPivot)
        groundPivot->SetLocalPosition(groundPivotStart_);
    onHitGround.Invoke();
    // Destroyed last, so listeners of the event still find the object.
    if (destroyOnHitGround)
        GetObject().Destroy();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::FlyingSword;

VELMORA_TYPE(FlyingSword, MonoBehaviour) {
    type.Field("throwOnStart", &FlyingSword::throwOnStart);
    type.Field("destroyOnHitGround", &FlyingSword::destroyOnHitGround);
    type.Field("rotateSpeed", &FlyingSword::rotateSpeed);
    type.Field("onHitGround", &FlyingSword::onHitGround);
    type.Field("height", &FlyingSword::height);
    type.Field("groundPivot", &FlyingSword::groundPivot);
    type.Field("resetGroundPivotAtEnd", &FlyingSword::resetGroundPivotAtEnd);
    type.Field("animator", &FlyingSword::animator);
    type.Method("StartAnimation", &FlyingSword::StartAnimation);
}
} // namespace Velmora
