#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Tweens/Ease.h"

namespace Velmora {
class CameraBrain;
}

namespace Velmora::Common {

/// Shakes an object back and forth along `direction`.
class Shake : public MonoBehaviour {
public:
    Vec3 direction{1, 0, 0};
    float duration = 0.3f;
    float shake = 2;
    Ease ease = Ease::Linear;
    bool fadeOut = false;
    /// The own object when not given.
    Ref<SceneObject> overrideTarget;

    void Run() { RunFor(duration); }
    void RunFor(float seconds);

private:
    VELMORA_DESCRIBED;
};

/// Shakes the active virtual camera: an offset on top of its follow, fading out.
class Screenshake : public MonoBehaviour {
public:
    float duration = 0.5f;
    Vec3 strength{1, 1, 0};
    float strengthScale = 1;
    int vibrato = 10;
    bool ignoreTimescale = false;

    void Fire();

private:
    VELMORA_DESCRIBED;
    void Start() override;
    Ref<CameraBrain> brain_;
};

/// A one-off jolt of its own object: by a strength, or towards another object and back.
class JumpPosition : public MonoBehaviour {
public:
    enum class Mode { Strength = 0, Target = 1 };

    Mode mode = Mode::Strength;
    float duration = 0.5f;
    Vec3 strength{1, 1, 0};
    float strengthScale = 1;
    Ref<SceneObject> targetPosRef;
    int vibrato = 10;
    bool ignoreTimescale = false;
    /// A fire while the last jolt runs does nothing.
    bool ignoreIfRunning = false;

    bool IsStrengthMode() const { return mode == Mode::Strength; }
    bool IsTargetMode() const { return mode == Mode::Target; }
    bool Running() const { return running_; }
    void Fire();

private:
    VELMORA_DESCRIBED;
    bool running_ = false;
};
VELMORA_ENUM(JumpPosition::Mode, Strength, Target);

} // namespace Velmora::Common
