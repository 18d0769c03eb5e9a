/*
 * Keeps one target among the inspectables in reach and runs at most one inspection at a time.
 * Update and OnEnable refresh the target, and SetTarget tells the old and the new one about the
 * change. Inspect targets its choice, starts it and stays busy until OnInspectFinished.
 */
#include "Common/ObjectInspection/ObjectInspector.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

namespace Velmora::Common {

bool ObjectInspector::CanInspect() {
    if (disableInspect || IsInspecting())
        return false;
    return static_cast<bool>(ClosestInspectable());
}

Ref<IInspectable> ObjectInspector::ClosestInspectable() {
    return GetClosestWhere([](const Ref<IInspectable>& inspectable) { return inspectable->CanBeInspected(); });
}

void ObjectInspector::Inspect(Callback<> callback) {
    if (disableInspect || IsInspecting())
        throw InvalidOperationError("{}: nothing can be inspected now", GetObject().Path());
    const Ref<IInspectable> chosen = ClosestInspectable();
    if (!chosen)
        throw InvalidOperationError("{}: there is nothing to inspect", GetObject().Path());
    // The chosen one may not be the target of the last pass; it learns who inspects it before it starts.
    SetTarget(chosen);
    callback_ = std::move(callback);
    // Set before the call, since an inspection may finish inside it; set afterwards, it would
    // leave the inspector busy with something already done.
    current_ = chosen;
    chosen->Inspect({this, &ObjectInspector::OnInspectFinished});
}

void ObjectInspector::OnInspectFinished() {
    // Both members are cleared before the callback runs, so the callback may start another
    // inspection.
    const Callback<> callback = std::exchange(callback_, {});
    current_ = {};
    callback();
}

void ObjectInspector::CheckForTargetChange() {
    // CanInspect is false during an inspection, so the next pass drops the target and the
    // inspectable's Inspector() becomes empty while its inspection still runs.
    SetTarget(CanInspect() ? ClosestInspectable() : Ref<IInspectable>());
}

void ObjectInspector::SetTarget(const Ref<IInspectable>& target) {
    if (target == target_)
        return;
    // Swapped first, so that handlers of either notification see the new target in Target().
    const Ref<IInspectable> old = std::exchange(target_, target);
    if (old)
        old->OnNotTargetedBy(*this);
    if (target)
        target->OnTargetedBy(*this);
}

void ObjectInspector::Start() {
    started_ = true;
}

void ObjectInspector::OnEnable() {
    if (started_)
        CheckForTargetChange();
}

void ObjectInspector::OnDisable() {
    // Only the target is dropped; a running inspection keeps its callback and still reports back.
    SetTarget({});
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ObjectInspector;

VELMORA_TYPE(ObjectInspector, MonoBehaviour) {
    type.Field("ownerOverride", &ObjectInspector::ownerOverride);
    type.Field("disableInspect", &ObjectInspector::disableInspect);
}
} // namespace Velmora
