#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <optional>

namespace Velmora::Common {

/// One joint of a chain that turns toward an aim angle: it takes what its limits allow of the rotation it is asked
/// for and passes the rest on to the joints below it. Chains refresh late in the frame, after animation.
class HierarchyRotationPivot final : public MonoBehaviour {
public:
    /// Only the sign of its depth matters in the plane: negative turns the other way.
    Vec3 axis{0, 0, 1};
    /// Degrees; read when there is no parent.
    std::optional<float> rotationTarget;
    Ref<HierarchyRotationPivot> parent;
    /// Optional: the joint whose limits this one uses.
    Ref<HierarchyRotationPivot> mimicLimits;
    float upperLimit = 90;
    float lowerLimit = -45;

    float RemainingRotation() const { return remainingRotation_; }
    bool UseManualLimits() const { return !mimicLimits; }
    /// Applies the wanted rotation now; a chain refreshes from its root.
    void Refresh();

private:
    VELMORA_DESCRIBED;
    void LateUpdate() override { Refresh(); }

    float remainingRotation_ = 0;
};

} // namespace Velmora::Common
