#pragma once

#include "Common/UI/ActionMenus/ActionMenuGraph.h"
#include "Common/UI/Spinners/SpinnerElements.h"
#include "VelmoraGame/Options/ITypedOption.h"

namespace Velmora::Common {
class BoolVariable;
}

namespace Velmora::Game {

/// The options entry "Language": a label spinner over the offered language codes.
class ChangeLanguageActionNode : public Common::BasicActionMenuActionNode<Common::LabelListSpinnerElement>,
                                 public ITypedOption<std::string> {
public:
    std::string GetDefaultId() const override { return "spinner-lbl"; }
    void SetupElement(Ref<Common::LabelListSpinnerElement> element) override;

    std::string Key() const override { return "Language"; }
    std::string Value() const override { return code_; }
    /// Selects the code's locale; an unoffered code is ignored with a warning.
    void SetValue(std::string code) override;
    std::string Default() const override;

private:
    VELMORA_DESCRIBED;
    void SelectLabel(const std::string& code) const;

    Ref<Common::LabelListSpinnerElement> element_;
    std::string code_;
};

/// A volume entry, keyed by the node's name without spaces: the spinner shows percent, the buses get 0 to 1.
class ChangeVolumeActionNode : public Common::BasicActionMenuActionNode<Common::NumericSpinnerElement>,
                               public ITypedOption<float> {
public:
    float step = 5;
    std::vector<std::string> busPaths;

    std::string GetDefaultId() const override { return "spinner-num"; }
    void SetupElement(Ref<Common::NumericSpinnerElement> element) override;
    /// A spinner value in percent; below 0.01 counts as silence.
    void OnSpinnerChanged(float percent);

    std::string Key() const override;
    float Value() const override { return volume_; }
    /// Clamps to 0 to 1 and sets every bus.
    void SetValue(float volume) override;
    float Default() const override { return 1; }

private:
    VELMORA_DESCRIBED;
    void Show() const;

    Ref<Common::NumericSpinnerElement> element_;
    float volume_ = 1;
};

/// The options entry "fullscreen", read from and written to the display.
class ToggleFullscreenActionNode : public Common::BasicActionMenuActionNode<Common::ToggleSpinnerElement>,
                                   public ITypedOption<bool> {
public:
    std::string GetDefaultId() const override { return "toggle"; }
    void SetupElement(Ref<Common::ToggleSpinnerElement> element) override;

    std::string Key() const override { return "fullscreen"; }
    bool Value() const override;
    void SetValue(bool value) override;
    bool Default() const override { return true; }

private:
    VELMORA_DESCRIBED;
    Ref<Common::ToggleSpinnerElement> element_;
};

/// The options entry "analytics_consent", passed on to the analytics manager.
class ToggleAnalyticsConsentActionNode : public Common::BasicActionMenuActionNode<Common::ToggleSpinnerElement>,
                                         public ITypedOption<bool> {
public:
    std::string GetDefaultId() const override { return "toggle"; }
    void SetupElement(Ref<Common::ToggleSpinnerElement> element) override;

    std::string Key() const override { return "analytics_consent"; }
    bool Value() const override { return value_; }
    void SetValue(bool value) override;
    /// The given answer, false while unanswered.
    bool Default() const override;

private:
    VELMORA_DESCRIBED;
    Ref<Common::ToggleSpinnerElement> element_;
    bool value_ = false;
};

/// A blackboard switch offered as an option, stored under the variable's id.
class SpinnerVariableToggleActionNode : public Common::BasicActionMenuActionNode<Common::ToggleSpinnerElement>,
                                        public ITypedOption<bool> {
public:
    Common::BoolVariable* var = nullptr;

    std::string GetDefaultId() const override { return "toggle"; }
    void SetupElement(Ref<Common::ToggleSpinnerElement> element) override;

    std::string Key() const override;
    bool Value() const override;
    void SetValue(bool value) override;
    bool Default() const override { return true; }

private:
    VELMORA_DESCRIBED;
    Ref<Common::ToggleSpinnerElement> element_;
};

/// A blackboard switch shown on an on/off spinner and not stored as an option; it shows the switch again each time
/// the menu is shown.
class BoolVariableToggleWithSpinnerActionNode : public Common::BasicActionMenuActionNode<Common::ToggleSpinnerElement> {
public:
    Common::BoolVariable* var = nullptr;

    std::string GetDefaultId() const override { return "toggle"; }
    void SetupElement(Ref<Common::ToggleSpinnerElement> element) override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
