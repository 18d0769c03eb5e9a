/*
 * Wraps a subclass's OnInspect in the bookkeeping and events of an inspection. Inspect stores the
 * caller's callback and hands the subclass OnFinished in its place; when the subclass calls that,
 * the events, the state and the stored callback follow in order.
 */
#include "Common/ObjectInspection/MonoInspectableBase.h"

#include "Common/ObjectInspection/ObjectInspector.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

Vec3 MonoInspectableBase::InspectPosition() const {
    return inspectOverride ? inspectOverride->Position() : Position();
}

SceneObject& MonoInspectableBase::BaseSceneObject() const {
    return baseSceneObjectOverride ? *baseSceneObjectOverride : GetObject();
}

void MonoInspectableBase::Inspect(Callback<> finished) {
    whenFinished_ = std::move(finished);
    InspectStarted.Invoke();
    // Must precede OnInspect: a subclass may finish before OnInspect returns, and OnFinished
    // ignores calls while this is false.
    inspecting_ = true;
    OnInspect({this, &MonoInspectableBase::OnFinished});
}

void MonoInspectableBase::OnFinished() {
    // A second report for the same inspection does nothing.
    if (!inspecting_)
        return;
    InspectFinished.Invoke();
    inspecting_ = false;
    // The member is emptied before the call, so a callback that starts the next inspection can
    // store its own without losing it.
    std::exchange(whenFinished_, {})();
}

void MonoInspectableBase::OnTargetedBy(ObjectInspector& inspector) {
    // Set before the event, so handlers of OnTargeted can already ask for Inspector().
    inspector_ = Ref<ObjectInspector>(&inspector);
    targeted_ = true;
    OnTargeted.Invoke();
}

void MonoInspectableBase::OnNotTargetedBy(ObjectInspector& /*inspector*/) {
    inspector_ = {};
    targeted_ = false;
    OnNotTargeted.Invoke();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::MonoInspectableBase;

VELMORA_TYPE(MonoInspectableBase, MonoBehaviour) {
    type.Field("baseSceneObjectOverride", &MonoInspectableBase::baseSceneObjectOverride);
    type.Field("inspectOverride", &MonoInspectableBase::inspectOverride);
    type.Field("OnTargeted", &MonoInspectableBase::OnTargeted);
    type.Field("OnNotTargeted", &MonoInspectableBase::OnNotTargeted);
    type.Field("InspectStarted", &MonoInspectableBase::InspectStarted);
    type.Field("InspectFinished", &MonoInspectableBase::InspectFinished);
}
} // namespace Velmora
