#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora {
class Collider2D;
}

namespace Velmora::Common {

class BlackboardManager;
class BlackboardValue;
class IntegerVariable;

/// Swaps which colliders block the player by its level: on the deck's level the railings, elsewhere the obstacles
/// under the deck.
class FloorBridge : public MonoBehaviour {
public:
    const IntegerVariable* playerFloorVariable = nullptr;
    /// The deck's level.
    int floor = 1;
    /// Takes every collider on and below the listed obstacles as well.
    bool findExtraColliders = true;
    std::vector<Ref<Collider2D>> bridgeColliders;
    std::vector<Ref<Collider2D>> collidersUnderBridge;

    void OnPlayerFloorChanged(const BlackboardValue& value);
    void SetupColliders();

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnWalkableChanged(bool previous, bool walkable);

    Ref<BlackboardManager> blackboardManager_;
    Basics::TrackedVariable<bool> isWalkableVar_;
};

} // namespace Velmora::Common
