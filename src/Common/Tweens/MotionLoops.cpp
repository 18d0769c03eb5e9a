/*
 * Keeps scene objects in endless motion. Three of the components build a looping tween and leave
 * the moving to the tween engine, each after its own random delay; the fourth uses no tween and
 * works out its rotation afresh at each update. The handle in tween_ links the methods of the
 * tweened components: it is null until the tween is built, so a stop that comes earlier does
 * nothing. Stopping kills the tween but does not put the object back.
 */
#include "Common/Tweens/MotionLoops.h"

#include "Common/Utils/AmbientRandom.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tweens/Tweens.h"

#include <cmath>

namespace Velmora::Common {
namespace {
/// The longest random wait before a loop begins, so that neighbouring props do not move together.
constexpr float MaxStartDelay = 1;
constexpr float DegreesPerTurn = 360;
// Must equal the number of targets listed in PeriodShake::Start: each leg lasts period /
// SwingParts, so with another count a swing would no longer take `period` seconds.
constexpr int SwingParts = 4;

float RandomStartDelay() {
    return AmbientRandom::Source().Range(0.0f, MaxStartDelay);
}

/// A turn to a world rotation, read from -180 to 180 degrees so that swings either side of 0 take the short way.
std::shared_ptr<Tween> SwingTo(SceneObject& object, float degrees, float duration) {
    // Both callbacks hold a Ref and test it at each call, so a step made once the object is gone
    // reads 0 and writes nothing.
    Ref<SceneObject> alive(object);
    // std::remainder takes off the nearest whole turn: 350 degrees reads as -10, so a swing to 45
    // covers 55 degrees instead of 305.
    return Tweens::To<float>(
        object, [alive] { return alive ? std::remainder(alive->Rotation(), DegreesPerTurn) : 0.0f; },
        [alive](const float& value) {
            if (alive)
                alive->SetRotation(value);
        },
        degrees, duration);
}
} // namespace

// Nests one sub-sequence per swing in an outer sequence and loops the outer one. The targets are
// world rotations, not offsets from the rotation the object starts with. A direction of (0, 0, 1)
// gives the full angle, while (0, 1, 1) gives about 0.71 of it, so 45 becomes about 32. The length
// test keeps a zero direction from being normalised, which would divide by zero; the turn is then
// 0.
void PeriodShake::Start() {
    // Seen from above, only turns about the depth axis show; a tilted axis turns by its depth part.
    const float turn = angle * (glm::length(direction) > 0 ? glm::normalize(direction).z : 0);
    SceneObject& object = GetObject();
    const auto sequence = Tweens::NewSequence(this);
    for (int swing = 0; swing < periodRepeats; ++swing) {
        const auto sub = Tweens::NewSequence(this);
        const float part = period / SwingParts;
        for (const float to : {turn, -turn, -turn, turn}) {
            const std::shared_ptr<Tween> rotation = SwingTo(object, to, part);
            // Eases are nested: the legs stay linear because shakeEase shapes a whole swing and
            // easeFunction the whole sequence. Another ease here would come on top of both.
            rotation->SetEase(Ease::Linear);
            sub->Append(rotation);
        }
        sub->SetEase(shakeEase);
        sequence->Append(sub);
        // The last swing gets no periodPause, as `pause` follows it. With the defaults one loop
        // takes 1 + 0.5 + 1 + 0.5 = 3 seconds, apart from the start delay.
        if (swing + 1 < periodRepeats)
            sequence->AppendInterval(periodPause);
    }
    sequence->AppendInterval(pause);
    sequence->SetDelay(RandomStartDelay())
        .SetEase(easeFunction)
        .SetLoops(Tween::Endless, LoopType::Restart)
        .SetUnscaled(nonScaledTime);
    tween_ = sequence;
}

// An enable that comes before Start finds no tween and leaves the first run to Start.
void PeriodShake::OnEnable() {
    if (restartOnReenable && tween_)
        tween_->Restart();
}

// Leaves tween_ set, so a Sequence() that is not null does not mean that the shake still runs.
void PeriodShake::Stop() {
    if (tween_)
        tween_->Kill();
}

void PulsateScaleWhileEnabled::Start() {
    StartTween();
    startFired_ = true;
}

// startFired_ leaves the first pulse to Start; without it an enable before Start would begin a
// second tween on the same scale.
void PulsateScaleWhileEnabled::OnEnable() {
    if (startFired_)
        StartTween();
}

void PulsateScaleWhileEnabled::OnDisable() {
    // The tween has to end before the scale is put back, or a later step could overwrite it.
    if (tween_)
        tween_->Kill();
    tween_.reset();
    // Before Start has run, startScale_ is only its initial (1, 1, 1) and would replace the
    // object's real scale.
    if (startFired_)
        GetObject().SetLocalScale(startScale_);
}

// Reads the start scale anew for each run. OnDisable has put the old one back by then, so repeated
// enabling does not make the object grow. `period` is the time one way: with the defaults a scale
// of 1 reaches 1.5 after 2 seconds and is back after 4.
void PulsateScaleWhileEnabled::StartTween() {
    startScale_ = GetObject().LocalScale();
    tween_ = Tweens::ScaleBy(GetObject(), scaleIncrease * scaleIncreaseMultiplier, period);
    tween_->SetDelay(RandomStartDelay())
        .SetEase(easeFunction)
        .SetLoops(Tween::Endless, LoopType::Yoyo)
        .SetUnscaled(nonScaledTime);
}

// The component stays enabled with its scale part way; a later disable still restores startScale_,
// and the next enable starts a new pulse.
void PulsateScaleWhileEnabled::Stop() {
    if (tween_)
        tween_->Kill();
}

void Wobble::Start() {
    // `direction` is not normalised, so its length counts too: (0, 2, 0) with a scale of 1.5 moves
    // the object 3 units. `period` is again the time one way.
    const Vec3 offset = direction * scale;
    tween_ =
        useLocalMove ? Tweens::LocalMoveBy(GetObject(), offset, period) : Tweens::MoveBy(GetObject(), offset, period);
    tween_->SetDelay(RandomStartDelay())
        .SetEase(easeFunction)
        .SetLoops(Tween::Endless, LoopType::Yoyo)
        .SetUnscaled(nonScaledTime);
}

void Wobble::OnEnable() {
    if (restartOnReenable && tween_)
        tween_->Restart();
}

void Wobble::Stop() {
    if (tween_)
        tween_->Kill();
}

void Spin::OnEnable() {
    startRotation_ = GetObject().LocalRotation();
    timer_ = RilletTools::Timer::CreateAndStart();
}

void Spin::Update() {
    // Computed from the total elapsed time, not added up frame by frame, so rounding does not
    // build up and the frame rate has no effect on the speed. With a period of 2, half a second
    // gives 0.5 * 360 / 2 = 90 degrees. `period` must not be 0; a negative one turns the other
    // way.
    GetObject().SetLocalRotation(startRotation_ + timer_.ElapsedSeconds() * DegreesPerTurn / period);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::PeriodShake;
using Common::PulsateScaleWhileEnabled;
using Common::Spin;
using Common::Wobble;

VELMORA_TYPE(PeriodShake, MonoBehaviour) {
    type.Field("direction", &PeriodShake::direction);
    type.Field("shakeEase", &PeriodShake::shakeEase);
    type.Field("angle", &PeriodShake::angle);
    type.Field("period", &PeriodShake::period);
    type.Field("periodRepeats", &PeriodShake::periodRepeats);
    type.Field("periodPause", &PeriodShake::periodPause);
    type.Field("pause", &PeriodShake::pause);
    type.Field("easeFunction", &PeriodShake::easeFunction);
    type.Field("restartOnReenable", &PeriodShake::restartOnReenable);
    type.Field("nonScaledTime", &PeriodShake::nonScaledTime);
    type.Method("Stop", &PeriodShake::Stop);
}

VELMORA_TYPE(PulsateScaleWhileEnabled, MonoBehaviour) {
    type.Field("scaleIncrease", &PulsateScaleWhileEnabled::scaleIncrease);
    type.Field("scaleIncreaseMultiplier", &PulsateScaleWhileEnabled::scaleIncreaseMultiplier);
    type.Field("period", &PulsateScaleWhileEnabled::period);
    type.Field("easeFunction", &PulsateScaleWhileEnabled::easeFunction);
    type.Field("nonScaledTime", &PulsateScaleWhileEnabled::nonScaledTime);
    type.Method("Stop", &PulsateScaleWhileEnabled::Stop);
}

VELMORA_TYPE(Wobble, MonoBehaviour) {
    type.Field("direction", &Wobble::direction);
    type.Field("period", &Wobble::period);
    type.Field("useLocalMove", &Wobble::useLocalMove);
    type.Field("scale", &Wobble::scale);
    type.Field("easeFunction", &Wobble::easeFunction);
    type.Field("restartOnReenable", &Wobble::restartOnReenable);
    type.Field("nonScaledTime", &Wobble::nonScaledTime);
    type.Method("Stop", &Wobble::Stop);
}

VELMORA_TYPE(Spin, MonoBehaviour) {
    type.Field("period", &Spin::period);
}

} // namespace Velmora
