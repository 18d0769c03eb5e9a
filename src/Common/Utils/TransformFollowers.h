#pragma once

#include "Engine/Core/Component.h"

// Components that keep their object where another is, or where it was.
namespace Velmora::Common {

/// Late in each frame, moves to the target's position.
class FollowObject : public MonoBehaviour {
public:
    Ref<SceneObject> target;

private:
    VELMORA_DESCRIBED;
    void LateUpdate() override;
};

/// Keeps `offset` away from its target: at start, each frame and late in each frame.
class FollowTransform : public MonoBehaviour {
public:
    bool followPosition = true;
    Ref<SceneObject> target;
    Vec3 startingPosition{};
    Vec3 offset{};

private:
    VELMORA_DESCRIBED;
    void Start() override { Follow(); }
    void Update() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void Follow();
};

/// Keeps the world scale, and the chosen axes of the world position, that its object had when it woke.
class FixateTransform : public MonoBehaviour {
public:
    bool fixateScale = false;
    bool fixatePosition = false;
    bool fixateX = true;
    bool fixateY = true;
    bool fixateZ = true;
    Vec3 startingScale{1, 1, 1};
    Vec3 startingPosition{};

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void Update() override;
};

} // namespace Velmora::Common
