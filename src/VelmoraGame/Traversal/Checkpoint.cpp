/*
 * Implements two kinds of checkpoint, one saved by contact and one by an explicit call, along with
 * components that relay, trigger or open a menu beside them. Both kinds find their id object on
 * waking and register with the scene manager, which alone remembers which checkpoint is active.
 * Saving reports the checkpoint to the manager only if it is not active yet, then writes the
 * persistent save if asked to. The file-local helpers hold the steps both kinds share, so a change
 * there affects both.
 */
#include "VelmoraGame/Traversal/Checkpoint.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/Ids/AssetWithGUID.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/TimeManipulation/PauseController.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/UI/CheckpointPopup.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

using Common::MonoSceneManager;

namespace {

// Fails on waking, with the object's path, instead of letting a checkpoint register without an id.
Ref<Common::GuidObject> RequireId(const Component& checkpoint) {
    const Ref<Common::GuidObject> id = checkpoint.GetComponent<Common::GuidObject>();
    if (!id)
        throw MissingObjectError("The checkpoint {} needs a GuidObject beside it for its id",
                                 checkpoint.GetObject().Path());
    return id;
}

// The id object has to be found before this call, since Id() is empty until then.
void Register(Common::ICheckpoint& checkpoint) {
    MonoSceneManager::Instance()->RegisterCheckpointInstance(checkpoint);
    Log::Info("Checkpoint registered with id {}", checkpoint.Id());
}

bool IsActive(const Common::ICheckpoint& checkpoint) {
    const Ref<Common::ICheckpoint> active = MonoSceneManager::Instance()->CheckpointInstance();
    // Compares object identity, not ids. While no checkpoint is active the answer is false for all
    // of them.
    return active && &*active == &checkpoint;
}

// Without an assigned spot the player is placed at the checkpoint's own position.
Vec3 SpotOf(const Component& checkpoint, const Ref<SceneObject>& spot) {
    return spot ? spot->Position() : checkpoint.Position();
}

/// Puts the player at the spot, on the checkpoint's floor.
void PlacePlayer(SceneObject& player, Vec3 spot, int floor) {
    player.SetPosition(spot);
    // Inactive children are searched too, so a character that is switched off during the respawn
    // still gets its floor. A player object without a character is only moved.
    if (const Ref<PlayerCharacter> character = player.GetComponentInChildren<PlayerCharacter>(Inactive::Include))
        character->SetFloor(floor);
}

void PerformPersistenceSave() {
    VelmoraGameStateManager::Instance()->PerformPersistenceSave();
}

} // namespace

void Checkpoint::Awake() {
    // A timer that counts as long elapsed lets the very first touch save without waiting.
    cooldownTimer = RilletTools::Timer::CreateWithInfiniteElapsed();
    idObject = RequireId(*this);
    Register(*this);
    // Lights a checkpoint that is already the active one when its object wakes, such as after its
    // scene is loaded again.
    if (IsActiveCheckpoint())
        Activated.Invoke();
}

std::string Checkpoint::Id() const {
    return idObject ? idObject->Id() : std::string();
}

Vec3 Checkpoint::PlayerSpot() const {
    return SpotOf(*this, playerSpot);
}

bool Checkpoint::IsActiveCheckpoint() const {
    return IsActive(*this);
}

// Lights the checkpoint but neither reports it to the scene manager nor saves.
void Checkpoint::SpawnPlayer(Ref<SceneObject> player) {
    PlacePlayer(*player, PlayerSpot(), playerFloor);
    Activated.Invoke();
}

void Checkpoint::OnTriggered(const Ref<PlayerCharacter>& player) {
    // Stands before the cooldown test, so every touch heals. A touch at 0 seconds heals and saves,
    // one at 3 seconds only heals, and one at 6 seconds does both again.
    if (healPlayer)
        player->Impl().HealFromCheckpoint();
    if (!cooldownTimer.CoutdownOver())
        return;
    cooldownTimer.StartCountdown(SaveCooldownSeconds);
    Save();
}

// Skips the cooldown when called directly, as CheckpointSaveTrigger does, and does not heal.
void Checkpoint::Save() {
    Activated.Invoke();
    // Repeated saves at the active checkpoint raise Activated and may write the persistent save
    // again, but they do not report a new touch or raise ReachedAndActivated.
    if (!IsActiveCheckpoint()) {
        MonoSceneManager::Instance()->OnTouchedCheckpoint(*this);
        ReachedAndActivated.Invoke();
    }
    // Comes after the report, so the scene manager already knows this checkpoint when the game
    // state is written.
    if (persistenceSave)
        PerformPersistenceSave();
}

// Raises no event here even if this is the active checkpoint, unlike Checkpoint::Awake.
void ManualCheckpoint::OnAwake() {
    idObject = RequireId(*this);
    Register(*this);
}

std::string ManualCheckpoint::Id() const {
    return idObject ? idObject->Id() : std::string();
}

Vec3 ManualCheckpoint::PlayerSpot() const {
    return SpotOf(*this, playerSpot);
}

bool ManualCheckpoint::IsActiveCheckpoint() const {
    return IsActive(*this);
}

void ManualCheckpoint::SpawnPlayer(Ref<SceneObject> player) {
    PlacePlayer(*player, PlayerSpot(), playerFloor);
    OnSpawnedHereEvent.Invoke();
}

