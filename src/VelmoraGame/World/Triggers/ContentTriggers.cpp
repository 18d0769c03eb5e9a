/*
 * One-shot actions run when a trigger fires: camera cuts, item and health changes, and moving,
 * turning or showing objects. Most do their work at once in OnTriggered; those with a duration
 * hand the rest to a routine, a tween or a delayed call that outlasts it. A required reference
 * that is missing throws an error naming the object's path, whereas an optional target falls back
 * to the trigger's own object.
 */
#include "VelmoraGame/World/Triggers/ContentTriggers.h"

#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/Tweens.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Game {

using RilletTools::Wait::ForSecondsThenDo;

namespace {

/// The blend override lasts this many frame ends, so that every camera change of the cut's frame is a cut too.
constexpr int CutFrames = 3;

// The reference returned is good for immediate use; the delayed triggers wrap it in a Ref before
// keeping it.
SceneObject& TargetOr(const Ref<SceneObject>& target, const Component& self) {
    return target ? *target : self.GetObject();
}

} // namespace

void CameraCutTrigger::OnTriggered() {
    if (!target)
        throw MissingObjectError("{}: a camera cut needs its target camera", GetObject().Path());
    // Set before the camera is activated and raised, so that the change it causes already finds
    // the cut. The override answers every blend with a cut of zero time, whichever cameras are
    // involved.
    CameraBrain::SetBlendOverride([](const VirtualCamera*, const VirtualCamera&, CameraBlend) {
        return CameraBlend{.style = BlendStyle::Cut, .time = 0};
    });
    if (!CameraBrain::Main())
        Log::Warning("{}: no camera brain on the main camera", GetObject().Path());
    target->GetObject().SetActive(true);
    // Adds to the priority at each firing and is not taken back, so with a bump of 10 two firings
    // raise it by 20.
    target->priority += priorityBump;
    overridePending_ = true;
    StartRoutine(ClearBlendOverride());
}

Routine CameraCutTrigger::ClearBlendOverride() {
    for (int frame = 0; frame < CutFrames; ++frame)
        co_await EndOfFrame();
    CameraBrain::ClearBlendOverride();
    overridePending_ = false;
}

// The override is held by CameraBrain and not by this object, so one still pending would go on
// turning blends into cuts after the object is gone.
void CameraCutTrigger::OnDestroyed() {
    if (overridePending_)
        CameraBrain::ClearBlendOverride();
}

void ConsumeItemTrigger::OnTriggered() {
    if (!item)
        throw MissingObjectError("{}: nothing to consume", GetObject().Path());
    // In safe mode no more is spent than is owned: an amount of 5 with 3 owned spends 3, and with
    // none owned it ends in the warning below. Otherwise the full amount goes to Spend without a
    // look at the count.
    const int spent = safe ? std::min(amount, VelmoraUtils::GetCount(*item)) : amount;
    if (spent <= 0) {
        Log::Warning("Tried to consume the item {}, but you don't have enough", item->LogName());
        return;
    }
    VelmoraUtils::GetInventory(*item).Spend(*item, spent);
}

// Firing this raises an error, so content that uses it is noticed.
void FillTeaTrigger::OnTriggered() {
    throw NotImplementedError("{}: filling the tea is not a feature of the game", GetObject().Path());
}

void KanaboSpin::OnTriggered() {
    // The plane shows only the turn about the depth axis.
    const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    // Only the share of the axis that points along z counts: 90 degrees about (0, 3, 4) gives 90 *
    // 4 / 5 = 72. A negative z turns the other way, and a zero axis gives no turn instead of a
    // division by zero.
    const float turn = length > 0 ? angleChange * axis.z / length : 0;
    SceneObject& object = GetObject();
    const float rest = object.LocalRotation();
    // Jumps to the turned angle at once; the tween then brings it back. From a rest of 10 with a
    // turn of 90, it shows 100 and eases to 10 over `duration`.
    object.SetLocalRotation(rest + turn);
    // The callbacks run long after this method returns, so they hold a Ref and test it before each
    // use.
    Ref<SceneObject> spun(object);
    Tweens::To<float>(
        object, [spun] { return spun ? spun->LocalRotation() : 0.0f; },
        [spun](const float& degrees) {
            if (spun)
                spun->SetLocalRotation(degrees);
        },
        rest, duration);
}

void LocalPosSetTrigger::OnTriggered() {
    TargetOr(targetOverride, *this).SetLocalPosition(pos);
}

void MarkSaveEndingTrigger::OnTriggered() {
    PersistenceManager::Instance()->MarkSaveEnding();
}

void ObjectSimpleToggleTrigger::OnTriggered() {
    SceneObject& target = TargetOr(objectOverride, *this);
    // Goes by the object's own flag, so it flips even when an inactive parent hides the object.
    target.SetActive(!target.ActiveSelf());
}

// Shows the target now and hides it after `duration`. It ends hidden even if it was already
// visible before the firing.
void ObjectToggleTrigger::OnTriggered() {
    Ref<SceneObject> target(TargetOr(objectOverride, *this));
    target->SetActive(true);
    ForSecondsThenDo(duration, {target, [target] { target->SetActive(false); }});
}

void PositionMoveTrigger::OnTriggered() {
    SceneObject& target = TargetOr(targetOverride, *this);
    // Relative to the current world position, so each firing moves it further; LocalPosSetTrigger,
    // in contrast, gives the same place each time.
    target.SetPosition(target.Position() + offset);
}

