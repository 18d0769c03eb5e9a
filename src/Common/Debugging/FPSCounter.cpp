#include "Common/Debugging/FPSCounter.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/Text.h"

#include <fmt/format.h>

namespace Velmora::Common {

void FPSCounter::Start() {
    fpsNextPeriod_ = Time::Real() + fpsMeasurePeriod;
    text_ = GetComponent<Text>();
    if (text_)
        text_->SetColor(color);
}

void FPSCounter::Update() {
    ++fpsAccumulator_;
    const float now = Time::Real();
    if (now <= fpsNextPeriod_)
        return;
    currentFps_ = static_cast<int>(static_cast<float>(fpsAccumulator_) / fpsMeasurePeriod);
    fpsAccumulator_ = 0;
    fpsNextPeriod_ += fpsMeasurePeriod;
    // After a stall the next period starts now: catching up half a second a frame would show a false low rate
    // for as many frames as the stall lasted periods.
    if (fpsNextPeriod_ <= now)
        fpsNextPeriod_ = now + fpsMeasurePeriod;
    if (text_)
        text_->SetText(fmt::format(fmt::runtime(display), currentFps_));
}

} // namespace Velmora::Common

namespace Velmora {

using Common::FPSCounter;

VELMORA_TYPE(FPSCounter, MonoBehaviour) {
    type.Field("m_Color", &FPSCounter::color);
}

} // namespace Velmora
