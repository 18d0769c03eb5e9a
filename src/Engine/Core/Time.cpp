/*
 * Answers time queries from the clock that Detail::clock points at, narrowing the results to
 * float. While no clock is set, the getters read a default-built idle one and SetScale does
 * nothing, so callers need no check of their own.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/Clock.h"

namespace Velmora {

namespace Detail {

Clock* clock = nullptr;

double Clock::Real() const {
    if (!live)
        return stepped;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
}

} // namespace Detail

namespace Time {

namespace {
const Detail::Clock& Read() {
    static const Detail::Clock idle;
    return Detail::clock ? *Detail::clock : idle;
}
} // namespace

float Now() {
    return static_cast<float>(Read().GameNow());
}

float Delta() {
    const Detail::Clock& clock = Read();
    return clock.inStep ? FixedDelta : static_cast<float>(clock.delta);
}

float Unscaled() {
    return static_cast<float>(Read().unscaled);
}

float UnscaledDelta() {
    return static_cast<float>(Read().unscaledDelta);
}

float Real() {
    return static_cast<float>(Read().Real());
}

int Frame() {
    return Read().frame;
}

float StepFraction() {
    // With 1/120 of a second accumulated and steps of 1/60, this gives 0.5.
    return static_cast<float>(Read().accumulated / FixedDelta);
}

bool InPhysicsStep() {
    return Read().inStep;
}

float Scale() {
    // Reads the pending scale, so a value just set is returned at once, even though it has yet to
    // take effect.
    return Read().nextScale;
}

void SetScale(float scale) {
    if (Detail::clock)
        Detail::clock->nextScale = scale;
}

std::chrono::system_clock::time_point Date() {
    const Detail::Clock& clock = Read();
    return clock.startDate +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(clock.Real()));
}

} // namespace Time
} // namespace Velmora
