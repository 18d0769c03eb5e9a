/*
 * Turns a joint as far as its limits allow and leaves the excess to its children, each of which
 * refreshes its parent before reading that excess.
 */
#include "Common/Movement/HierarchyRotationPivot.h"

#include "Engine/Content/Type.h"

#include <algorithm>

namespace Velmora::Common {

void HierarchyRotationPivot::Refresh() {
    float wanted = rotationTarget.value_or(0);
    // A joint that names itself as parent counts as a root, which stops the recursion.
    if (parent && parent.Get() != this) {
        parent->Refresh();
        wanted = parent->RemainingRotation();
    }
    const HierarchyRotationPivot& limits = UseManualLimits() ? *this : *mimicLimits;
    // Clamping needs ordered bounds, so swapped limits work too. Asked for 120 within -45 and 90,
    // the joint turns 90 and leaves 30.
    const float applied = std::clamp(wanted, std::min(limits.lowerLimit, limits.upperLimit),
                                     std::max(limits.lowerLimit, limits.upperLimit));
    // Only the applied angle flips; the remainder keeps the chain's sign.
    GetObject().SetLocalRotation(axis.z < 0 ? -applied : applied);
    remainingRotation_ = wanted - applied;
}

} // namespace Velmora::Common

namespace Velmora {
using Common::HierarchyRotationPivot;

VELMORA_TYPE(HierarchyRotationPivot, MonoBehaviour) {
    type.Field("axis", &HierarchyRotationPivot::axis);
    type.Field("rotationTarget", &HierarchyRotationPivot::rotationTarget);
    type.Field("parent", &HierarchyRotationPivot::parent);
    type.Field("mimicLimits", &HierarchyRotationPivot::mimicLimits);
    type.Field("upperLimit", &HierarchyRotationPivot::upperLimit);
    type.Field("lowerLimit", &HierarchyRotationPivot::lowerLimit);
}
} // namespace Velmora
