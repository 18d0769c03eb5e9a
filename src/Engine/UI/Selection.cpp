/*
 * Routes pointer, move and submit input to UI objects and keeps the single selection. Each frame's
 * pointer events are translated into the UI functions, which raycast to find an object, climb to
 * the nearest ancestor with a suitable handler and notify its components. A press is remembered
 * per pointer from down to up or cancel, which lets drags and clicks be told apart and lets a
 * release reach the object that was pressed. Handlers may change the scene while they run, so data
 * is copied and state updated before most notices.
 */
#include "Engine/UI/Selection.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Pointers.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"

#include <unordered_map>

namespace Velmora {
namespace {

// What one pointer holds between going down and coming up. The two targets are found separately,
// so a button inside a scrolling list can take the press while the list takes the drag.
struct Press {
    Ref<SceneObject> target;
    Ref<SceneObject> dragTarget;
    PointerEventData event;
    bool dragging = false;
};

/// Also hands each frame's pointer events to the UI.
struct SelectionState : Object {
    Ref<SceneObject> selected;
    Ref<Selectable> hovered;
    bool selecting = false;
    std::unordered_map<int, Press> presses;

    // Creating the state is what connects the UI to pointer input, which is why UI::Start merely
    // touches it.
    SelectionState() { Engine::At(Phase::UiInput).Subscribe(this, &SelectionState::TakePointers); }

