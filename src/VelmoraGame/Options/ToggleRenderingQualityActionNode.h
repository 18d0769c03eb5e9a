#pragma once

#include "Common/UI/ActionMenus/ActionMenuGraph.h"
#include "Common/UI/Spinners/SpinnerElements.h"
#include "VelmoraGame/Options/ITypedOption.h"

namespace Velmora::Game {

/// The options entry "performance_mode": while on, reflections are off and lights draw without normal maps and
/// shadows.
class ToggleRenderingQualityActionNode : public Common::BasicActionMenuActionNode<Common::ToggleSpinnerElement>,
                                         public ITypedOption<bool> {
public:
    static constexpr const char* OptionKey = "performance_mode";

    std::string GetDefaultId() const override { return "toggle"; }
    void SetupElement(Ref<Common::ToggleSpinnerElement> element) override;

    std::string Key() const override { return OptionKey; }
    bool Value() const override { return value_; }
    void SetValue(bool value) override;
    bool Default() const override { return false; }

private:
    VELMORA_DESCRIBED;
    Ref<Common::ToggleSpinnerElement> element_;
    bool value_ = false;
};

} // namespace Velmora::Game
