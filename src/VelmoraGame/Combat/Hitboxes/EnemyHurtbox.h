#pragma once

#include "Common/Interactables/ObjectCheck.h"
#include "VelmoraGame/Combat/Hitboxes/KiAttackHitbox.h"

namespace Velmora::Game {

class Enemy;

/// The area of an enemy's body that the player's attack volumes hit. It filters repeated hits, lets the enemy's
/// current state judge the hit and hands the report back to the volume.
class EnemyHurtbox final : public Common::ObjectCheck<KiAttackHitbox> {
public:
    /// Found in the parents when it wakes.
    Ref<Enemy> Owner() const { return owner_; }

    void OnTriggered(const Ref<KiAttackHitbox>& target) override;

protected:
    void OnAwake() override;
    void OnPingFrom(const Ref<KiAttackHitbox>& target) override { OnTriggered(target); }

private:
    VELMORA_DESCRIBED;

    Ref<Enemy> owner_;
};

} // namespace Velmora::Game