    void TakePointers() {
        for (const PointerEvent& event : Pointers::ThisFrame()) {
            switch (event.phase) {
            case PointerPhase::Down:
                // Of the mouse buttons only button 0 presses; other devices are not filtered by
                // button.
                if (event.device != DeviceKind::Mouse || event.button == 0)
                    UI::PointerDown(event.pointer, event.position);
                break;
            case PointerPhase::Move:
                // An event that carries scroll is handled as a wheel step alone and moves neither
                // hover nor drag.
                if (event.scroll != Vec2())
                    UI::Scroll(event.position, event.scroll);
                else
                    UI::PointerMove(event.pointer, event.position);
                break;
            case PointerPhase::Up:
                if (event.device != DeviceKind::Mouse || event.button == 0)
                    UI::PointerUp(event.pointer, event.position);
                break;
            case PointerPhase::Cancel:
                UI::PointerCancel(event.pointer);
                break;
            }
        }
    }
};

EngineLocal<SelectionState> state;

/// The nearest object at or above `object` with a component of kind T, or null.
template <class T>
Ref<SceneObject> HandlerAbove(Ref<SceneObject> object) {
    for (SceneObject* at = object.Get(); at; at = at->Parent().Get()) {
        bool found = false;
        // T may be a handler interface that is not itself a Component, hence the cross-cast to ask
        // whether it is active.
        at->ForEachComponent<T>(
            [&](T& handler) { found = found || dynamic_cast<Component&>(handler).IsActiveAndEnabled(); });
        if (found)
            return at;
    }
    return {};
}

template <class T, class Call>
void Tell(const Ref<SceneObject>& object, Call call) {
    if (!object)
        return;
    // Gathered first: a handler may add or remove components.
    std::vector<Ref<Component>> handlers;
    object->ForEachComponent<T>([&](T& handler) { handlers.emplace_back(&dynamic_cast<Component&>(handler)); });
    // Each handler is checked again just before its call, because an earlier one may have
    // destroyed or disabled it.
    for (const Ref<Component>& handler : handlers)
        if (handler && handler->IsActiveAndEnabled())
            Guarded(handler.Get(), [&] { call(dynamic_cast<T&>(*handler)); });
}

bool HasOwnCanvas(const SceneObject& object) {
    bool found = false;
    object.ForEachComponent<Canvas>([&](const Canvas& canvas) { found = found || canvas.IsEnabled(); });
    return found;
}

/// Searches from the top of the drawing down; canvases further down are searched on their own.
bool FindHit(const SceneObject& object, Vec2 position, Ref<SceneObject>& hit, bool isRoot = true) {
    if (!object.IsActive() || (!isRoot && HasOwnCanvas(object)))
        return false;
    // Later children draw over earlier ones, and children over their parent, so the search runs
    // last child first and tries the object's own graphics at the end.
    for (int i = object.ChildCount() - 1; i >= 0; --i)
        if (FindHit(object.Child(i), position, hit, false))
            return true;
    bool struck = false;
    object.ForEachComponent<Graphic>([&](const Graphic& graphic) {
        struck = struck || (graphic.IsEnabled() && graphic.raycastTarget && graphic.HitTest(position));
    });
    // A struck object whose groups refuse raycasts counts as a miss, so the search goes on to what
    // lies behind it.
    if (!struck || !CanvasGroup::AllowsRaycasts(object))
        return false;
    hit = const_cast<SceneObject*>(&object);
    return true;
}

} // namespace

Vec2 DirectionOf(MoveDirection direction) {
    switch (direction) {
    case MoveDirection::Left:
        return {-1, 0};
    case MoveDirection::Right:
        return {1, 0};
    case MoveDirection::Up:
        return {0, 1};
    case MoveDirection::Down:
        return {0, -1};
    }
    return {};
}

namespace UI {

void Start() {
    *state;
}

Ref<SceneObject> Selected() {
    return state->selected ? state->selected : Ref<SceneObject>();
}

void Select(Ref<SceneObject> object) {
    SelectionState& current = *state;
    // Covers both notices below: a handler that selects something from inside OnSelect or
    // OnDeselect is turned away, so the two notices cannot nest.
    if (current.selecting) {
        Log::Warning("A selection was asked for while another was being made; it is ignored");
        return;
    }
    if (object == current.selected)
        return;
    current.selecting = true;
    const Ref<SceneObject> previous = current.selected;
    Tell<SelectHandler>(previous, [](SelectHandler& handler) { handler.OnDeselect(); });
    // Changed between the two notices: during OnDeselect the old object is still the selected one,
    // and during OnSelect the new one already is, which tint refreshes rely on.
    current.selected = object;
    Tell<SelectHandler>(object, [](SelectHandler& handler) { handler.OnSelect(); });
    current.selecting = false;
}

void ClearSelection() {
    Select({});
}

void Move(MoveDirection direction) {
    const Ref<SceneObject> selected = Selected();
    const Ref<Selectable> from = selected ? selected->GetComponent<Selectable>() : Ref<Selectable>();
    if (!from)
        return;
    if (const Ref<Selectable> to = from->FindSelectableOn(direction))
        to->Select();
}

void Submit() {
    Tell<SubmitHandler>(Selected(), [](SubmitHandler& handler) { handler.OnSubmit(); });
}

Ref<SceneObject> Raycast(Vec2 position) {
    const std::vector<Ref<Canvas>> canvases = Canvas::All();
    // Walks the canvases backwards so that the one drawn last is asked first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Ref<SceneObject> hit;
        if (FindHit((*canvas)->GetObject(), position, hit))
            return hit;
    }
    return {};
}

void PointerDown(int pointerId, Vec2 position) {
    const Ref<SceneObject> hit = Raycast(position);
    const Ref<SceneObject> target = HandlerAbove<PointerHandler>(hit);
    Press& press = state->presses[pointerId];
    // Replaces anything left from an earlier press of the same pointer, including its dragging
    // flag.
    press = {target, HandlerAbove<DragHandler>(hit), {pointerId, position, position, {}}};
    const Ref<SceneObject> selectable = HandlerAbove<Selectable>(hit);
    const Ref<Selectable> chosen = selectable ? selectable->GetComponent<Selectable>() : Ref<Selectable>();
    // Selection changes before OnPointerDown is sent. A press on empty space or on a disabled
    // control leaves the selection as it was.
    if (chosen && chosen->IsInteractable())
        chosen->Select();
    const PointerEventData event = press.event;
    // Others that read pointers can tell that the UI took this one.
    if (target && Pointers::Find(pointerId))
        Pointers::Capture(pointerId, target);
    Tell<PointerHandler>(target, [&](PointerHandler& handler) { handler.OnPointerDown(event); });
}

void Hover(Vec2 position) {
    const Ref<SceneObject> over = HandlerAbove<Selectable>(Raycast(position));
    const Ref<Selectable> now = over ? over->GetComponent<Selectable>() : Ref<Selectable>();
    if (now == state->hovered)
        return;
    // The new hover is stored before either control is told.
    if (const Ref<Selectable> before = std::exchange(state->hovered, now))
        before->SetHovered(false);
    if (now)
        now->SetHovered(true);
}

void PointerMove(int pointerId, Vec2 position) {
    if (pointerId == 0)
        Hover(position);
    const auto found = state->presses.find(pointerId);
    if (found == state->presses.end())
        return;
    Press& press = found->second;
    press.event.delta = position - press.event.position;
    press.event.position = position;
    // Handlers can lower the threshold but not raise it: the smallest value wins, starting from
    // the default of 4.
    float threshold = DragHandler::DefaultDragThreshold;
    if (press.dragTarget)
        press.dragTarget->ForEachComponent<DragHandler>(
            [&](const DragHandler& handler) { threshold = std::min(threshold, handler.DragThreshold()); });
    // Pressed at x 100, a move to 102 stays under a threshold of 4 and sends nothing. A further
    // move to 105 starts the drag with a delta of 5, not 3, so the content does not lag behind the
    // pointer.
    if (!press.dragging && glm::distance(position, press.event.pressPosition) >= threshold) {
        press.dragging = true;
        // The move that starts a drag counts from the press.
        press.event.delta = position - press.event.pressPosition;
    }
    if (!press.dragging)
        return;
    const PointerEventData event = press.event;
    Tell<DragHandler>(press.dragTarget, [&](DragHandler& handler) { handler.OnDrag(event); });
}

void PointerUp(int pointerId, Vec2 position) {
    const auto found = state->presses.find(pointerId);
    if (found == state->presses.end())
        return;
    // Copied and erased first, so handlers that start or end presses cannot invalidate what is
    // used below.
    Press press = found->second;
    state->presses.erase(found);
    press.event.delta = position - press.event.position;
    press.event.position = position;
    const PointerEventData event = press.event;
    Tell<PointerHandler>(press.target, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
    // The raycast comes after OnPointerUp, so a click needs the target to be under the pointer
    // still once that notice has run.
    const Ref<SceneObject> over = HandlerAbove<PointerHandler>(Raycast(position));
    // Moving far with nothing to drag does not count as dragging, so a click is still possible
    // then.
    const bool dragged = press.dragging && press.dragTarget;
    if (press.target && over == press.target && !dragged)
        Tell<PointerHandler>(press.target, [&](PointerHandler& handler) { handler.OnPointerClick(event); });
}

void PointerCancel(int pointerId) {
    const auto found = state->presses.find(pointerId);
    if (found == state->presses.end())
        return;
    const Press press = found->second;
    state->presses.erase(found);
    const PointerEventData event = press.event;
    // The target hears an ordinary release, which lets it drop its pressed state; no click
    // follows.
    Tell<PointerHandler>(press.target, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
}

void Scroll(Vec2 position, Vec2 amount) {
    // Needs no press and no threshold: the nearest drag handler at or above the point gets the
    // step.
    Tell<DragHandler>(HandlerAbove<DragHandler>(Raycast(position)),
                      [&](DragHandler& handler) { handler.OnScroll(amount); });
}

namespace {
Ref<Selectable> FirstIn(const SceneObject& object) {
    if (!object.IsActive())
        return {};
    Ref<Selectable> found;
    // An object's own components come before its children, and the first match ends the search. An
    // inactive object hides its whole subtree.
    object.ForEachComponent<Selectable>([&](Selectable& selectable) {
        if (!found && selectable.IsEnabled() && selectable.IsInteractable())
            found = &selectable;
    });
    for (int i = 0; !found && i < object.ChildCount(); ++i)
        found = FirstIn(object.Child(i));
    return found;
}
} // namespace

Ref<Selectable> FindSelectableByText(std::string_view wanted) {
    Ref<Selectable> partial;
    for (const Ref<Selectable>& selectable : Selectable::All()) {
        if (!selectable->IsInteractable())
            continue;
        for (const Ref<Text>& text : selectable->GetObject().GetComponentsInChildren<Text>()) {
            if (!text->IsShown())
                continue;
            const std::string shown = text->VisibleText();
            if (shown == wanted)
                return selectable;
            // Only the first partial match is kept, and the loop goes on in case an exact one
            // follows: looking for "Play" passes over "Play again" if a later control reads just
            // "Play".
            if (!partial && shown.find(wanted) != std::string::npos)
                partial = selectable;
        }
    }
    return partial;
}

Ref<Selectable> FirstActiveSelectable(const SceneObject& root) {
    return FirstIn(root);
}

} // namespace UI
} // namespace Velmora
