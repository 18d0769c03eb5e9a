/*
 * Runs a two-door gate and its key locks and keeps the open state of each in the Game blackboard
 * under its own GuidObject id. An inspection tries the closed locks one after another, waits for
 * each to answer, and ends in Open or in OnLocked. Until Start has read the saved state, a gate or
 * lock counts as closed and opening it saves nothing. Where the doors really stand is tracked in
 * doorsApart, separately from that state.
 */
#include "VelmoraGame/Traversal/Gate.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Debugging/HvxDebugging.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/Ids/AssetWithGUID.h"
#include "Common/ItemSystem/Inventory.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/VelmoraGlobalVarRefs.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {

using Common::BlackboardManager;
using Common::BlackboardScope;

namespace {

/// The table of the locked-gate line.
constexpr std::string_view GameStringsTable = "GameStrings";

constexpr float OpenShake = 0.05f;
constexpr int ShakeVibrato = 10;
constexpr float ShakeRandomness = 90.0f;
constexpr float RingRise = 0.15f;
constexpr float LockStepSeconds = 0.25f;

Ref<Common::GuidObject> RequireId(const Component& component) {
    const Ref<Common::GuidObject> id = component.GetComponent<Common::GuidObject>();
    if (!id)
        throw MissingObjectError("{} needs a GuidObject beside it for its saved state", component.GetObject().Path());
    return id;
}

std::shared_ptr<Gate::State> ReadState(BlackboardManager& store, const Common::GuidObject& id) {
    return store.GetValueOrCreateDefault(id.Id(), BlackboardScope::Game, std::make_shared<Gate::State>());
}

void Finish(const std::shared_ptr<Tween>& tween, bool instant) {
    if (instant)
        tween->Complete();
}

} // namespace

void Gate::Awake() {
    if (brokenDoor)
        brokenDoor->SetActive(false);
}

void Gate::Start() {
    locks = GetObject().GetComponentsInChildren<GateLock>(Inactive::Include);
    guidObject = RequireId(*this);
    blackboardManager = BlackboardManager::Instance();
    if (const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>())
        if (const Ref<Common::DialogueCharacter> character = player->body->dialogueCharacter)
            playerMouth = character->Mouth();
    state = ReadState(*blackboardManager, *guidObject);
    if (state->isOpen || startOpen)
        Open(true);
}

// The timer starts with an infinite elapsed time, so it does not hold back the first inspection.
// After a restart the default inspectTime of 1.5 refuses at 1.0 s and allows at 1.6 s.
bool Gate::CanBeInspected() const {
    return IsEnabled() && canInteract && !IsOpen() && inspectTimer.ElapsedSeconds() > inspectTime;
}

void Gate::Open(bool instant, Callback<> callback) {
    Common::HvxDebugging::Assert(IsEnabled(),
                                 "Trying to open a gate with the Gate component disabled. This is not allowed. Please "
                                 "enable the component in the hierarchy. You can disable interaction if needed",
                                 this);
    // The events fire even when the gate is already open, and before isOpen changes below, so on a
    // first opening a listener still reads IsOpen() as false.
    OnOpen.Invoke();
    if (!instant)
        OnNormalOpen.Invoke();
    ShowDoors(true);
    // The moves are relative, so a second one would push the doors further apart. A gate opened
    // before Start therefore skips the move when its saved state is applied.
    if (!doorsApart) {
        doorsApart = true;
        MoveDoors(-moveDistance, Vec3(OpenShake, OpenShake, 0.0f), instant, std::move(callback));
    } else {
        callback();
    }
    if (state && !state->isOpen) {
        state->isOpen = true;
        WriteState();
    }
}

