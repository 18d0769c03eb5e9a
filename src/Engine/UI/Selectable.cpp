/*
 * Keeps UI controls tinted according to their state and finds the neighbour that a directional
 * move should reach. Enabled controls register in a list held per engine, which the geometric
 * search reads through All. Selection, pointer and hover notices change a few flags and then
 * recompute the tint from scratch, so no notice needs to know the previous colour. Button and
 * Toggle build on this and funnel both submits and clicks through one guarded action.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"

namespace Velmora {

VELMORA_TYPE(Navigation) {
    type.Field("mode", &Navigation::mode);
    type.Field("selectOnUp", &Navigation::selectOnUp);
    type.Field("selectOnDown", &Navigation::selectOnDown);
    type.Field("selectOnLeft", &Navigation::selectOnLeft);
    type.Field("selectOnRight", &Navigation::selectOnRight);
}

VELMORA_TYPE(ColorBlock) {
    type.Field("normal", &ColorBlock::normal);
    type.Field("highlighted", &ColorBlock::highlighted);
    type.Field("pressed", &ColorBlock::pressed);
    type.Field("selected", &ColorBlock::selected);
    type.Field("disabled", &ColorBlock::disabled);
}

VELMORA_TYPE(Selectable, MonoBehaviour) {
    type.Field("interactable", &Selectable::interactable);
    type.Field("navigation", &Selectable::navigation);
    type.Field("targetGraphic", &Selectable::targetGraphic);
    type.Field("colors", &Selectable::colors);
    type.Method("Select", &Selectable::Select);
}

VELMORA_TYPE(Button, Selectable) {
    type.Field("onClick", &Button::onClick);
    type.Method("Press", &Button::Press);
}

VELMORA_TYPE(Toggle, Selectable) {
    type.Field("isOn", &Toggle::isOn);
    type.Field("graphic", &Toggle::graphic);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Method("SetIsOn", &Toggle::SetIsOn);
}

namespace {

// Entries are added by OnEnable and removed by OnDisable; All filters them again, so an entry here
// may be null or inactive.
struct Selectables {
    std::vector<Ref<Selectable>> enabled;
};

EngineLocal<Selectables> selectables;

// Scales the direction by half the size on each axis. For a 100 by 40 rectangle centred on the
// origin, right gives (50, 0) and up gives (0, 20).
Vec2 EdgePoint(const Rect& rect, Vec2 direction) {
    const Vec2 half = rect.Size() / 2.0f;
    return rect.Center() + Vec2{direction.x * half.x, direction.y * half.y};
}

} // namespace

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(GetObject());
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    RefreshTint();
}

bool Selectable::IsSelected() const {
    return UI::Selected() == Ref<SceneObject>(&GetObject());
}

void Selectable::Select() {
    UI::Select(&GetObject());
}

Ref<Selectable> Selectable::FindSelectableOn(MoveDirection direction) const {
    using Mode = Navigation::Mode;
    const Mode mode = navigation.mode;
    // An explicit link is returned as it is, even when null or not interactable; there is no
    // fallback to the geometric search.
    if (mode == Mode::Explicit) {
        switch (direction) {
        case MoveDirection::Up:
            return navigation.selectOnUp;
        case MoveDirection::Down:
            return navigation.selectOnDown;
        case MoveDirection::Left:
            return navigation.selectOnLeft;
        case MoveDirection::Right:
            return navigation.selectOnRight;
        }
    }
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    if (mode == Mode::None || (mode == Mode::Horizontal && !horizontal) || (mode == Mode::Vertical && horizontal))
        return {};
    // Automatic mode arrives here for all directions, Horizontal and Vertical only for moves along
    // their own axis.
    return FindSelectable(DirectionOf(direction));
}

Ref<Selectable> Selectable::FindSelectable(Vec2 direction) const {
    const auto rect = GetComponent<RectTransform>();
    if (!rect)
        return {};
    direction = Normalized(direction);
    const Vec2 from = EdgePoint(rect->WorldRect(), direction);
    float best = 0;
    Ref<Selectable> chosen;
    for (const Ref<Selectable>& other : All()) {
        // A mode of None also hides a control from this search, though an explicit link can still
        // lead to it.
        if (other.Get() == this || !other->IsInteractable() || other->navigation.mode == Navigation::Mode::None)
            continue;
        const auto otherRect = other->GetComponent<RectTransform>();
        if (!otherRect)
            continue;
        const Vec2 toward = otherRect->WorldRect().Center() - from;
        const float along = glm::dot(direction, toward);
        // Skips what lies behind or exactly beside the edge point. It also keeps a zero-length
        // vector away from the division below.
        if (along <= 0)
            continue;
        // Nearer wins, and so does straighter: the score falls with the square of the distance.
        const float score = along / glm::dot(toward, toward);
        if (score > best) {
            best = score;
            chosen = other;
        }
    }
    return chosen;
}

std::vector<Ref<Selectable>> Selectable::All() {
    std::vector<Ref<Selectable>> all;
    for (const Ref<Selectable>& selectable : selectables->enabled)
        if (selectable && selectable->IsActiveAndEnabled())
            all.push_back(selectable);
    return all;
}

void Selectable::SetHovered(bool hovered) {
    hovered_ = hovered;
    RefreshTint();
}

void Selectable::OnSelect() {
    RefreshTint();
}

void Selectable::OnDeselect() {
    // Set only for this one refresh, so that the selected colour is passed over while IsSelected
    // still answers true.
    deselecting_ = true;
    RefreshTint();
    deselecting_ = false;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    RefreshTint();
}

void Selectable::OnEnable() {
    selectables->enabled.emplace_back(this);
    RefreshTint();
}

void Selectable::OnDisable() {
    // Cleared so that a control disabled in mid-press does not come back looking pressed or
    // hovered; OnEnable repaints it.
    pressed_ = hovered_ = false;
    // The same sweep drops entries whose control is already gone.
    if (Selectables* state = selectables.IfMade())
        std::erase_if(state->enabled, [&](const Ref<Selectable>& s) { return !s || s.Get() == this; });
}

void Selectable::RefreshTint() {
    if (!targetGraphic)
        return;
    // The first match wins: disabled hides every other state, and a pressed control shows pressed
    // even when it is also selected and hovered.
    const Color tint = !IsInteractable()               ? colors.disabled
                       : pressed_                      ? colors.pressed
                       : IsSelected() && !deselecting_ ? colors.selected
                       : hovered_                      ? colors.highlighted
                                                       : colors.normal;
    targetGraphic->SetColor(tint);
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable())
        InvokeGuarded(onClick);
}

void Toggle::SetIsOn(bool value) {
    // Setting the current value again raises no event, so listeners that write the value back do
    // not loop.
    if (value == isOn)
        return;
    // State and graphic change first, so listeners already find the new value in isOn.
    SetIsOnWithoutNotify(value);
    InvokeGuarded(onValueChanged, value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    RefreshGraphic();
}

void Toggle::OnSubmit() {
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    OnSubmit();
}

void Toggle::Start() {
    // Brings the graphic in line with an isOn that was assigned without going through the setters.
    RefreshGraphic();
}

void Toggle::RefreshGraphic() {
    if (graphic)
        graphic->SetEnabled(isOn);
}

} // namespace Velmora
