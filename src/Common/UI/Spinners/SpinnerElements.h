#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <string>
#include <vector>

namespace Velmora {
class Button;
class InputAction;
struct ActionContext;
class LocalizedLabel;
class Text;
} // namespace Velmora

namespace Velmora::Common {

/// A control that steps through values with left and right, on a button. Next and Previous raise onNext or
/// onPrevious after a step, onFail after a refused one.
/// While its button is selected, `changeAmountInput` (a 2D value) steps it: right forward, left back. With echo, a
/// held direction repeats after `echoDelay` seconds, `echoFrequency` steps a second, until released or pushed up or
/// down.
class GenericSpinnerElement : public MonoBehaviour {
public:
    /// A click steps forward.
    bool nextOnClick = false;
    InputAction* changeAmountInput = nullptr;
    bool enableEcho = false;
    float echoDelay = 0;
    float echoFrequency = 0;
    Event<> onNext;
    Event<> onPrevious;
    Event<> onFail;

    bool Next();
    bool Previous();
    /// Its button is the UI's selection.
    bool Selected() const;

protected:
    virtual bool OnNext() = 0;
    virtual bool OnPrevious() = 0;
    void Awake() override;
    void Update() override;

private:
    VELMORA_DESCRIBED;

    bool Raise(bool stepped, const Event<>& onStep) const;
    void OnClick();
    void OnChangeAmount(const ActionContext& context);
    void OnChangeAmountCanceled(const ActionContext&) { lastDir_ = 0; }

    /// The last horizontal direction: 1, -1 or 0.
    float lastDir_ = 0;
    /// Unscaled time of the next repeat; -1 when none is due.
    float echoTime_ = -1;
};

/// Steps through a list of labels, optionally wrapping around.
class LabelListSpinnerElement : public GenericSpinnerElement {
public:
    int currentIndex = 0;
    std::vector<std::string> labels;
    bool wrapSelection = false;
    Ref<Text> label;
    Event<std::string> onChanged;
    Event<int> onChangedIndex;

    /// The label at the index, or empty without labels.
    std::string Current() const;
    /// Takes an index inside the list that differs from the current one.
    void Set(int newIndex);
    void OnChanged();

protected:
    bool OnNext() override;
    bool OnPrevious() override;
    void Start() override { OnChanged(); }

private:
    VELMORA_DESCRIBED;
};

/// Steps a number between bounds, and shows it as a whole number between a prefix and a suffix.
class NumericSpinnerElement : public GenericSpinnerElement {
public:
    float current = 0;
    float min = 0;
    float max = 100;
    float step = 5;
    std::string suffix;
    std::string preffix;
    Ref<Text> label;
    Event<float> onChanged;

    /// Takes a value inside the bounds that differs from the current one.
    void Set(float value);
    void OnChanged();
    std::string Shown() const;

protected:
    bool OnNext() override;
    bool OnPrevious() override;
    void Start() override { OnChanged(); }

private:
    VELMORA_DESCRIBED;

    void TakeIfInside(float target);
};

/// An on/off switch: both directions flip it. It shows the "GameStrings" entry for its state.
class ToggleSpinnerElement : public GenericSpinnerElement {
public:
    bool value = false;
    std::string localizedIdOn = "toggle_on";
    std::string localizedIdOff = "toggle_off";
    Ref<LocalizedLabel> text;
    Event<bool> onValueChanged;

    void Toggle();
    void SetIsOnWithoutNotify(bool isOn);
    void Refresh();

protected:
    bool OnNext() override;
    bool OnPrevious() override;
    void Start() override { Refresh(); }

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