void Gate::Close(bool instant, Callback<> callback) {
    Common::HvxDebugging::Assert(IsEnabled(),
                                 "Trying to close a gate with the Gate component disabled. This is not allowed. "
                                 "Please enable the component in the hierarchy. You can disable interaction if needed",
                                 this);
    OnClose.Invoke();
    if (!instant)
        OnNormalClose.Invoke();
    ShowDoors(true);
    // Undoes the shift of Open: with moveDistance 1 the left door went by -1 in x and now goes by
    // +1.
    if (doorsApart) {
        doorsApart = false;
        MoveDoors(moveDistance, Vec3(OpenShake), instant, std::move(callback));
    } else {
        callback();
    }
    if (state && state->isOpen) {
        state->isOpen = false;
        WriteState();
    }
}

// The right door takes the negated shift, and both moves and the shake are joined so that they run
// together for moveTime.
void Gate::MoveDoors(float leftShift, Vec3 shake, bool instant, Callback<> callback) {
    const std::shared_ptr<TweenSequence> sequence = Tweens::NewSequence(this);
    if (left)
        sequence->Join(Tweens::LocalMoveBy(left->GetObject(), Vec3(leftShift, 0.0f, 0.0f), moveTime));
    if (doors)
        sequence->Join(Tweens::Shake(*doors, moveTime, shake, ShakeVibrato, ShakeRandomness, true));
    if (right)
        sequence->Join(Tweens::LocalMoveBy(right->GetObject(), Vec3(-leftShift, 0.0f, 0.0f), moveTime));
    // Attached before Finish, which may complete the sequence at once.
    sequence->OnComplete(std::move(callback));
    Finish(sequence, instant);
}

void Gate::ShowDoors(bool shown) {
    if (left)
        left->GetObject().SetActive(shown);
    if (right)
        right->GetObject().SetActive(shown);
    if (brokenDoor)
        brokenDoor->SetActive(!shown);
}

// Changes only what is shown: the saved state and doorsApart stay as they are, and the next Open
// or Close brings the doors back.
void Gate::SetToBroken(bool instant) {
    ShowDoors(false);
    if (!instant)
        OnBreakAnimation.Invoke();
}

void Gate::WriteState() {
    if (blackboardManager && guidObject)
        blackboardManager->SetValue(guidObject->Id(), Common::BlackboardValue(state), BlackboardScope::Game);
}

void Gate::OnInspect(Callback<> finished) {
    StartRoutine(TryLocks(std::move(finished)));
}

Routine Gate::TryLocks(Callback<> finished) {
    // A lock without its key does not end the loop. With two locks and only the second key, the
    // first refuses and the second opens and stays open; the next inspection then needs only the
    // first key.
    for (const Ref<GateLock>& lock : locks) {
        if (!lock || lock->IsOpen())
            continue;
        bool done = false;
        lock->TryOpenAction({this, [&done] { done = true; }});
        // A refusal calls back at once, so there is a wait only while a lock plays its animation.
        // The flag lives in the routine's frame, where the callback can set it during the wait.
        if (!done) {
            Until answered([&done] { return done; });
            co_await answered;
        }
    }
    // Missing entries count as open and an empty list passes, so a gate without locks opens on
    // inspection.
    const bool allOpen = std::ranges::all_of(locks, [](const Ref<GateLock>& lock) { return !lock || lock->IsOpen(); });
    if (allOpen)
        Open(false, {this, [this, finished] {
                         inspectTimer.Restart();
                         finished();
                     }});
    else
        OnLocked(std::move(finished));
}

// The inspection ends before the line is said. The line gets the same inspectTime that
// CanBeInspected uses as its pause, so the player cannot call it up again straight away.
void Gate::OnLocked(Callback<> finished) {
    finished();
    inspectTimer.Restart();
    if (playerMouth)
        Common::DialogueManager::Instance()->ShowFlavour(
            playerMouth,
            Localization::Get(GameStringsTable, VelmoraGlobalVarRefs::Instance()->Config()->lockedGateMessage),
            inspectTime, true);
}

