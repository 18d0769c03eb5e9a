#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Physics/Contacts.h"
#include "RilletTools/Interactables/ITriggerProvider.h"

#include <vector>

namespace Velmora {
class Collider2D;
}

namespace Velmora::Game {

class ICountererUnit;

/// Remembers the counterer unit touching a prop, and tells when that unit dashes with a counter active: the
/// contact handling that breakables and banners share. A solid collider's touch is a bump.
class CountererContact {
public:
    /// The unit of the other collider's object, remembered when it has one.
    void Enter(Collider2D& other);
    /// Forgets the unit when `other` belongs to it; whether it did.
    bool Exit(Collider2D& other);
    /// A remembered unit whose counter is active.
    bool HasCounteringUnit() const;
    void Forget() { unit_ = {}; }

private:
    Ref<ICountererUnit> unit_;
};

/// A prop that breaks when the player dashes into it with a counter active, by trigger or by solid contact; each
/// contact with a solid collider is a bump. Content wires the events to animations and sounds, and a MonoTrigger on
/// the prop can take `BrokenEvent` as its source (ItemDropTrigger for a pot's drop).
///
///     "Breakable": {"disableCollidersOnBreak": true, "BrokenEvent": [{"target": ".", "call": "Animator.Play",
///                   "argument": "break"}]}
///
/// Broken is not saved: a scene shows a prop broken from a saved condition with ObjectToBrokenNode.
class Breakable : public MonoBehaviour,
                  public ITriggerReceiver2D,
                  public ICollisionReceiver2D,
                  public RilletTools::ITriggerProvider {
public:
    bool disableCollidersOnBreak = false;
    /// Whenever it is set broken, also without breaking.
    Event<> SetToBrokenEvent;
    /// Broken by a unit.
    Event<> BrokenEvent;
    Event<> bumpEvent;

    /// Breaks it once: BrokenEvent, then set to broken.
    void TryBreak();
    /// Shows it broken without the break: SetToBrokenEvent, and its colliders off when asked.
    void SetToBroken();
    void OnBumped();
    bool IsBroken() const { return broken_; }

    Event<>& Trigger() override { return BrokenEvent; }

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;
    void OnContact(Collider2D& other);
    void BreakIfCountered();

    CountererContact unit_;
    bool broken_ = false;
    std::vector<Ref<Collider2D>> colliders_;
};

/// Raises OnBreak when any of its breakables breaks; with `listenToChildren` the active ones below it count too.
class BreakableItemListener final : public MonoBehaviour {
public:
    bool listenToChildren = false;
    std::vector<Ref<Breakable>> items;
    Event<> OnBreak;

private:
    VELMORA_DESCRIBED;

    void Start() override;
};

} // namespace Velmora::Game
