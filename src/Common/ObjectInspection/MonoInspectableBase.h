#pragma once

#include "Engine/Core/Component.h"

namespace Velmora::Common {

/// Something in the scene that the player can inspect. The inspector asks CanBeInspected, then calls Inspect; the
/// subclass does its part in OnInspect and calls `finished` when it is done, which ends the inspection.
class MonoInspectableBase : public MonoBehaviour {
public:
    Event<> InspectStarted;
    Event<> InspectEnded;

    virtual bool CanBeInspected() const { return IsActiveAndEnabled(); }
    void Inspect(Callback<> finished);
    bool IsBeingInspected() const { return inspecting; }

protected:
    virtual void OnInspect(Callback<> finished) = 0;

private:
    VELMORA_DESCRIBED;

    void OnFinished();

    Callback<> whenFinished;
    bool inspecting = false;
};

} // namespace Velmora::Common
