/*
 * Shifts a patch's listed objects in z when it is switched, and hands stairs ends their levels at
 * start. The rest describes the fields to the content system.
 */
#include "Common/Floors2D/FloorTag.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Common {

void FloorBumpArea::SetBumpActive(bool value) {
    active = value;
    const float shift = value ? bump : -bump;
    // The shift is relative: with a bump of 0.25, z 1 becomes 1.25 on true and 1 again on false,
    // so each true needs one matching false.
    for (const Ref<SceneObject>& moved : staticBumps) {
        if (!moved)
            continue;
        const Vec3 position = moved->Position();
        moved->SetPosition(Vec3(position.x, position.y, position.z + shift));
    }
}

// Overwrites any level wired on the ends: upperFloor 2 gives 2 to `up` and 1 to `down`.
void Stairs::Start() {
    if (up)
        up->targetFloor = upperFloor;
    if (down)
        down->targetFloor = LowerFloor();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::FloorBumpArea;
using Common::FloorTag;
using Common::Stairs;
using Common::StairsEnd;

VELMORA_TYPE(FloorTag, MonoBehaviour) {}

VELMORA_TYPE(StairsEnd, FloorTag) {
    type.Field("targetFloor", &StairsEnd::targetFloor);
}

VELMORA_TYPE(FloorBumpArea, FloorTag) {
    type.Field("active", &FloorBumpArea::active);
    type.Field("staticBumps", &FloorBumpArea::staticBumps);
    type.Field("bump", &FloorBumpArea::bump);
    type.Method("SetBumpActive", &FloorBumpArea::SetBumpActive);
}

VELMORA_TYPE(Stairs, MonoBehaviour) {
    type.Field("upperFloor", &Stairs::upperFloor);
    type.Field("up", &Stairs::up);
    type.Field("down", &Stairs::down);
}
} // namespace Velmora
