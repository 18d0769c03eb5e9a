/*
 * Shows the length of a body's velocity, to two decimals, in the text component on its own object,
 * refreshed each physics step and skipped while either reference is empty.
 */
#include "Common/Movement/DisplaySpeed.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Text/Text.h"

#include <fmt/format.h>

namespace Velmora::Common {

void DisplaySpeed::Start() {
    txt_ = GetComponent<Text>();
}

void DisplaySpeed::FixedUpdate() {
    if (txt_ && body)
        txt_->SetText(fmt::format("Vel: {:.2f}", glm::length(body->Velocity())));
}

} // namespace Velmora::Common

namespace Velmora {
using Common::DisplaySpeed;

VELMORA_TYPE(DisplaySpeed, MonoBehaviour) {
    type.Field("body", &DisplaySpeed::body);
}
} // namespace Velmora
