/*
 * Turns a touch into a control value, 1 on press and 0 on release, with the derived class's
 * BeforeTrigger run ahead of the press only.
 */
#include "Common/Mobile/CustomizableOnScreenButton.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

void CustomizableOnScreenButton::OnPointerDown(const PointerEventData& /*event*/) {
    BeforeTrigger();
    SendValueToControl(1.0f);
}

void CustomizableOnScreenButton::OnPointerUp(const PointerEventData& /*event*/) {
    SendValueToControl(0.0f);
}

} // namespace Velmora::Common

namespace Velmora {
using namespace Common;
VELMORA_TYPE(CustomizableOnScreenButton, OnScreenControl) {
    type.Field("internalControlPath", &CustomizableOnScreenButton::internalControlPath);
}
} // namespace Velmora
