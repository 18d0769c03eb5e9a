#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {

/// The root of a UI tree drawn over the game, in screen pixels with y up. Canvases draw by `sortOrder`, higher on
/// top, and in order of enabling when equal; within one, later siblings draw over earlier ones.
/// The canvas covers the screen: 640x360 units at `scale` 1, fewer and larger at higher scales.
class Canvas : public Component {
public:
    int sortOrder = 0;
    float scale = 1;

    void SetSortOrder(int order);
    void SetScale(float value);
    /// Asks for layout again after `scale` was written directly.
    void MarkLayoutDirty();
    /// Its size in canvas units.
    Vec2 Size() const;

    /// The screen in pixels, which the host sets when the window changes. 640x360 by default.
    static Vec2Int ScreenSize();
    static void SetScreenSize(Vec2Int size);
    static constexpr Vec2Int ReferenceSize{640, 360};

    /// The enabled canvases, in drawing order, lowest first.
    static std::vector<Ref<Canvas>> All();
    /// The same without a list, for each frame's drawing.
    static void ForEachInOrder(const std::function<void(const Canvas&)>& visit);

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    int ExecutionOrder() const override { return EngineOrder - 1; }

    std::uint64_t enableOrder_ = 0;
};

/// Fades and locks a whole subtree. Groups multiply their alpha down the tree, and a group that is not interactable
/// or does not block raycasts says so for everything below it, unless a lower group ignores its parents.
/// An alpha of 0 hides but still takes input.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The alpha that `object` is drawn with, from all groups at or above it.
    static float AlphaOf(const SceneObject& object);
    /// False when an enabled group at or above it is not interactable.
    static bool AllowsInteraction(const SceneObject& object);
    /// False when an enabled group at or above it does not block raycasts: pointers pass through.
    static bool AllowsRaycasts(const SceneObject& object);

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora
