/*
 * Stores the on/off state and passes only real changes on to Refresh; Awake supplies the starting
 * state if no one has set one.
 */
#include "RilletTools/Interactables/MonoToggle.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora::RilletTools {

void MonoToggle::Awake() {
    if (state_)
        return;
    // With no state stored yet, SetState runs Init again, so an override must tolerate two runs.
    Init();
    SetState(startingState);
}

void MonoToggle::SetState(bool value) {
    if (!state_)
        Init();
    // An empty state equals neither true nor false, so the first request gets through even for
    // false.
    if (state_ == value)
        return;
    // Stored before Refresh, so State() already gives the new value there.
    state_ = value;
    if (logChanges)
        Log::Info("Toggle ({}) Set to : {}", TypeName(), value ? "True" : "False");
    Refresh(value);
}

} // namespace Velmora::RilletTools

namespace Velmora {
using RilletTools::MonoToggle;

VELMORA_TYPE(MonoToggle, MonoBehaviour) {
    type.Field("startingState", &MonoToggle::startingState);
    type.Field("logChanges", &MonoToggle::logChanges);
    type.Method("Activate", &MonoToggle::Activate);
    type.Method("Deactivate", &MonoToggle::Deactivate);
    type.Method("SetState", &MonoToggle::SetState);
}
} // namespace Velmora
