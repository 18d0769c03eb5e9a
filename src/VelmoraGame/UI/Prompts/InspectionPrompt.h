#pragma once

#include "Engine/Core/Component.h"

// World-space prompts over inspectable objects: the prompt shown while the player targets the object, and a marker
// that slides aside while it is not targeted.

namespace Velmora::Common {
class MonoInspectableBase;
}

namespace Velmora::Game {

/// Shown while its inspectable is targeted, hidden during an inspection, and shown again after one only when the
/// object is still targeted.
class InspectionPrompt : public MonoBehaviour {
public:
    void Show();
    void Hide();

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;
    void OnInspectFinished();

    Ref<Common::MonoInspectableBase> owner_;
};

/// Rests at `positionWhenNotTargeted` while its inspectable is not targeted, and slides back when it is.
class MoveWhenNotTargeted : public MonoBehaviour {
public:
    Ref<SceneObject> positionWhenNotTargeted;
    float animDuration = 0.2f;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnTargeted();
    void OnNotTargeted();

    Ref<Common::MonoInspectableBase> owner_;
    Vec3 originalPosition_{};
};

} // namespace Velmora::Game
