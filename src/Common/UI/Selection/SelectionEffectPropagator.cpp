/*
 * Passes one on/off state to a set of other selection effects. The set is manualTargets, authored
 * or connected, plus the autoTargets_ gathered from below its object; both are driven through
 * Apply, so each target's own guards still hold. The Connect functions build such links at run
 * time and can add propagators to objects that have none.
 */
#include "Common/UI/Selection/SelectionEffectPropagator.h"

#include "Engine/Content/Type.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

#include <algorithm>

namespace Velmora::Common {

void SelectionEffectPropagator::OnAwake() {
    autoTargets_.clear();
    if (!findChildren)
        return;
    // Effects that follow the UI selection or their own enabling are left out, as are those
    // inactive or disabled at this moment. Those already in manualTargets are skipped so that they
    // are not listed twice.
    for (const Ref<SelectionEffect>& effect : GetObject().GetComponentsInChildren<SelectionEffect>())
        if (effect != this && effect->mode == Mode::Manual && effect->IsActiveAndEnabled() &&
            std::find(manualTargets.begin(), manualTargets.end(), effect) == manualTargets.end())
            autoTargets_.push_back(effect);
}

void SelectionEffectPropagator::OnApply(bool on) {
    // Each list is copied before its loop, so a target that adds a link while it reacts does not
    // invalidate the iteration. An effect reached again through a nested propagator ignores the
    // second equal request.
    for (const auto* list : {&manualTargets, &autoTargets_})
        for (const Ref<SelectionEffect>& effect : std::vector(*list))
            if (effect)
                effect->Apply(on);
    if (triggerLayoutRebuild)
        if (const Ref<RectTransform> rect = GetComponent<RectTransform>())
            RectTransform::RebuildNow(*rect);
}

void SelectionEffectPropagator::ConnectPropagators(const Ref<SelectionEffectPropagator>& source,
                                                   const Ref<SelectionEffectPropagator>& target) {
    // Linking passes no state on: the target first hears from the source at the source's next
    // OnApply.
    source->manualTargets.push_back(target);
}

void SelectionEffectPropagator::ConnectToPropagator(const Ref<SelectionEffectPropagator>& source, SceneObject& target) {
    ConnectPropagators(source, FindOrCreateTargetPropagator(target));
}

void SelectionEffectPropagator::ConnectObjects(SceneObject& source, SceneObject& target) {
    ConnectPropagators(FindOrCreateSourcePropagator(source), FindOrCreateTargetPropagator(target));
}

Ref<SelectionEffectPropagator> SelectionEffectPropagator::FindOrCreateSourcePropagator(SceneObject& object) {
    if (Ref<SelectionEffectPropagator> found = object.GetComponentInChildren<SelectionEffectPropagator>())
        return found;
    const Ref<Selectable> selectable = object.GetComponentInChildren<Selectable>();
    // A selection effect compares the selected object with its own, so the propagator has to sit
    // on the Selectable's object to follow its selection.
    SceneObject& host = selectable ? selectable->GetObject() : object;
    const Ref<SelectionEffectPropagator> added = host.AddComponent<SelectionEffectPropagator>();
    added->mode = Mode::EventSystem;
    added->findChildren = false;
    return added;
}

Ref<SelectionEffectPropagator> SelectionEffectPropagator::FindOrCreateTargetPropagator(SceneObject& object) {
    // Unlike for a source, just the object itself is searched: a propagator deeper down would
    // gather effects from its own branch and miss the rest.
    if (Ref<SelectionEffectPropagator> found = object.GetComponent<SelectionEffectPropagator>())
        return found;
    // It wakes inside AddComponent with the defaults, so its children are gathered here, after the flags are set.
    const Ref<SelectionEffectPropagator> added = object.AddComponent<SelectionEffectPropagator>();
    added->findChildren = true;
    added->mode = Mode::Manual;
    added->OnAwake();
    return added;
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(SelectionEffectPropagator, SelectionEffect) {
    type.Field("manualTargets", &SelectionEffectPropagator::manualTargets);
    type.Field("findChildren", &SelectionEffectPropagator::findChildren);
    type.Field("triggerLayoutRebuild", &SelectionEffectPropagator::triggerLayoutRebuild);
}

} // namespace Velmora