void SafeDamageTrigger::OnAwake() {
    // Looked up once on waking; firing later relies on this reference.
    player_ = Scenes::FindFirst<PlayerCharacter>();
}

void SafeDamageTrigger::OnTriggered() {
    if (!player_ || !player_->Body() || !player_->Body()->health)
        throw MissingObjectError("{}: no player with health to damage", GetObject().Path());
    Health& health = *player_->Body()->health;
    // Takes a single point, and only from full health, so repeated firings do nothing more until
    // the player is healed.
    if (health.IsFull())
        health.TakeDamage(1);
}

void SpecialUnlockTrigger::OnTriggered() {
    if (!special)
        throw MissingObjectError("{}: no special to unlock", GetObject().Path());
    // Adds one only when none is owned, so firing again logs a warning and does not raise the
    // count.
    if (VelmoraUtils::GetCount(*special) <= 0)
        VelmoraUtils::Pickup(*special, 1);
    else
        Log::Warning("Special {} is already unlocked ({})", special->displayName, special->LogName());
}

void TimelineResetTrigger::OnTriggered() {
    if (!p)
        throw MissingObjectError("{}: no timeline to reset", GetObject().Path());
    p->SetTime(0);
    p->Stop();
    // Evaluating last applies the state at time 0 to the animated objects, which would otherwise
    // stay as playback left them.
    p->Evaluate();
}

void TransformFlipTrigger::OnTriggered() {
    SceneObject& target = TargetOr(targetOverride, *this);
    Vec3 scale = target.LocalScale();
    // Mirrors left and right and keeps the width: a scale of 2 becomes -2, and a second firing
    // restores it.
    scale.x = -scale.x;
    target.SetLocalScale(scale);
}

void TrapToggleTrigger::OnTriggered() {
    Ref<SceneObject> target(TargetOr(objectOverride, *this));
    // Both delays count from the firing, not from each other. With a duration of 2, the target
    // shows after 2 seconds and hides after HideAfterDurations * 2.
    ForSecondsThenDo(duration, {target, [target] { target->SetActive(true); }});
    ForSecondsThenDo(HideAfterDurations * duration, {target, [target] { target->SetActive(false); }});
}

} // namespace Velmora::Game

namespace Velmora {

using Game::CameraCutTrigger;
using Game::ConsumeItemTrigger;
using Game::FillTeaTrigger;
using Game::KanaboSpin;
using Game::LocalPosSetTrigger;
using Game::MarkSaveEndingTrigger;
using Game::ObjectSimpleToggleTrigger;
using Game::ObjectToggleTrigger;
using Game::PositionMoveTrigger;
using Game::SafeDamageTrigger;
using Game::SpecialUnlockTrigger;
using Game::TimelineResetTrigger;
using Game::TransformFlipTrigger;
using Game::TrapToggleTrigger;
using RilletTools::MonoTrigger;

VELMORA_TYPE(CameraCutTrigger, MonoTrigger) {
    type.Field("target", &CameraCutTrigger::target);
    type.Field("priorityBump", &CameraCutTrigger::priorityBump);
}

VELMORA_TYPE(ConsumeItemTrigger, MonoTrigger) {
    type.Field("item", &ConsumeItemTrigger::item);
    type.Field("safe", &ConsumeItemTrigger::safe);
    type.Field("amount", &ConsumeItemTrigger::amount);
}

VELMORA_TYPE(FillTeaTrigger, MonoTrigger) {}

VELMORA_TYPE(KanaboSpin, MonoTrigger) {
    type.Field("angleChange", &KanaboSpin::angleChange);
    type.Field("duration", &KanaboSpin::duration);
    type.Field("axis", &KanaboSpin::axis);
}

VELMORA_TYPE(LocalPosSetTrigger, MonoTrigger) {
    type.Field("targetOverride", &LocalPosSetTrigger::targetOverride);
    type.Field("pos", &LocalPosSetTrigger::pos);
}

VELMORA_TYPE(MarkSaveEndingTrigger, MonoTrigger) {}

VELMORA_TYPE(ObjectSimpleToggleTrigger, MonoTrigger) {
    type.Field("objectOverride", &ObjectSimpleToggleTrigger::objectOverride);
}

VELMORA_TYPE(ObjectToggleTrigger, MonoTrigger) {
    type.Field("objectOverride", &ObjectToggleTrigger::objectOverride);
    type.Field("duration", &ObjectToggleTrigger::duration);
}

VELMORA_TYPE(PositionMoveTrigger, MonoTrigger) {
    type.Field("targetOverride", &PositionMoveTrigger::targetOverride);
    type.Field("offset", &PositionMoveTrigger::offset);
}

// Has no settings: the player is found on waking and the damage is fixed at 1.
VELMORA_TYPE(SafeDamageTrigger, MonoTrigger) {}

VELMORA_TYPE(SpecialUnlockTrigger, MonoTrigger) {
    type.Field("special", &SpecialUnlockTrigger::special);
}

VELMORA_TYPE(TimelineResetTrigger, MonoTrigger) {
    type.Field("p", &TimelineResetTrigger::p);
}

VELMORA_TYPE(TransformFlipTrigger, MonoTrigger) {
    type.Field("targetOverride", &TransformFlipTrigger::targetOverride);
}

// Content sets one duration, and the hiding delay scales with it.
VELMORA_TYPE(TrapToggleTrigger, MonoTrigger) {
    type.Field("objectOverride", &TrapToggleTrigger::objectOverride);
    type.Field("duration", &TrapToggleTrigger::duration);
}

} // namespace Velmora
