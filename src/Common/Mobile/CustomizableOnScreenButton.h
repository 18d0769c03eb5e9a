#pragma once

#include "Engine/Input/OnScreenControl.h"
#include "Engine/UI/Selection.h"

namespace Velmora::Common {

/// A touch button that holds its control at 1 while pressed. BeforeTrigger runs first, so that what it sets (the
/// special or the gourd that the press means) is in place when the actions hear the press.
class CustomizableOnScreenButton : public OnScreenControl, public PointerHandler {
public:
    std::string internalControlPath = "<Gamepad>/buttonSouth";

    std::string ControlPath() const override { return internalControlPath; }
    void SetControlPath(std::string path) override { internalControlPath = std::move(path); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    virtual void BeforeTrigger() = 0;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
