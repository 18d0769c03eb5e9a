#pragma once

#include "Common/Interactables/ObjectTrigger.h"
#include "Common/ObjectInspection/MonoInspectableBase.h"
#include "Common/SceneStructure/ICheckpoint.h"
#include "Common/SceneStructure/MonoScene.h"
#include "RilletTools/Common/Timer.h"
#include "RilletTools/Interactables/ITriggerProvider.h"
#include "RilletTools/Interactables/MonoTrigger.h"

namespace Velmora::Common {
class GuidObject;
}

namespace Velmora::Game {

class PlayerCharacter;

/// Where the player respawns and the game is saved. Touching it heals the player when `healPlayer` is set, and at
/// most once per cooldown makes it the scene manager's touched checkpoint and saves. Its persistent id comes from
/// the GuidObject beside it; ids must be unique within a scene.
class Checkpoint : public Common::ObjectTrigger<PlayerCharacter>,
                   public Common::ICheckpoint,
                   public RilletTools::ITriggerProvider {
public:
    static constexpr float SaveCooldownSeconds = 5.0f;

    Ref<SceneObject> playerSpot;
    bool healPlayer = false;
    bool persistenceSave = true;
    int playerFloor = 0;
    /// This checkpoint is lit: it was saved, or the player respawned here.
    Event<> Activated;
    /// It became the touched checkpoint.
    Event<> ReachedAndActivated;

    std::string Id() const override;
    Vec3 PlayerSpot() const;
    bool IsActiveCheckpoint() const;
    void SpawnPlayer(Ref<SceneObject> player) override;
    void OnPlayerSpawnedHere() { Activated.Invoke(); }
    void Save() override;
    Event<>& Trigger() override { return ReachedAndActivated; }

protected:
    void OnTriggered(const Ref<PlayerCharacter>& player) override;

private:
    VELMORA_DESCRIBED;

    void Awake() override;

    Ref<Common::GuidObject> idObject;
    RilletTools::Timer cooldownTimer;
};

/// A checkpoint without a contact: scripted flows and encounter completions call Save.
class ManualCheckpoint : public Common::SceneComponent, public Common::ICheckpoint {
public:
    Ref<SceneObject> playerSpot;
    /// Kept for authoring symmetry with Checkpoint; a manual checkpoint never heals.
    bool healPlayer = false;
    int playerFloor = 0;
    Event<> Saved;
    bool persistenceSave = true;
    Event<> OnSpawnedHereEvent;

    std::string Id() const override;
    Vec3 PlayerSpot() const;
    bool IsActiveCheckpoint() const;
    void SpawnPlayer(Ref<SceneObject> player) override;
    void OnPlayerSpawnedHere() { OnSpawnedHereEvent.Invoke(); }
    void Save() override;

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;

    Ref<Common::GuidObject> idObject;
};

/// Re-raises a checkpoint's events on another object: the checkpoint named, else the one on this object or above.
class CheckpointEventListener : public MonoBehaviour {
public:
    Event<> Activated;
    Event<> ReachedAndActivated;
    Ref<Checkpoint> checkpoint;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnActivated() { Activated.Invoke(); }
    void OnReachedAndActivated() { ReachedAndActivated.Invoke(); }

    bool initialized = false;
};

/// Saves its checkpoint when triggered by any source.
class CheckpointSaveTrigger : public RilletTools::MonoTrigger {
public:
    Ref<Checkpoint> checkpoint;

protected:
    void OnAwake() override;
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

/// The inspectable that opens the checkpoint menu; the game stays paused until the menu closes, however it closes.
class CheckpointMenuInteraction : public Common::MonoInspectableBase {
public:
    /// Opens the menu as an inspection does, for triggers that stand in for the inspection.
    void Fire() { Inspect({}); }

protected:
    void OnInspect(Callback<> finished) override;

private:
    VELMORA_DESCRIBED;

    void OnMenuClosed();

    Callback<> whenClosed;
};

} // namespace Velmora::Game
