#pragma once

#include "Common/ObjectInspection/IInspectable.h"
#include "Engine/Core/Component.h"

namespace Velmora::Common {

/// The scene component base of everything the player inspects: chats, generic interactions, gates, checkpoint menus.
/// The subclass does its part in OnInspect and calls `finished` when it is done, which ends the inspection.
class MonoInspectableBase : public MonoBehaviour, public IInspectable {
public:
    /// The object the inspectable stands for; its own object when not set.
    Ref<SceneObject> baseSceneObjectOverride;
    /// Where prompts are shown; its own position when not set.
    Ref<SceneObject> inspectOverride;
    Event<> OnTargeted;
    Event<> OnNotTargeted;
    Event<> InspectStarted;
    Event<> InspectFinished;

    bool CanBeInspected() const override { return IsActiveAndEnabled(); }
    Vec3 InspectPosition() const override;
    void Inspect(Callback<> finished) override;
    void OnTargetedBy(ObjectInspector& inspector) override;
    void OnNotTargetedBy(ObjectInspector& inspector) override;

    SceneObject& BaseSceneObject() const;
    /// The inspector targeting it, or none.
    Ref<ObjectInspector> Inspector() const { return inspector_; }
    bool IsBeingInspected() const { return inspecting_; }
    bool IsBeingTargeted() const { return targeted_; }

protected:
    virtual void OnInspect(Callback<> finished) = 0;

private:
    VELMORA_DESCRIBED;

    void OnFinished();

    Callback<> whenFinished_;
    Ref<ObjectInspector> inspector_;
    bool inspecting_ = false;
    bool targeted_ = false;
};

} // namespace Velmora::Common
