#pragma once

#include "Engine/Core/Component.h"

// The one UI selection of the running engine, and the input that reaches the UI: moves (keys and pads), submits, and
// pointers (mouse and fingers). The input service feeds it; tests may too.
//
// Selecting an object tells every component on it that is a SelectHandler, at once and in component order: first
// the old object hears OnDeselect, then the new one OnSelect. Selecting none is allowed.

namespace Velmora {

class Selectable;

enum class MoveDirection { Left, Right, Up, Down };
VELMORA_ENUM(MoveDirection, Left, Right, Up, Down);

/// Direction of a move, y up.
Vec2 DirectionOf(MoveDirection direction);

class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

struct PointerEventData {
    /// Each finger has its own; the mouse is 0.
    int pointerId = 0;
    /// In screen pixels, y up.
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
};

/// A component that follows presses on its object. The object that took a press keeps the pointer until it is
/// released, and hears the release even outside its rectangle; a click is a release over it, unless the pointer
/// dragged something on the way.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

/// A component that moves with pointers: the nearest one at or above a press hears the pointer's moves once it has
/// gone `DragThreshold` pixels, so that a list scrolls under the buttons that it holds. Wheels reach it too.
class DragHandler {
public:
    static constexpr float DefaultDragThreshold = 4;

    virtual ~DragHandler() = default;
    /// Controls that follow every move of a finger, such as a stick, make it 0.
    virtual float DragThreshold() const { return DefaultDragThreshold; }
    virtual void OnDrag(const PointerEventData&) = 0;
    virtual void OnScroll(Vec2 /*amount*/) {}
};

/// Components that act on the submit input while their object is selected.
class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

namespace UI {

/// From now on each frame's pointer events (see Engine/Input/Pointers.h) reach the UI. Canvases call it.
void Start();
/// Null when nothing is selected, or the selected object is gone.
Ref<SceneObject> Selected();
/// Does nothing when `object` is already selected. Selecting again from inside a notice is refused with a warning.
void Select(Ref<SceneObject> object);
void ClearSelection();

/// Moves the selection to the selected Selectable's neighbour in that direction, when it has one.
void Move(MoveDirection direction);
/// Tells the selected object's SubmitHandlers.
void Submit();

void PointerDown(int pointerId, Vec2 position);
/// Also moves the hover of the mouse (pointer 0), which lights a Selectable under it.
void PointerMove(int pointerId, Vec2 position);
void PointerUp(int pointerId, Vec2 position);
/// Ends a press without a click, as when the system takes a finger away.
void PointerCancel(int pointerId);
/// Scrolls whatever is under the point.
void Scroll(Vec2 position, Vec2 amount);

/// The object of the topmost graphic under a screen point, or null.
Ref<SceneObject> Raycast(Vec2 position);
/// The interactable Selectable that shows this text at or below it: one whose text is exactly that first, else one
/// whose text holds it. For tools that choose menu entries as a player reads them.
Ref<Selectable> FindSelectableByText(std::string_view text);
/// The first active, enabled and interactable Selectable at or below `root`, depth first.
Ref<Selectable> FirstActiveSelectable(const SceneObject& root);

} // namespace UI
} // namespace Velmora
