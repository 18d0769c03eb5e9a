#pragma once

#include "Common/Interactables/ObjectCheck.h"
#include "Common/ObjectInspection/IInspectable.h"

namespace Velmora::Common {

/// The player's inspection probe. Each frame it targets the closest inspectable in its area that can be inspected
/// and tells it so; on request it inspects the closest one and calls back when that inspection has finished. Callers
/// ask CanInspect first.
class ObjectInspector : public ObjectCheck<IInspectable> {
public:
    /// Who inspects; its own object when not set.
    Ref<SceneObject> ownerOverride;
    bool disableInspect = false;

    SceneObject& Owner() const { return ownerOverride ? *ownerOverride : GetObject(); }
    /// The targeted inspectable, or none.
    Ref<IInspectable> Target() const { return target_; }
    bool CanInspect();
    /// True from Inspect until the inspectable reports done (or is gone), even when the caller has gone meanwhile:
    /// the inspection (a chat, say) runs on without it.
    bool IsInspecting() const { return static_cast<bool>(current_); }
    /// Inspects the closest inspectable that can be inspected. Throws InvalidOperationError when CanInspect fails.
    void Inspect(Callback<> callback);
    /// Chooses the target afresh, as every frame does.
    void CheckForTargetChange();

private:
    VELMORA_DESCRIBED;

    void OnAwake() override {}
    void OnTriggered(const Ref<IInspectable>& /*target*/) override {}
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { CheckForTargetChange(); }

    Ref<IInspectable> ClosestInspectable();
    void SetTarget(const Ref<IInspectable>& target);
    void OnInspectFinished();

    Ref<IInspectable> target_;
    Ref<IInspectable> current_;
    Callback<> callback_;
    bool started_ = false;
};

} // namespace Velmora::Common
