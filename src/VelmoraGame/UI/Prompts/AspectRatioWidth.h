#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {
class Camera;
class RectTransform;
} // namespace Velmora

namespace Velmora::Game {

/// Gives an element one of two widths: the narrow one on a 16:10 screen, the wide one on every other, and follows
/// the window while it lives.
class CorrectRectTransformSetterDependantOnAspectRatio : public MonoBehaviour {
public:
    static constexpr float AspectRatioOf16By10 = 1.6f;
    static constexpr float WidthFor16By9DeltaSize = 640;
    static constexpr float WidthFor16By10DeltaSize = 576;
    static constexpr float WidthFor16By9ForDialoguesDeltaSize = 590;
    static constexpr float WidthFor16By10ForDialoguesDeltaSize = 570;

    Ref<RectTransform> rectTransform;
    bool isForDialogueBoxes = false;

    /// The width for a screen of this size.
    float WidthFor(Vec2Int screen) const;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    Routine WatchResolution();
    Routine SetWidth();
    void Initialize();

    bool hasCamera_ = false;
    Ref<Camera> myCamera_;
    float actualWidthFor16By9_ = WidthFor16By9DeltaSize;
    float actualWidthFor16By10_ = WidthFor16By10DeltaSize;
};

} // namespace Velmora::Game
