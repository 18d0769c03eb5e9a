/*
 * Steps a label list, a number or a switch by input, click or call, and tells listeners whether
 * each try moved. Next and Previous are the shared way in: they run the concrete type's OnNext or
 * OnPrevious, which changes and announces the value, and then Raise fires the step or fail event.
 * OnChangeAmount makes the first step of a held direction and leaves lastDir_ and echoTime_ for
 * Update, which makes the repeats. Calling Set or Toggle directly bypasses Raise, so neither a
 * step nor a fail event follows.
 */
#include "Common/UI/Spinners/SpinnerElements.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Localization/LocalizedLabel.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Selectable.h"

#include <fmt/format.h>

namespace Velmora::Common {

namespace {
constexpr const char* StringsTable = "GameStrings";
/// A held stick pushed further than this up or down stops a repeat.
constexpr float EchoVerticalLimit = 0.25f;
// Negative, so the echoTime_ <= 0 test in Update reads it as no repeat due.
constexpr float NoEcho = -1;
} // namespace

// The argument OnNext() is evaluated before Raise runs, so onNext listeners already see the new
// value, and onChanged has fired before them.
bool GenericSpinnerElement::Next() {
    return Raise(OnNext(), onNext);
}

bool GenericSpinnerElement::Previous() {
    return Raise(OnPrevious(), onPrevious);
}

bool GenericSpinnerElement::Raise(bool stepped, const Event<>& onStep) const {
    (stepped ? onStep : onFail).Invoke();
    return stepped;
}

void GenericSpinnerElement::Awake() {
    if (const Ref<Button> button = GetComponent<Button>())
        button->onClick.Subscribe(this, &GenericSpinnerElement::OnClick);
    if (changeAmountInput) {
        changeAmountInput->performed.Subscribe(this, &GenericSpinnerElement::OnChangeAmount);
        changeAmountInput->canceled.Subscribe(this, &GenericSpinnerElement::OnChangeAmountCanceled);
    }
}

// Looked up on each call; an object without a Selectable counts as not selected and so ignores
// input and clicks.
bool GenericSpinnerElement::Selected() const {
    const Ref<Selectable> selectable = GetComponent<Selectable>();
    return selectable && selectable->IsSelected();
}

void GenericSpinnerElement::OnChangeAmount(const ActionContext& context) {
    if (!Selected())
        return;
    // A control named Right or Left counts as a full push to its side, whatever vector the action
    // reports.
    Vec2 direction = context.ReadVector();
    if (context.ControlName() == "Right")
        direction = {1, 0};
    else if (context.ControlName() == "Left")
        direction = {-1, 0};
    Log::Info("dir = ({}, {})", direction.x, direction.y);
    float x = direction.x > 0 ? 1.0f : direction.x < 0 ? -1.0f : 0.0f;
    if (x > 0)
        Next();
    else if (x < 0)
        Previous();
    if (enableEcho) {
        // This reads the action's own vector again, because direction may have been replaced by a
        // purely horizontal one. Any vertical part cancels the repeat, though the step above has
        // already been made.
        if (context.ReadVector().y != 0) {
            echoTime_ = NoEcho;
            x = 0;
        } else if (x != 0 && lastDir_ == 0) {
            // Armed only when coming from neutral, so further input in a held direction does not
            // push the first repeat back. With echoDelay 0.5, a press at time 2 steps at once and
            // repeats first at 2.5.
            echoTime_ = Time::Unscaled() + echoDelay;
        }
    }
    lastDir_ = x;
}

// Makes at most one repeat per frame. A release only zeroes lastDir_; the check here then clears
// the pending time. The echoFrequency test also guards the division below.
void GenericSpinnerElement::Update() {
    if (!enableEcho || lastDir_ == 0 || echoFrequency <= 0) {
        echoTime_ = NoEcho;
        return;
    }
    if (echoTime_ <= 0 || Time::Unscaled() < echoTime_)
        return;
    // The stick can drift up or down after the press, so it is read again before each repeat.
    // Clearing lastDir_ lets a later sideways push arm the echo anew.
    if (changeAmountInput && changeAmountInput->IsPressed() &&
        std::abs(changeAmountInput->ReadVector().y) > EchoVerticalLimit) {
        lastDir_ = 0;
        echoTime_ = NoEcho;
        return;
    }
    lastDir_ > 0 ? Next() : Previous();
    // Advances from the due time and not from now, so late frames do not slow the average rate. At
    // echoFrequency 10, a repeat due at 2.5 is followed by one due at 2.6, even if the frame came
    // at 2.53.
    echoTime_ += 1 / echoFrequency;
}

void GenericSpinnerElement::OnClick() {
    if (nextOnClick && Selected())
        Next();
}

std::string LabelListSpinnerElement::Current() const {
    const bool inside = currentIndex >= 0 && currentIndex < static_cast<int>(labels.size());
    return inside ? labels[currentIndex] : std::string{};
}

// An index outside the list or equal to the current one is ignored silently, with no event.
void LabelListSpinnerElement::Set(int newIndex) {
    if (newIndex < 0 || newIndex >= static_cast<int>(labels.size()) || newIndex == currentIndex)
        return;
    currentIndex = newIndex;
    OnChanged();
}

// The label is updated before the events, text first and index second. Start also calls this, so
// listeners hear the initial value too.
void LabelListSpinnerElement::OnChanged() {
    if (label)
        label->SetText(Current());
    onChanged.Invoke(Current());
    onChangedIndex.Invoke(currentIndex);
}

bool LabelListSpinnerElement::OnNext() {
    const int count = static_cast<int>(labels.size());
    // The empty list is refused first, since the remainder below would divide by zero. With three
    // labels, index 2 is refused without wrapSelection and goes to (2 + 1) % 3 = 0 with it.
    if (count == 0 || (currentIndex + 1 >= count && !wrapSelection))
        return false;
    currentIndex = (currentIndex + 1) % count;
    OnChanged();
    return true;
}

bool LabelListSpinnerElement::OnPrevious() {
    const int count = static_cast<int>(labels.size());
    if (count == 0 || (currentIndex - 1 < 0 && !wrapSelection))
        return false;
    // With three labels and wrapping, index 0 goes to 2.
    currentIndex = currentIndex - 1 < 0 ? count - 1 : currentIndex - 1;
    OnChanged();
    return true;
}

// Out-of-range values are refused, not clamped.
void NumericSpinnerElement::Set(float value) {
    if (value < min || value > max || value == current)
        return;
    current = value;
    OnChanged();
}

std::string NumericSpinnerElement::Shown() const {
    // The cast drops the fraction for display only: 7.9 shows as 7 while onChanged passes 7.9.
    return fmt::format("{}{}{}", preffix, static_cast<int>(current), suffix);
}

void NumericSpinnerElement::OnChanged() {
    if (label)
        label->SetText(Shown());
    onChanged.Invoke(current);
}

void NumericSpinnerElement::TakeIfInside(float target) {
    if (target >= min && target <= max && target != current) {
        current = target;
        OnChanged();
    }
}

bool NumericSpinnerElement::OnNext() {
    if (current == max)
        return false;
    // The last step is shortened to land on the bound: with max 100 and step 5, 98 goes to 100 and
    // counts as a step. The next try finds current == max and is refused.
    TakeIfInside(current + step <= max ? current + step : max);
    return true;
}

bool NumericSpinnerElement::OnPrevious() {
    if (current == min)
        return false;
    // Mirrors OnNext: with min 0 and step 5, 3 goes to 0.
    TakeIfInside(current - step >= min ? current - step : min);
    return true;
}

void ToggleSpinnerElement::Toggle() {
    value = !value;
    Refresh();
    onValueChanged.Invoke(value);
}

// Updates the text but leaves onValueChanged silent, for setting the switch from a stored state
// without triggering its listeners.
void ToggleSpinnerElement::SetIsOnWithoutNotify(bool isOn) {
    value = isOn;
    Refresh();
}

void ToggleSpinnerElement::Refresh() {
    if (text)
        text->SetEntry(StringsTable, value ? localizedIdOn : localizedIdOff);
}

// A flip cannot be refused, so this spinner never raises onFail.
bool ToggleSpinnerElement::OnNext() {
    Toggle();
    return true;
}

bool ToggleSpinnerElement::OnPrevious() {
    Toggle();
    return true;
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(GenericSpinnerElement, MonoBehaviour) {
    type.Field("nextOnClick", &GenericSpinnerElement::nextOnClick);
    type.Field("changeAmountInput", &GenericSpinnerElement::changeAmountInput);
    type.Field("enableEcho", &GenericSpinnerElement::enableEcho);
    type.Field("echoDelay", &GenericSpinnerElement::echoDelay);
    type.Field("echoFrequency", &GenericSpinnerElement::echoFrequency);
    type.Field("onNext", &GenericSpinnerElement::onNext);
    type.Field("onPrevious", &GenericSpinnerElement::onPrevious);
    type.Field("onFail", &GenericSpinnerElement::onFail);
    type.Method("Next", &GenericSpinnerElement::Next);
    type.Method("Previous", &GenericSpinnerElement::Previous);
}

VELMORA_TYPE(LabelListSpinnerElement, GenericSpinnerElement) {
    type.Field("currentIndex", &LabelListSpinnerElement::currentIndex);
    type.Field("labels", &LabelListSpinnerElement::labels);
    type.Field("wrapSelection", &LabelListSpinnerElement::wrapSelection);
    type.Field("label", &LabelListSpinnerElement::label);
    type.Field("onChanged", &LabelListSpinnerElement::onChanged);
    type.Field("onChangedIndex", &LabelListSpinnerElement::onChangedIndex);
}

VELMORA_TYPE(NumericSpinnerElement, GenericSpinnerElement) {
    type.Field("current", &NumericSpinnerElement::current);
    type.Field("min", &NumericSpinnerElement::min);
    type.Field("max", &NumericSpinnerElement::max);
    type.Field("step", &NumericSpinnerElement::step);
    type.Field("suffix", &NumericSpinnerElement::suffix);
    type.Field("preffix", &NumericSpinnerElement::preffix);
    type.Field("label", &NumericSpinnerElement::label);
    type.Field("onChanged", &NumericSpinnerElement::onChanged);
}

VELMORA_TYPE(ToggleSpinnerElement, GenericSpinnerElement) {
    type.Field("value", &ToggleSpinnerElement::value);
    type.Field("localizedIdOn", &ToggleSpinnerElement::localizedIdOn);
    type.Field("localizedIdOff", &ToggleSpinnerElement::localizedIdOff);
    type.Field("text", &ToggleSpinnerElement::text);
    type.Field("onValueChanged", &ToggleSpinnerElement::onValueChanged);
}

} // namespace Velmora
