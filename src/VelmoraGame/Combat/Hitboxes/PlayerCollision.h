#pragma once

#include "Common/Interactables/InteractionUtils.h"
#include "Engine/Core/Component.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"

namespace Velmora::Game {

class PlayerCharacter;

namespace Detail {

// The two proxy faces share a method name, so each answers through a name of its own.
class PlayerProxy : public Common::IProxyFor<PlayerCharacter> {
public:
    Ref<PlayerCharacter> Owner() const final { return PlayerOwner(); }
    virtual Ref<PlayerCharacter> PlayerOwner() const = 0;
};

class CountererProxy : public Common::IProxyFor<ICountererUnit> {
public:
    Ref<ICountererUnit> Owner() const final { return CountererOwner(); }
    virtual Ref<ICountererUnit> CountererOwner() const = 0;
};

} // namespace Detail

/// Lets a collider on a child object of the player count as the player, both as PlayerCharacter and as
/// ICountererUnit.
class PlayerCollision final : public MonoBehaviour, public Detail::PlayerProxy, public Detail::CountererProxy {
public:
    /// Found in the parents when it wakes.
    Ref<PlayerCharacter> PlayerOwner() const override { return owner_; }
    Ref<ICountererUnit> CountererOwner() const override;

private:
    VELMORA_DESCRIBED;
    void Awake() override;

    Ref<PlayerCharacter> owner_;
};

} // namespace Velmora::Game
