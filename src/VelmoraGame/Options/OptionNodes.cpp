/*
 * Ties option values to their menu controls in both directions. In most nodes SetupElement keeps
 * the control, subscribes to its changes and shows the present value; a change by the player goes
 * to SetValue, which applies it to the locale, mixer, window, analytics or variable and then
 * brings the control into line. SetValue also works with no control, so an option can be applied
 * without its menu. Updating the control must not start another round, which is prevented by
 * setters that do not notify or by comparing values first.
 */
#include "VelmoraGame/Options/OptionNodes.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/UI/ActionMenus/ActionToggleNodes.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/Window.h"
#include "VelmoraGame/Analytics/AnalyticsManager.h"
#include "VelmoraGame/Options/OptionsManager.h"

#include <algorithm>

namespace Velmora::Game {

namespace {

constexpr float PercentScale = 100;
constexpr float SilentPercent = 0.01f;

} // namespace

void ChangeLanguageActionNode::SetupElement(Ref<Common::LabelListSpinnerElement> element) {
    element_ = element;
    element->onChanged.Subscribe(element, [this](const std::string& label) {
        if (label != code_)
            SetValue(label);
    });
    // The labels must be in place before SelectLabel, which searches them for the current code.
    element->labels = OptionsManager::Instance()->GetLanguagesConfig().Keys();
    SelectLabel(code_);
}

// Turns a code into its position in the list: with labels en, fr, de, the code de selects 2. A
// code that is not listed leaves the spinner as it is.
void ChangeLanguageActionNode::SelectLabel(const std::string& code) const {
    if (!element_)
        return;
    const auto found = std::ranges::find(element_->labels, code);
    if (found != element_->labels.end())
        element_->Set(static_cast<int>(found - element_->labels.begin()));
}

// The code is a key of the languages config, and the locale to select is the value found under it.
// An unknown code changes nothing: the stored code, the locale and the spinner all stay.
void ChangeLanguageActionNode::SetValue(std::string code) {
    std::string locale;
    if (!OptionsManager::Instance()->GetLanguagesConfig().TryGetValue(code, locale)) {
        Log::Warning("{}: Trying to select unavailable language {}, ignoring", LogName(), code);
        return;
    }
    // Stored before the label is selected, so that if the selection raises onChanged, the handler
    // finds the label equal to code_ and stops there.
    code_ = code;
    Localization::SelectLocale(locale);
    SelectLabel(code_);
}

std::string ChangeLanguageActionNode::Default() const {
    return OptionsManager::Instance()->GetSystemLanguage();
}

void ChangeVolumeActionNode::SetupElement(Ref<Common::NumericSpinnerElement> element) {
    element_ = element;
    element->onChanged.Subscribe(element, [this](float percent) { OnSpinnerChanged(percent); });
    element->min = 0;
    element->max = PercentScale;
    element->step = step;
    element->suffix = "%";
    // Comes after the limits are set, because Show ignores a percentage outside min and max.
    Show();
}

// The spinner counts in percent and the option from 0 to 1, so 35 becomes 0.35. Anything below
// SilentPercent, such as a rounding remainder of 0.004, becomes exactly 0.
void ChangeVolumeActionNode::OnSpinnerChanged(float percent) {
    SetValue(percent < SilentPercent ? 0 : percent / PercentScale);
}

// The key is the node's name without its spaces, so "Music Volume" gives "MusicVolume". Renaming
// the node therefore changes the key its value is stored under.
std::string ChangeVolumeActionNode::Key() const {
    std::string key = GraphNode::Name();
    std::erase(key, ' ');
    return key;
}

void ChangeVolumeActionNode::SetValue(float volume) {
    // Out-of-range input is clamped, so 1.3 is stored as 1, and the buses get the clamped value.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    for (const std::string& bus : busPaths)
        Mixer::Get().SetBusVolume(bus, volume_);
    Show();
}

void ChangeVolumeActionNode::Show() const {
    if (!element_)
        return;
    const float percent = volume_ * PercentScale;
    // The comparison with current ends the round trip: if OnChanged leads back to SetValue with
    // the same volume, the second Show finds the percentage already there and does nothing. For
    // that, current must be set before OnChanged is called.
    if (percent >= element_->min && percent <= element_->max && percent != element_->current) {
        element_->current = percent;
        element_->OnChanged();
    }
}

void ToggleFullscreenActionNode::SetupElement(Ref<Common::ToggleSpinnerElement> element) {
    element_ = element;
    // Set without notifying, so that opening the menu does not itself switch the display mode.
    element->SetIsOnWithoutNotify(Display::IsFullScreen());
    element->onValueChanged.Subscribe(element, [this](bool value) { SetValue(value); });
}

// The node keeps no copy of its own; the display is asked each time, so a mode changed elsewhere
// is reported too.
bool ToggleFullscreenActionNode::Value() const {
    return Display::IsFullScreen();
}

void ToggleFullscreenActionNode::SetValue(bool value) {
    Display::SetFullScreen(value);
    if (element_)
        element_->SetIsOnWithoutNotify(value);
}

void ToggleAnalyticsConsentActionNode::SetupElement(Ref<Common::ToggleSpinnerElement> element) {
    element_ = element;
    element->SetIsOnWithoutNotify(value_);
    element->onValueChanged.Subscribe(element, [this](bool value) { SetValue(value); });
}

void ToggleAnalyticsConsentActionNode::SetValue(bool value) {
    // The node's own copy is what SetupElement shows, so it is updated together with the analytics
    // manager.
    value_ = value;
    AnalyticsManager::Instance()->SetDataCollectionAccepted(value);
    if (element_)
        element_->SetIsOnWithoutNotify(value);
}

bool ToggleAnalyticsConsentActionNode::Default() const {
    // A player who has not answered yet has no stored choice, and that counts as no consent.
    return AnalyticsManager::Instance()->DataCollectionAccepted().value_or(false);
}

void SpinnerVariableToggleActionNode::SetupElement(Ref<Common::ToggleSpinnerElement> element) {
    element_ = element;
    element->SetIsOnWithoutNotify(Value());
    element->onValueChanged.Subscribe(element, [this](bool value) { SetValue(value); });
}

// A node without a variable has an empty key and reads as false, and setting it moves only the
// toggle.
std::string SpinnerVariableToggleActionNode::Key() const {
    return var ? var->Id() : std::string();
}

bool SpinnerVariableToggleActionNode::Value() const {
    return var && var->Value();
}

void SpinnerVariableToggleActionNode::SetValue(bool value) {
    if (var)
        var->SetValue(value);
    if (element_)
        element_->SetIsOnWithoutNotify(value);
}

void BoolVariableToggleWithSpinnerActionNode::SetupElement(Ref<Common::ToggleSpinnerElement> element) {
    // A missing variable is an error here, while SpinnerVariableToggleActionNode puts up with one.
    if (!var)
        throw InvalidOperationError("{} has no variable", LogName());
    const Common::BoolVariable& variable = *var;
    // The lambdas capture the variable and not the node, so it is the variable that must outlive
    // the toggle's use of them.
    Common::MirrorToggle<Common::ToggleSpinnerElement>(
        element, [&variable] { return variable.Value(); }, [&variable](bool value) { variable.SetValue(value); });
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;
using Common::BasicActionMenuItemNode;

VELMORA_TYPE(ChangeLanguageActionNode, BasicActionMenuItemNode) {}

// The volume is not described as a field; it enters through SetValue, which also passes it to the
// buses.
VELMORA_TYPE(ChangeVolumeActionNode, BasicActionMenuItemNode) {
    type.Field("step", &ChangeVolumeActionNode::step);
    type.Field("busPaths", &ChangeVolumeActionNode::busPaths);
}

VELMORA_TYPE(ToggleFullscreenActionNode, BasicActionMenuItemNode) {}

VELMORA_TYPE(ToggleAnalyticsConsentActionNode, BasicActionMenuItemNode) {}

VELMORA_TYPE(SpinnerVariableToggleActionNode, BasicActionMenuItemNode) {
    type.Field("var", &SpinnerVariableToggleActionNode::var);
}

VELMORA_TYPE(BoolVariableToggleWithSpinnerActionNode, BasicActionMenuItemNode) {
    type.Field("var", &BoolVariableToggleWithSpinnerActionNode::var);
}

} // namespace Velmora
