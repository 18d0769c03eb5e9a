#pragma once

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Support/GameTest.h"

namespace Velmora {

struct ElementPlacement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};
    Vec2 position{};
};

/// A test with an overlay canvas of 640x360, and a short way to put elements on it.
class UiTest : public GameTest {
public:
    Ref<SceneObject> canvasObject = SceneObject::Create("Canvas");
    Ref<Canvas> canvas = canvasObject->AddComponent<Canvas>();

    using Placement = ElementPlacement;

    /// An element under `parent`, or under the canvas.
    Ref<RectTransform> Element(const std::string& name, Placement placement = {}, Ref<SceneObject> parent = {}) {
        Ref<SceneObject> object = SceneObject::Create(name, parent ? parent : canvasObject);
        Ref<RectTransform> rect = object->AddComponent<RectTransform>();
        rect->anchorMin = placement.anchorMin;
        rect->anchorMax = placement.anchorMax;
        rect->pivot = placement.pivot;
        rect->sizeDelta = placement.size;
        rect->anchoredPosition = placement.position;
        rect->MarkDirty();
        return rect;
    }
    Ref<RectTransform> Element(const std::string& name, Placement placement, const Ref<RectTransform>& parent) {
        return Element(name, placement, Ref<SceneObject>(&parent->GetObject()));
    }

    /// Its rectangle on the screen after layout.
    Rect ScreenRect(const Ref<RectTransform>& rect) {
        RectTransform::RebuildNow(*rect);
        return rect->WorldRect();
    }
};

} // namespace Velmora
