/*
 * Keeps two flags for the engine, set up and collecting; Initialize has to run before
 * SetDataCollection, which throws otherwise.
 */
#include "Engine/Analytics/Analytics.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Errors.h"

namespace Velmora {
namespace {

constexpr const char* ServiceNames = "analytics (consent only, nothing is sent)";

struct AnalyticsState {
    bool initialized = false;
    bool collecting = false;
};

EngineLocal<AnalyticsState> state;

} // namespace

std::string Analytics::Initialize() {
    // Collecting is left as it stands, so a repeated set-up does not undo an answer already passed
    // on.
    state->initialized = true;
    return ServiceNames;
}

bool Analytics::IsInitialized() {
    return state->initialized;
}

void Analytics::SetDataCollection(bool active) {
    if (!state->initialized)
        throw InvalidOperationError("Data collection was switched before the analytics service was set up");
    state->collecting = active;
}

bool Analytics::IsCollecting() {
    return state->collecting;
}

} // namespace Velmora