void GateLock::Start() {
    // Fetched before the saved state is applied, because Open without a sprite skips the fade and
    // an open lock would stay visible.
    sprite = GetComponent<SpriteRenderer>();
    idObject = RequireId(*this);
    blackboardManager = BlackboardManager::Instance();
    state = ReadState(*blackboardManager, *idObject);
    if (state->isOpen)
        Open(true);
}

bool GateLock::HoldsKey() const {
    return key && VelmoraUtils::GetInventory(*key).HasItem(*key);
}

// The callback runs on a refusal too, since TryLocks waits for it. A lock that is already open
// gives false and spends no key.
bool GateLock::TryOpen(Callback<> callback) {
    if (IsOpen() || !HoldsKey()) {
        callback();
        return false;
    }
    if (consume)
        VelmoraUtils::GetInventory(*key).Spend(*key, 1);
    Open(false, std::move(callback));
    return true;
}

bool GateLock::TryOpenAction(Callback<> callback) {
    return TryOpen(std::move(callback));
}

void GateLock::Open(bool instant, Callback<> callback) {
    OnOpen.Invoke();
    // Set before the animation, so that the lock already counts as open when the callback lets
    // TryLocks go on to its final check.
    if (state && !state->isOpen) {
        state->isOpen = true;
        if (blackboardManager && idObject)
            blackboardManager->SetValue(idObject->Id(), Common::BlackboardValue(state), BlackboardScope::Game);
    }
    // Nothing to fade, but without the callback TryLocks would wait forever.
    if (!sprite) {
        callback();
        return;
    }
    const std::shared_ptr<TweenSequence> sequence = Tweens::NewSequence(this);
    if (ring)
        sequence->Append(Tweens::LocalMoveBy(ring->GetObject(), Vec3(0.0f, RingRise, 0.0f), LockStepSeconds));
    // Starts once the ring has risen, and the ring then fades along with the sprite: 0.25 s and
    // 0.25 s make 0.5 s, or 0.25 s without a ring.
    sequence->Append(Tweens::Fade(*sprite, 0.0f, LockStepSeconds));
    if (ring)
        sequence->Join(Tweens::Fade(*ring, 0.0f, LockStepSeconds));
    sequence->OnComplete(std::move(callback));
    Finish(sequence, instant);
}

} // namespace Velmora::Game

namespace Velmora {
using Common::MonoInspectableBase;
using Game::Gate;
using Game::GateLock;

// GateLock::State is an alias of this type, so one description serves gates and locks.
VELMORA_TYPE(Gate::State) {
    type.Field("isOpen", &Gate::State::isOpen);
}

VELMORA_TYPE(Gate, MonoInspectableBase) {
    type.Field("canInteract", &Gate::canInteract);
    type.Field("OnOpen", &Gate::OnOpen);
    type.Field("OnNormalOpen", &Gate::OnNormalOpen);
    type.Field("OnClose", &Gate::OnClose);
    type.Field("OnNormalClose", &Gate::OnNormalClose);
    type.Field("OnBreakAnimation", &Gate::OnBreakAnimation);
    type.Field("doors", &Gate::doors);
    type.Field("left", &Gate::left);
    type.Field("right", &Gate::right);
    type.Field("brokenDoor", &Gate::brokenDoor);
    type.Field("startOpen", &Gate::startOpen);
    type.Field("moveDistance", &Gate::moveDistance);
    type.Field("moveTime", &Gate::moveTime);
    type.Field("inspectTime", &Gate::inspectTime);
    type.Method("ForceOpen", &Gate::ForceOpen);
    type.Method("ForceClose", &Gate::ForceClose);
    type.Method("SetToBroken", &Gate::SetToBroken);
}

VELMORA_TYPE(GateLock, MonoBehaviour) {
    type.Field("key", &GateLock::key);
    type.Field("consume", &GateLock::consume);
    type.Field("OnOpen", &GateLock::OnOpen);
    type.Field("ring", &GateLock::ring);
}
} // namespace Velmora
