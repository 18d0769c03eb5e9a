#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selection.h"

namespace Velmora {

class Selectable;

/// How moves leave a Selectable. Automatic picks the nearest one in the direction of the move; Horizontal and
/// Vertical do so only along their axis; Explicit takes the ones given.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };

    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

    bool operator==(const Navigation&) const = default;
};
VELMORA_ENUM(Navigation::Mode, None, Horizontal, Vertical, Automatic, Explicit);

/// Colours that a Selectable gives its target graphic in each state.
struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

/// A UI element that can be selected, and navigated to and from.
class Selectable : public MonoBehaviour, public SelectHandler, public PointerHandler {
public:
    bool interactable = true;
    Navigation navigation;
    /// Tinted by `colors` when set.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    /// Its own flag and every canvas group above it agree.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    bool IsSelected() const;
    void Select();
    /// The mouse is over it; the UI sets it.
    bool IsHovered() const { return hovered_; }
    void SetHovered(bool hovered);

    /// The neighbour that a move in that direction reaches, by its navigation; null for none.
    Ref<Selectable> FindSelectableOn(MoveDirection direction) const;
    /// The nearest selectable that lies in `direction` from this one's edge, whatever the navigation says.
    Ref<Selectable> FindSelectable(Vec2 direction) const;

    /// The active, enabled ones, in order of enabling.
    static std::vector<Ref<Selectable>> All();

protected:
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    VELMORA_DESCRIBED;

    void RefreshTint();

    bool pressed_ = false;
    bool hovered_ = false;
    /// The deselect notice comes while the selection still names this element.
    bool deselecting_ = false;
};

class Button : public Selectable, public SubmitHandler {
public:
    Event<> onClick;

    /// Raises onClick when it is interactable.
    void Press();

private:
    VELMORA_DESCRIBED;

    void OnSubmit() override { Press(); }
    void OnPointerClick(const PointerEventData&) override { Press(); }
};

class Toggle : public Selectable, public SubmitHandler {
public:
    bool isOn = true;
    /// Shown while on.
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    void SetIsOn(bool value);
    /// Changes the state and its look without telling the listeners.
    void SetIsOnWithoutNotify(bool value);

private:
    VELMORA_DESCRIBED;

    void OnSubmit() override;
    void OnPointerClick(const PointerEventData&) override;
    void Start() override;
    void RefreshGraphic();
};

} // namespace Velmora
