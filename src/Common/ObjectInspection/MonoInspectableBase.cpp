#include "Common/ObjectInspection/MonoInspectableBase.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

void MonoInspectableBase::Inspect(Callback<> finished) {
    whenFinished = std::move(finished);
    inspecting = true;
    InspectStarted.Invoke();
    OnInspect({this, &MonoInspectableBase::OnFinished});
}

void MonoInspectableBase::OnFinished() {
    if (!inspecting)
        return;
    inspecting = false;
    InspectEnded.Invoke();
    std::exchange(whenFinished, {})();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::MonoInspectableBase;

VELMORA_TYPE(MonoInspectableBase, MonoBehaviour) {
    type.Field("InspectStarted", &MonoInspectableBase::InspectStarted);
    type.Field("InspectEnded", &MonoInspectableBase::InspectEnded);
}
} // namespace Velmora
