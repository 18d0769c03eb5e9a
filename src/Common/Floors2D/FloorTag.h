#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Physics/Contacts.h"

#include <vector>

namespace Velmora::Common {

/// Marks a trigger that a StairsWalker reacts to.
class FloorTag : public MonoBehaviour {
private:
    VELMORA_DESCRIBED;
};

/// One end of a staircase: touching it puts a walker on `targetFloor`.
class StairsEnd : public FloorTag {
public:
    int targetFloor = 0;

private:
    VELMORA_DESCRIBED;
};

/// A raised patch of ground: it lifts the walkers in it, and the listed objects with them while one stands in it.
class FloorBumpArea : public FloorTag {
public:
    bool active = false;
    std::vector<Ref<SceneObject>> staticBumps;
    /// Height it adds.
    float bump = 0.25f;

    void SetBumpActive(bool value);

private:
    VELMORA_DESCRIBED;
};

/// A staircase from `upperFloor` - 1 to `upperFloor`.
class Stairs : public MonoBehaviour {
public:
    int upperFloor = 1;
    Ref<StairsEnd> up;
    Ref<StairsEnd> down;

    int LowerFloor() const { return upperFloor - 1; }

private:
    VELMORA_DESCRIBED;

    void Start() override;
};

} // namespace Velmora::Common
