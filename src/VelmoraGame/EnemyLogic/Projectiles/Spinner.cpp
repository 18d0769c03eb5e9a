/*
 * Places its object on an ellipse each frame, working out the angle from the time since the spin
 * began and the size from radialT. StartSpin picks the centre and restarts the clock, and
 * DoRadialT widens or shrinks the path meanwhile.
 */
#include "VelmoraGame/EnemyLogic/Projectiles/Spinner.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tweens/Tweens.h"

namespace Velmora::Game {

float Spinner::Angle() const {
    // With period 2, 0.5 s gives 90 degrees. The angle comes from the whole elapsed time, so
    // changing the period in mid-spin makes the object jump.
    return timer_.ElapsedSeconds() * RotationSpeed();
}

Vec3 Spinner::Center() const {
    const Vec3 center = transformTarget ? transformTarget->Position() : vectorTarget;
    return {center.x, center.y, Position().z};
}

Vec3 Spinner::EllipseVector(float angle, Vec2 range) {
    const Vec2 unit = DirectionAt(angle);
    return {range.x * unit.x, range.y * unit.y, 0};
}

void Spinner::StartSpin(const Ref<SceneObject>& center) {
    transformTarget = center;
    timer_.Restart();
}

void Spinner::StartSpin(Vec3 center) {
    // Center prefers the transform, so it must be cleared for the fixed point to count.
    transformTarget = {};
    vectorTarget = center;
    timer_.Restart();
}

std::shared_ptr<Tween> Spinner::DoRadialT(float target, float duration) {
    return Tweens::To<float>(
        *this, [this] { return radialT; }, [this](const float& value) { radialT = value; }, target, duration);
}

void Spinner::Awake() {
    timer_.Restart();
    // Until told otherwise, it circles the place where it woke.
    vectorTarget = Position();
}

void Spinner::Update() {
    GetObject().SetPosition(Center() + EllipseVector(Angle(), range) * radialT);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::Spinner;
VELMORA_TYPE(Spinner, MonoBehaviour) {
    type.Field("radialT", &Spinner::radialT);
    type.Field("range", &Spinner::range);
    type.Field("period", &Spinner::period);
    type.Field("transformTarget", &Spinner::transformTarget);
    type.Field("vectorTarget", &Spinner::vectorTarget);
}
} // namespace Velmora
