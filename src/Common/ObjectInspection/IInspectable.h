#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Math.h"

namespace Velmora::Common {

class ObjectInspector;

/// Something the player can inspect by walking up to it. The inspector that targets it tells it so (for prompts and
/// highlights), and calls Inspect only while CanBeInspected holds; `finished` ends the inspection.
class IInspectable {
public:
    virtual ~IInspectable() = default;
    virtual bool CanBeInspected() const = 0;
    /// Where prompts are shown.
    virtual Vec3 InspectPosition() const = 0;
    virtual void Inspect(Callback<> finished) = 0;
    virtual void OnNotTargetedBy(ObjectInspector& inspector) = 0;
    virtual void OnTargetedBy(ObjectInspector& inspector) = 0;
};

} // namespace Velmora::Common
