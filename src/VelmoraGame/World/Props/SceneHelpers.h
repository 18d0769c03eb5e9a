#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tweens/Ease.h"

#include <memory>

namespace Velmora {
class Tween;
class VirtualCamera;
} // namespace Velmora

namespace Velmora::Common {
class ObjectInspector;
}

namespace Velmora::Game {

/// On a 16:10 screen the picture fills the screen, its overhanging edges cut, instead of showing bars.
class ConfigurePixelPerfectCamByAspectRatio : public MonoBehaviour {
public:
    static constexpr float AspectRatioOf16By10 = 1.6f;

private:
    VELMORA_DESCRIBED;

    void Start() override;
};

/// Makes the virtual camera on its object follow the scene's player, once it has a confiner to keep it in, unless
/// no confiner is required.
class PlayerFollowCam : public MonoBehaviour {
public:
    bool requireConfiner = true;

private:
    VELMORA_DESCRIBED;

    void Start() override;
};

/// Stands at the inspect point of what the player could inspect now, for a prompt placed on it.
class FollowPlayerInspectPoint : public MonoBehaviour {
private:
    VELMORA_DESCRIBED;

    void Start() override;
    void Update() override;

    Ref<Common::ObjectInspector> inspect_;
};

/// Moves from where it woke to where its target stood then, each time it is enabled.
class TweenToTargetOnEnable : public MonoBehaviour {
public:
    Ref<SceneObject> targetRef;
    float duration = 1;
    Ease ease = Ease::Linear;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 startPos_{};
    Vec3 targetPos_{};
    std::shared_ptr<Tween> tween_;
};

} // namespace Velmora::Game
