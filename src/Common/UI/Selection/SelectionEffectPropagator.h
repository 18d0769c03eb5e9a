#pragma once

#include "Common/UI/Selection/SelectionEffect.h"

#include <vector>

namespace Velmora::Common {

/// Forwards one element's state to other effects, so that a compound element (frame, label, control) lights up as one.
/// Its targets are the connected or authored `manualTargets` and, with `findChildren`, the Manual effects at or below
/// it that were active when it woke.
class SelectionEffectPropagator : public SelectionEffect {
public:
    std::vector<Ref<SelectionEffect>> manualTargets;
    bool findChildren = false;
    bool triggerLayoutRebuild = false;

    /// Makes `target` follow `source`.
    static void ConnectPropagators(const Ref<SelectionEffectPropagator>& source,
                                   const Ref<SelectionEffectPropagator>& target);
    static void ConnectToPropagator(const Ref<SelectionEffectPropagator>& source, SceneObject& target);
    static void ConnectObjects(SceneObject& source, SceneObject& target);
    /// The first propagator at or below `object`; else a new one, following the UI selection, on its first
    /// selectable at or below it (or on the object itself when it has none).
    static Ref<SelectionEffectPropagator> FindOrCreateSourcePropagator(SceneObject& object);
    /// The propagator on `object`, else a new Manual one that forwards to the effects below it.
    static Ref<SelectionEffectPropagator> FindOrCreateTargetPropagator(SceneObject& object);

    const std::vector<Ref<SelectionEffect>>& AutoTargets() const { return autoTargets_; }

protected:
    void OnAwake() override;
    void OnApply(bool on) override;

private:
    VELMORA_DESCRIBED;

    std::vector<Ref<SelectionEffect>> autoTargets_;
};

} // namespace Velmora::Common
