#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Renderer.h"

#include <vector>

// Components that switch others off while they cannot be seen.
namespace Velmora {
class Camera;
}

namespace Velmora::Common {

/// Keeps the main camera's view rectangle up to date each physics step, for the components that cull by it. It sits
/// on the main camera's object.
class CameraBounds : public MonoBehaviour {
public:
    Rect bounds{};
    Ref<Camera> cam;

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void FixedUpdate() override;
};

/// Enables its components exactly while a renderer of its object can be seen.
class DisableWhenNotRendered : public MonoBehaviour, public VisibilityListener {
public:
    Ref<Renderer> visibilityRenderer;
    /// Other components may add themselves.
    std::vector<Ref<Component>> toggleBehaviours;

protected:
    void SetComponentsEnabled(bool enable);
    void Start() override;
    void OnBecameVisible() override { SetComponentsEnabled(true); }
    void OnBecameInvisible() override { SetComponentsEnabled(false); }

private:
    VELMORA_DESCRIBED;
};

/// Enables its components while its centre lies inside the main camera's rectangle, widened by `paddingPercentage`,
/// or, with `checkVisibility`, while a renderer of its object is seen. It changes them only when that answer changes.
class DisableWhenNotInCamera : public DisableWhenNotRendered {
public:
    float paddingPercentage = 1.1f;
    Ref<SceneObject> centerTransform;
    bool checkVisibility = true;
    bool isVisible = false;
    bool isEnabled = true;
    Ref<CameraBounds> mainCameraBounds;
    Rect cameraBounds{};

    /// Left and bottom edges are inside, right and top ones outside.
    static bool Contains(const Rect& rect, Vec2 point);

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void FixedUpdate() override;
    void OnBecameVisible() override { isVisible = true; }
    void OnBecameInvisible() override { isVisible = false; }
    void SetState(bool enabled);
};

} // namespace Velmora::Common
