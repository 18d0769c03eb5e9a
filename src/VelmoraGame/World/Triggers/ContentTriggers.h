#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "RilletTools/Interactables/MonoTrigger.h"

// Triggers that scene authors fire from buttons, contacts, providers or wired events; each does one thing. A
// target left empty is the trigger's own object.

namespace Velmora {
class TimelinePlayer;
class VirtualCamera;
} // namespace Velmora

namespace Velmora::Common {
class InventoryItemBase;
}

namespace Velmora::Game {

class PlayerCharacter;
class SpecialAttackItem;

/// Cuts to its camera without a blend: every blend is a cut until three frames have ended.
class CameraCutTrigger final : public RilletTools::MonoTrigger {
public:
    Ref<VirtualCamera> target;
    int priorityBump = 1;

protected:
    void OnTriggered() override;
    /// A cut whose trigger goes before its frames are over ends there, so that no later blend is cut.
    void OnDestroyed() override;

private:
    VELMORA_DESCRIBED;
    Routine ClearBlendOverride();

    bool overridePending_ = false;
};

/// Spends items of the player's: with `safe`, no more than the player holds.
class ConsumeItemTrigger final : public RilletTools::MonoTrigger {
public:
    const Common::InventoryItemBase* item = nullptr;
    bool safe = true;
    int amount = 1;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

/// Filling the tea is not a feature of the game: firing it is an error.
class FillTeaTrigger final : public RilletTools::MonoTrigger {
protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

/// Jumps `angleChange` degrees about `axis` and turns back over `duration` seconds, as a club that was struck.
class KanaboSpin final : public RilletTools::MonoTrigger {
public:
    float angleChange = 25;
    float duration = 1;
    Vec3 axis{0, 0, 1};

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

class LocalPosSetTrigger final : public RilletTools::MonoTrigger {
public:
    Ref<SceneObject> targetOverride;
    Vec3 pos{};

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

/// Marks the active save slot as having reached the ending.
class MarkSaveEndingTrigger final : public RilletTools::MonoTrigger {
protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

/// Shows the target when hidden and hides it when shown.
class ObjectSimpleToggleTrigger final : public RilletTools::MonoTrigger {
public:
    Ref<SceneObject> objectOverride;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

/// Shows the target for `duration` seconds of game time; every firing schedules its own hiding.
class ObjectToggleTrigger final : public RilletTools::MonoTrigger {
public:
    Ref<SceneObject> objectOverride;
    float duration = 1;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

/// Moves the target by `offset` in the world.
class PositionMoveTrigger final : public RilletTools::MonoTrigger {
public:
    Ref<SceneObject> targetOverride;
    Vec3 offset{};

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

/// Takes one point from a player at full health, and nothing from one below it.
class SafeDamageTrigger final : public RilletTools::MonoTrigger {
protected:
    void OnAwake() override;
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;

    Ref<PlayerCharacter> player_;
};

/// Unlocks a special attack that the player does not hold yet.
class SpecialUnlockTrigger final : public RilletTools::MonoTrigger {
public:
    const SpecialAttackItem* special = nullptr;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

/// Stops a timeline and shows its first frame.
class TimelineResetTrigger final : public RilletTools::MonoTrigger {
public:
    Ref<TimelinePlayer> p;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

/// Mirrors the target left to right.
class TransformFlipTrigger final : public RilletTools::MonoTrigger {
public:
    Ref<SceneObject> targetOverride;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

/// A trap that springs `duration` seconds after firing and stays out for five times as long.
class TrapToggleTrigger final : public RilletTools::MonoTrigger {
public:
    /// Out from one `duration` after firing until this many.
    static constexpr float HideAfterDurations = 6;

    Ref<SceneObject> objectOverride;
    float duration = 1;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
