#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Physics/Contacts.h"
#include "RilletTools/Interactables/ITriggerProvider.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"

#include <cstdint>
#include <string>

namespace Velmora {
class Animator;
}

namespace Velmora::Game {

class PlayerChecker;

/// A plant or tuft that answers what passes through its trigger area. A body bumping into it rustles it; the
/// player's dash hits it (once a dash), which gives its loot the first time and may shove the player back; an enemy
/// attack volume that hits slashes it, and enough slash power cuts it down for the rest of the scene. Drop triggers
/// that take the plant as their trigger provider fire with its loot.
class Foliage : public MonoBehaviour, public ITriggerReceiver2D, public IShover, public RilletTools::ITriggerProvider {
public:
    Ref<Animator> animator;
    std::string collisionTrigger = "collision";
    std::string slashTrigger = "slashed";
    std::string slashHitTrigger = "slashHit";
    std::string hitTrigger = "hit";
    std::string collectTrigger = "collect";
    bool canBeSlahed = false;
    /// Slash power needed to cut the plant down.
    std::int32_t slashHP = 1;
    std::int32_t requiredSlashPower = 1;
    /// Reports the unit in a larger area than the plant's own; without one, the unit is whatever touches the plant.
    Ref<PlayerChecker> playerChecker;
    bool shoveBackOnHit = false;
    float shoveDistance = 3;
    const KnockbackPreset* shoveKnockback = nullptr;

    Event<> slashedEvent;
    Event<> slashHitEvent;
    Event<> hitEvent;
    Event<> lootedEvent;

    /// Adds slash power; nothing unless the plant can be slashed and still stands.
    void TrySlash(std::int32_t power);
    void OnBumped();
    /// Gives the loot, only the first time.
    void TryDrop();

    bool IsSlashed() const { return slashed_; }

    SceneObject& Transform() const override { return GetObject(); }
    Event<>& Trigger() override { return lootedEvent; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void OnPlayerChanged(Ref<ICountererUnit> unit);
    void CheckDashing();
    void Hit();
    void SetTrigger(const std::string& name) const;
    void ResetTrigger(const std::string& name) const;

    Ref<ICountererUnit> unit_;
    bool wasHitting_ = false;
    bool dropTested_ = false;
    bool slashed_ = false;
    std::int32_t slashHits_ = 0;
};

} // namespace Velmora::Game
