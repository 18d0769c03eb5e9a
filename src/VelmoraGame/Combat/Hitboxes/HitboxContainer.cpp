/*
 * Gathers the attack volumes below this object when it wakes and indexes those that have an id. A
 * volume without one stays in the full list but cannot be looked up, and lookups work only after
 * Awake has filled the index.
 */
#include "VelmoraGame/Combat/Hitboxes/HitboxContainer.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Material.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"

namespace Velmora::Game {

void HitboxContainer::Awake() {
    allHitboxes_ = GetObject().GetComponentsInChildren<CounterableHitbox>(Inactive::Include);
    for (const Ref<CounterableHitbox>& hitbox : allHitboxes_) {
        if (hitbox->id.empty())
            continue;
        if (byId_.Contains(hitbox->id))
            throw ContentError("{}: two attack volumes have the id \"{}\"; give each its own", GetObject().Path(),
                               hitbox->id);
        byId_[hitbox->id] = hitbox;
    }
}

CounterableHitbox& HitboxContainer::GetHitbox(const std::string& id) const {
    return *byId_.At(id);
}

const Material* HitboxContainer::GetMaterial(int hitboxActions) const {
    // Only the TakeCounter bit counts: Both gives 3 & 2 = 2 and so white, while Hit gives 1 & 2 =
    // 0 and so red.
    return (hitboxActions & CounterableHitbox::TakeCounter) != 0 ? whiteMaterial : redMaterial;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::HitboxContainer;

VELMORA_TYPE(HitboxContainer, MonoBehaviour) {
    type.Field("redMaterial", &HitboxContainer::redMaterial);
    type.Field("whiteMaterial", &HitboxContainer::whiteMaterial);
}
} // namespace Velmora
