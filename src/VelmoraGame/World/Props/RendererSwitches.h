#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora {
class BoxCollider2D;
class Material;
class Renderer;
class SortingGroup;
class SpriteRenderer;
class Texture;
} // namespace Velmora

namespace Velmora::Game {

/// Gives the renderers and box colliders below a tiled or sliced sprite sizes that follow its size.
class PropagateSpriteSize : public MonoBehaviour {
public:
    struct ColliderTarget {
        Vec2 scaling{1, 1};
        Vec2 margin{0, 0};
        bool autoOffset = false;
        Vec2 scaledOffset{0, 0};
        Ref<BoxCollider2D> target;
    };

    Ref<SpriteRenderer> self;
    std::vector<Ref<SpriteRenderer>> targets;
    std::vector<ColliderTarget> colliderTargets;

    void Refresh();

private:
    VELMORA_DESCRIBED;
};

/// Keeps its object where it was in the world while a parent is punched or shaken.
class PunchSpriteFixate : public MonoBehaviour {
private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void RememberWorldPose();
    void RestoreLocalPose();

    Vec3 storedPosGlobal_{};
    float storedRotGlobal_ = 0;
    Vec3 startPosLocal_{};
    float startRotLocal_ = 0;
    bool initialized_ = false;
};

/// Puts the sorting group of its object or a parent at `sortingOrder` while enabled.
class SortingGroupOrderSetter : public MonoBehaviour {
public:
    int sortingOrder = 1;

    void SetOn();
    /// Back to the order the group had when the setter woke.
    void SetOff();

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnEnable() override { SetOn(); }
    void OnDisable() override { SetOff(); }

    Ref<SortingGroup> target_;
    int defaultOrder_ = 0;
};

/// Draws its renderer with `material` while enabled.
class SwitchMaterialWhileEnabled : public MonoBehaviour {
public:
    Ref<Renderer> target;
    Material* material = nullptr;

    void SetOn();
    void SetOff();

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { SetOff(); }

    bool started_ = false;
    Material* lastMaterial_ = nullptr;
};

/// Gives its renderer a texture of its own under a shader name, such as a normal map.
class ManualPropertyBlockTextureSetter : public MonoBehaviour {
public:
    Texture* texture = nullptr;
    std::string id = "_NormalMap";

private:
    VELMORA_DESCRIBED;

    void Awake() override;
};

} // namespace Velmora::Game
