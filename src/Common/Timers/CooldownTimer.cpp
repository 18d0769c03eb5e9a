/*
 * Each run has one fixed length: Begin stores a fresh draw and restarts the stopwatch, and later
 * queries compare the elapsed time with that stored length.
 */
#include "Common/Timers/CooldownTimer.h"

#include "Engine/Core/Random.h"

namespace Velmora::Common {

CooldownTimer::CooldownTimer(float duration, float randomVariation, bool startOnCooldown)
    : baseDuration_(duration), randomVariation_(randomVariation) {
    if (startOnCooldown)
        Begin();
}

void CooldownTimer::Begin() {
    duration_ = GenerateDuration();
    timer_.Restart();
}

float CooldownTimer::GenerateDuration() const {
    return baseDuration_ + randomVariation_ * Random::Range(-1.0f, 1.0f);
}

} // namespace Velmora::Common
