#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Layer.h"
#include "Engine/Physics/Contacts.h"

#include <vector>

namespace Velmora::Game {

class HitEffect;

/// Applies its hit effects to whatever enters its trigger area: once, unless repeats are allowed. A contact on
/// which every effect misses leaves the area ready for the next.
class HitEffectAOE : public MonoBehaviour, public ITriggerReceiver2D {
public:
    LayerMask layerMask = LayerMask::All();
    std::vector<HitEffect*> effects;
    bool allowRepeats = false;
    bool hasHit = false;

private:
    VELMORA_DESCRIBED;
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace Velmora::Game
