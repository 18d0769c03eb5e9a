/*
 * Turns a component's settings into a single shake tween each time it is fired. The components
 * differ in what they move: a chosen or own object, the object of the camera that is active at
 * that moment, or the own object with a jolt that may point at another one. The tweens are not
 * kept, so once begun a shake cannot be stopped through these components.
 */
#include "Common/Tweens/Shakes.h"

#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tweens/Tweens.h"

namespace Velmora::Common {
namespace {
/// Shakes of authored objects swing as often as this a second.
constexpr int ShakeVibrato = 10;
/// The camera's swings turn by up to this many degrees each, so that it shakes all about.
constexpr float ScreenshakeRandomness = 90;
} // namespace

// Takes its length from the argument and leaves `duration` alone; Run passes that field in.
// `direction` is not normalised, so (1, 0, 0) with a shake of 2 reaches 2 units along x. The 0 for
// randomness keeps the swings on that line.
void Shake::RunFor(float seconds) {
    SceneObject& target = overrideTarget ? *overrideTarget : GetObject();
    Tweens::Shake(target, seconds, direction * shake, ShakeVibrato, 0, fadeOut)->SetEase(ease);
}

// Looks the brain up once, so a change of main camera after this is not followed. With no main
// camera brain_ stays empty and Fire does nothing.
void Screenshake::Start() {
    Camera* main = Camera::Main();
    brain_ = main ? main->GetComponent<CameraBrain>() : Ref<CameraBrain>();
}

void Screenshake::Fire() {
    // The active camera is asked for at each fire, since it can change between shakes. A shake
    // under way stays on the camera it began on.
    const Ref<VirtualCamera> active = brain_ ? brain_->ActiveCamera() : Ref<VirtualCamera>();
    if (!active)
        return;
    Tweens::Shake(active->GetObject(), duration, strength * strengthScale, vibrato, ScreenshakeRandomness, true)
        ->SetUnscaled(ignoreTimescale);
}

// running_ goes up before the tween is made and comes down in its completion callback. It blocks a
// new fire only with ignoreIfRunning; otherwise another shake starts at once.
void JumpPosition::Fire() {
    if (running_ && ignoreIfRunning)
        return;
    running_ = true;
    // Target mode without a reference falls back to the strength. The offset is taken between
    // world positions at the moment of firing, so a target that moves later is not followed: from
    // (3, 2, 0) to (5, 2, 0) the jolt is (2, 0, 0). strengthScale does not apply to it.
    const Vec3 jolt = mode == Mode::Target && targetPosRef ? targetPosRef->Position() - GetObject().Position()
                                                           : strength * strengthScale;
    Tweens::Shake(GetObject(), duration, jolt, vibrato, 0, true)
        ->SetUnscaled(ignoreTimescale)
        .OnComplete({this, [this] { running_ = false; }});
}

} // namespace Velmora::Common

namespace Velmora {
using Common::JumpPosition;
using Common::Screenshake;
using Common::Shake;

VELMORA_TYPE(Shake, MonoBehaviour) {
    type.Field("direction", &Shake::direction);
    type.Field("duration", &Shake::duration);
    type.Field("shake", &Shake::shake);
    type.Field("ease", &Shake::ease);
    type.Field("fadeOut", &Shake::fadeOut);
    type.Field("overrideTarget", &Shake::overrideTarget);
    type.Method("Run", &Shake::Run);
    type.Method("RunFor", &Shake::RunFor);
}

VELMORA_TYPE(Screenshake, MonoBehaviour) {
    type.Field("duration", &Screenshake::duration);
    type.Field("strength", &Screenshake::strength);
    type.Field("strengthScale", &Screenshake::strengthScale);
    type.Field("vibrato", &Screenshake::vibrato);
    type.Field("ignoreTimescale", &Screenshake::ignoreTimescale);
    type.Method("Fire", &Screenshake::Fire);
}

VELMORA_TYPE(JumpPosition, MonoBehaviour) {
    type.Field("mode", &JumpPosition::mode);
    type.Field("duration", &JumpPosition::duration);
    type.Field("strength", &JumpPosition::strength);
    type.Field("strengthScale", &JumpPosition::strengthScale);
    type.Field("targetPosRef", &JumpPosition::targetPosRef);
    type.Field("vibrato", &JumpPosition::vibrato);
    type.Field("ignoreTimescale", &JumpPosition::ignoreTimescale);
    type.Field("ignoreIfRunning", &JumpPosition::ignoreIfRunning);
    type.Method("Fire", &JumpPosition::Fire);
}

} // namespace Velmora