void ManualCheckpoint::Save() {
    // Saved fires only when this checkpoint was not active before the call; a second save in a row
    // just repeats the persistent save.
    if (!IsActiveCheckpoint()) {
        MonoSceneManager::Instance()->OnTouchedCheckpoint(*this);
        Saved.Invoke();
    }
    if (persistenceSave)
        PerformPersistenceSave();
}

void CheckpointEventListener::Start() {
    // An assigned checkpoint wins over one found on the object or its parents. If neither exists,
    // the listener stays silent without an error.
    if (!checkpoint)
        checkpoint = GetComponentInParent<Checkpoint>();
    if (!checkpoint)
        return;
    checkpoint->Activated.Subscribe(this, &CheckpointEventListener::OnActivated);
    checkpoint->ReachedAndActivated.Subscribe(this, &CheckpointEventListener::OnReachedAndActivated);
    // Tells OnDestroy that the subscriptions were really made, as the object may be destroyed
    // before Start has run.
    initialized = true;
}

void CheckpointEventListener::OnDestroy() {
    if (!initialized || !checkpoint)
        return;
    checkpoint->Activated.Unsubscribe(this, &CheckpointEventListener::OnActivated);
    checkpoint->ReachedAndActivated.Unsubscribe(this, &CheckpointEventListener::OnReachedAndActivated);
}

// Reports the missing reference as soon as the object wakes; OnTriggered tests it again because
// the trigger cannot work without it.
void CheckpointSaveTrigger::OnAwake() {
    Common::HvxDebugging::Assert(static_cast<bool>(checkpoint), "Checkpoint Save Trigger is missing a Checkpoint!",
                                 this);
}

void CheckpointSaveTrigger::OnTriggered() {
    if (!checkpoint)
        throw MissingObjectError("{}: Checkpoint Save Trigger is missing a Checkpoint!", GetObject().Path());
    checkpoint->Save();
}

// The inspection counts as finished only when the menu closes, so the callback is kept until then.
void CheckpointMenuInteraction::OnInspect(Callback<> finished) {
    whenClosed = std::move(finished);
    const Ref<CheckpointPopup> menu = Common::Popup::Spawn<CheckpointPopup>();
    // Paired with exactly one RemovePause in OnMenuClosed. An extra or missing call on either side
    // would upset the pause balance.
    Common::PauseController::Instance()->AddPause();
    menu->Closed.Subscribe(this, &CheckpointMenuInteraction::OnMenuClosed);
}

void CheckpointMenuInteraction::OnMenuClosed() {
    Common::PauseController::Instance()->RemovePause();
    // Empties the member before the callback runs, so a callback that starts another inspection
    // can store a new one without it being wiped afterwards.
    std::exchange(whenClosed, {})();
}

} // namespace Velmora::Game

namespace Velmora {
using Common::MonoInspectableBase;
using Common::SceneComponent;
using Game::Checkpoint;
using Game::CheckpointEventListener;
using Game::CheckpointMenuInteraction;
using Game::CheckpointSaveTrigger;
using Game::ManualCheckpoint;
using RilletTools::MonoTrigger;

VELMORA_TYPE(Checkpoint, MonoBehaviour) {
    // The type is described with MonoBehaviour as its base, so the trigger's own fields have to be
    // added here.
    Common::ObjectTrigger<Game::PlayerCharacter>::DescribeFields(type);
    type.Field("playerSpot", &Checkpoint::playerSpot);
    type.Field("healPlayer", &Checkpoint::healPlayer);
    type.Field("persistenceSave", &Checkpoint::persistenceSave);
    type.Field("playerFloor", &Checkpoint::playerFloor);
    type.Field("Activated", &Checkpoint::Activated);
    type.Field("ReachedAndActivated", &Checkpoint::ReachedAndActivated);
    type.Method("Save", &Checkpoint::Save);
    type.Method("OnPlayerSpawnedHere", &Checkpoint::OnPlayerSpawnedHere);
}

VELMORA_TYPE(ManualCheckpoint, SceneComponent) {
    type.Field("playerSpot", &ManualCheckpoint::playerSpot);
    type.Field("healPlayer", &ManualCheckpoint::healPlayer);
    type.Field("playerFloor", &ManualCheckpoint::playerFloor);
    type.Field("Saved", &ManualCheckpoint::Saved);
    type.Field("persistenceSave", &ManualCheckpoint::persistenceSave);
    type.Field("OnSpawnedHereEvent", &ManualCheckpoint::OnSpawnedHereEvent);
    type.Method("Save", &ManualCheckpoint::Save);
    type.Method("OnPlayerSpawnedHere", &ManualCheckpoint::OnPlayerSpawnedHere);
}

VELMORA_TYPE(CheckpointEventListener, MonoBehaviour) {
    type.Field("Activated", &CheckpointEventListener::Activated);
    type.Field("ReachedAndActivated", &CheckpointEventListener::ReachedAndActivated);
    type.Field("checkpoint", &CheckpointEventListener::checkpoint);
}

// Describing Fire makes it reachable by name; the stored callback is runtime state and is left
// out.
VELMORA_TYPE(CheckpointMenuInteraction, MonoInspectableBase) {
    type.Method("Fire", &CheckpointMenuInteraction::Fire);
}

VELMORA_TYPE(CheckpointSaveTrigger, MonoTrigger) {
    type.Field("checkpoint", &CheckpointSaveTrigger::checkpoint);
}
} // namespace Velmora
