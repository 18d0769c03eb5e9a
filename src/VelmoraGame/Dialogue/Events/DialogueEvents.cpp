/*
 * Runs dialogue steps that hand out items, stage fake attacks, reveal objects one by one and play
 * timelines. A step starts in RunWithCallback and reports its end through the callback it was
 * given, which may happen within the same call or many frames later. The giving steps share
 * ShowReceived and grant the item from its completion callback, just before the dialogue goes on.
 * The others wait through coroutines, command sequences, tweens, a timeline event or Update, and
 * keep what they need for that in the closure or in members.
 */
#include "VelmoraGame/Dialogue/Events/DialogueEvents.h"

#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"
#include "RilletTools/Commands/Command.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"
#include "VelmoraGame/Combat/Projectiles/StraightLineProjectile.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <cmath>

namespace Velmora::Game {

namespace {

using RilletTools::Command;
using RilletTools::CommandPtr;

/// Below this length a throw has no direction.
constexpr float MinThrowLength = 1e-5f;

/// The player's receive-item show, or an immediate callback where there is no player to show it.
void ShowReceived(const Sprite* sprite, std::string name, Callback<> callback, std::string sfx = {},
                  std::string extraLine = {}) {
    // The givers put the grant itself into the callback, so calling it without a player still
    // gives the item and lets the dialogue go on.
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    if (!player || !player->HasImpl()) {
        callback();
        return;
    }
    player->Impl().ShowReceiveItemAnimation(sprite, std::move(name), std::move(callback), std::move(sfx),
                                            std::move(extraLine));
}

} // namespace

// The shared order of a gift: PresentedItem chooses what is shown, Give grants it when the show is
// over, and only then does the dialogue continue. Derived classes fill in these steps.
void GiveInDialogueTriggerBase::RunWithCallback(Callback<> callback) {
    const Common::InventoryItemBase* shown = PresentedItem();
    if (!shown)
        throw MissingObjectError("{}: there is no item to give", GetObject().Path());
    // The override replaces only the picture; name, sound and extra line still come from the item.
    ShowReceived(spriteOverride ? spriteOverride : shown->sprite, shown->displayName,
                 {this, [this, callback = std::move(callback)] {
                      Give();
                      callback();
                  }},
                 shown->collectSfxOverride, shown->extraCollectMessage);
    // Follows the start of the show, not its end. Without a player the callback has already run by
    // now, so the item is given before this hook.
    OnPresentationStarted();
}

void GiveItemInDialogueTrigger::Give() {
    VelmoraUtils::Pickup(*item, amount);
}

// Takes the object out of the scene while the receive show may still be playing, for instance a
// pickup that should vanish as soon as it is taken.
void GiveItemInDialogueTrigger::OnPresentationStarted() {
    if (deactivateOnTrigger)
        GetObject().SetActive(false);
}

const Common::InventoryItemBase* GiveKeyInDialogueTrigger::PresentedItem() const {
    return key;
}

// The key is not null here, since PresentedItem returns the same pointer and RunWithCallback
// throws when that is null.
void GiveKeyInDialogueTrigger::Give() {
    VelmoraUtils::Unlock(*key, 1);
}

const Common::InventoryItemBase* GiveSpecialInDialogueTrigger::PresentedItem() const {
    return item;
}

void GiveSpecialInDialogueTrigger::Give() {
    VelmoraUtils::Unlock(*item, 1);
}

// Null both for a missing tea type and for a type without a herb item, so either case is caught
// before the show and Give can follow both pointers unchecked.
const Common::InventoryItemBase* GiveTeaHerbsInDialogueTrigger::PresentedItem() const {
    return teaType ? teaType->herbItem : nullptr;
}

void GiveTeaHerbsInDialogueTrigger::Give() {
    VelmoraUtils::Pickup(*teaType->herbItem, amount);
}

// Stands apart from the other givers because there is no inventory item to present: picture and
// name are its own fields. Unlocking and filling are independent choices, and with neither set it
// is only the show.
void GiveTeaSlotInDialogueTrigger::RunWithCallback(Callback<> callback) {
    ShowReceived(gourdSprite, itemName, {this, [this, callback = std::move(callback)] {
                     // Fetched when the show ends, so the changes go to the wardrobe that is
                     // current then.
                     TeaWardrobe& wardrobe = VelmoraGameStateManager::Instance()->Teas();
                     if (giveSlot)
                         wardrobe.UnlockSlot(slotCapacity);
                     // Without a tea type there is nothing to fill with, and the fill is skipped
                     // even if fillSlot is set. The type is set before the amount is filled in,
                     // and both go to slot 0.
                     if (fillSlot && teaType) {
                         wardrobe.ChangeSlotType(0, *teaType);
                         wardrobe.FillSlotWithoutSpending(0, amount);
                     }
                     callback();
                 }});
}

void FakeProjectileThrowDialogueEvent::RunWithCallback(Callback<> callback) {
    StartRoutine(ThrowRoutine(std::move(callback)));
}

// Throws one projectile at the main target and one at each extra target, all in the same frame,
// then optionally waits for them to finish before the extra pause and the callback.
Routine FakeProjectileThrowDialogueEvent::ThrowRoutine(Callback<> callback) {
    co_await Seconds(throwDelay);
    std::vector<std::shared_ptr<Throw>> throws;
    // Positions are read after the delay, so spawn point and targets may still move until the
    // throw.
    const Vec3 start = spawnPositionRef->Position();
    ThrowAt(start, targetPositionRef->Position(), throws);
    for (const Ref<SceneObject>& target : extraTargets)
        if (target)
            ThrowAt(start, target->Position(), throws);
    // A projectile that ends without reaching its range (a hit, a counter) counts as done once it is gone.
    while (waitForProjectileTravelTime && std::ranges::any_of(throws, [](const std::shared_ptr<Throw>& shot) {
               return !shot->reachedRange && shot->projectile;
           }))
        co_await NextFrame();
    co_await Seconds(extraWaitTime);
    callback();
}

// Spawns and shoots a single projectile and adds its record to the list the routine waits on.
void FakeProjectileThrowDialogueEvent::ThrowAt(Vec3 start, Vec3 target, std::vector<std::shared_ptr<Throw>>& throws) {
    const Ref<ProjectileBase> projectile = Instantiate(projectileTemplate, {.position = start});
    Vec3 delta = target - start;
    // Range and direction are worked out in the plane only. From (0, 0, 2) to (3, 4, 9) the delta
    // is (3, 4, 0), which gives a length of 5 and a direction of (0.6, 0.8).
    delta.z = 0;
    const float length = glm::length(delta);
    // Only a straight-line projectile gets its range cut to the target's distance; other kinds
    // keep what their template says.
    if (const Ref<StraightLineProjectile> straight = projectile.As<StraightLineProjectile>())
        straight->range = length;
    // Shared between the waiting routine and the event handler, so the handler can still set the
    // flag when the routine did not wait and has already finished.
    auto shot = std::make_shared<Throw>(Throw{projectile, false});
    // Subscribed before the shot, so that a range reached straight away is not missed.
    projectile->HitRangeEvent.Subscribe(Callback<>(this, [shot] { shot->reachedRange = true; }));
    // A target on top of the start gives a zero direction in place of a division by zero.
    projectile->Shoot(Vec2(target.x, target.y), length > MinThrowLength ? Vec2(delta) / length : Vec2(0));
    throws.push_back(shot);
    // Kept beyond the routine so that Disarm can reach projectiles still in flight, those of
    // earlier runs included.
    instances_.push_back(projectile);
}

// Ends the projectiles still in flight as if they had been countered.
void FakeProjectileThrowDialogueEvent::Disarm() {
    std::erase_if(instances_, [](const Ref<ProjectileBase>& projectile) { return !projectile; });
    // Walks a copy, because the counter calls may run handlers that change instances_. The
    // references are tested again on the way, since ending one projectile may also remove another.
    for (const Ref<ProjectileBase>& projectile : std::vector(instances_)) {
        if (!projectile)
            continue;
        projectile->OnCounterHit();
        // The hit may already have destroyed the projectile, so it is checked again before the
        // finishing call.
        if (projectile)
            projectile->OnCounterFinish();
    }
}

Vec3 InstantDashAttackDialogueEvent::EndPosition() const {
    return endPositionRef->Position();
}

// Builds the attack as a chain of commands: an optional preparation, then the strike, in which the
// hit animation runs beside a delayed warp to the end position. The character is looked up first,
// so an unknown name throws before startEvent is raised.
void InstantDashAttackDialogueEvent::RunWithCallback(Callback<> callback) {
    character_ = Common::DialogueManager::FindCharacter(dialogueCharacter);
    if (!character_)
        throw MissingObjectError("\"{}\" is no dialogue character", dialogueCharacter);
    // Remembered before the preparation, so the indicator's direction is measured from where the
    // attack began.
    startPosition_ = character_->Position();
    startEvent.Invoke();

    // Turns an animation into a command that is finished when the animation reports its end.
    const auto animate = [this](const std::string& id) {
        return Command::FromActionWithCallback({this, [this, id](Callback<> done) {
                                                     character_->Animate(id, false, true, std::move(done));
                                                 }});
    };
    // Stays empty when preparation is off, so the sequence below goes straight to the strike.
    CommandPtr preparation = Command::Empty();
    if (prepEnabled)
        preparation = Command::Parallel(
            {prepAnimation.empty() ? Command::Empty() : animate(prepAnimation),
             Command::FromActionWithCallback({this, [this](Callback<> done) { ShowIndicator(std::move(done)); }})});
    // Decides whether the animation counts towards the strike's length. The instant action only
    // starts it and is done at once, which leaves the delayed warp as the part that takes time.
    CommandPtr hit = waitForAnimation ? animate(hitAnimation) : Command::FromInstantAction({this, [this] {
        character_->Animate(hitAnimation, false, true);
    }});
    // The delay covers the event and the warp together, and the warp has one more frame on top.
    // With a warpDelay of 0.2, hitEvent is raised 0.2 seconds into the strike and the character
    // jumps a frame later.
    CommandPtr strike = Command::Parallel(
        {std::move(hit),
         Command::Parallel({Command::FromInstantAction({this, [this] {
                                // The character may have been removed during the delay.
                                if (character_)
                                    character_->WarpTo(*endPositionRef, false);
                            }})->WithOneFrameDelay(),
                            Command::FromInstantAction({this, [this] { hitEvent.Invoke(); }})})
             ->WithDelay(warpDelay)});
    Command::Sequence({std::move(preparation), std::move(strike)})
        ->Run({this, [callback = std::move(callback)](Command&) { callback(); }});
}

// Aims the indicator along the dash and holds the preparation for totalPrepTime. Without an
// indicator the callback comes at once, so that time then adds nothing.
void InstantDashAttackDialogueEvent::ShowIndicator(Callback<> callback) {
    if (!indicator) {
        callback();
        return;
    }
    indicator->GetObject().SetActive(true);
    indicator->GetObject().SetPosition(character_->Position());
    const Vec3 along = EndPosition() - startPosition_;
    indicator->SetDirection(Vec2(along.x, along.y));
    indicator->Run(indicatorParams);
    // The indicator is tested again inside the handler because it can be destroyed during the
    // wait; the callback runs either way.
    RilletTools::Wait::ForSecondsThenDo(totalPrepTime, {this, [this, callback = std::move(callback)] {
                                            if (indicator)
                                                indicator->Clear();
                                            callback();
                                        }});
}

void ObjectActivationSequenceDialogueEvent::OnAwake() {
    if (!hideObjectsOnAwake)
        return;
    for (const Ref<SceneObject>& object : objectSequence)
        if (object)
            object->SetActive(false);
}

// Update takes a set callback_ as the sign that the sequence is running, so an empty callback is
// swapped for one that does nothing. Otherwise the objects would never be revealed.
void ObjectActivationSequenceDialogueEvent::RunWithCallback(Callback<> callback) {
    timer_.Restart();
    callback_ = callback ? std::move(callback) : Callback<>(this, [] {});
}

// Reveals the objects along the curve. Four objects at an intervalBase of 0.5 span 2 seconds; with
// a linear curve, 1 second in gives t 0.5 and reached 2, so objects 0, 1 and 2 are on. The first
// is on as soon as reached is 0.
void ObjectActivationSequenceDialogueEvent::Update() {
    if (!callback_)
        return;
    const auto count = static_cast<int>(objectSequence.size());
    const float span = intervalBase * static_cast<float>(count);
    // An empty list or a zero interval has no span to divide by, so the curve is read at its end.
    const float t = curve.Evaluate(span > 0 ? timer_.ElapsedSeconds() / span : 1);
    const auto reached = static_cast<int>(std::floor(t * static_cast<float>(count)));
    // Every object is set each frame, both on and off, so a curve that falls back hides objects
    // again.
    for (int i = 0; i < count; ++i)
        if (const Ref<SceneObject>& object = objectSequence[static_cast<std::size_t>(i)])
            object->SetActive(reached >= i);
    // Needs the curve to reach 1, since reached is rounded down. Clearing callback_ before the
    // call stops further updates and lets the callback start the sequence anew.
    if (reached >= count)
        std::exchange(callback_, {})();
}

void RunTimelineDialogueEvent::OnAwake() {
    dir_ = GetComponent<TimelinePlayer>();
}

// The player is the one OnAwake found on this same object; the check comes before anything is
// stored or subscribed.
void RunTimelineDialogueEvent::RunWithCallback(Callback<> callback) {
    if (!dir_)
        throw MissingObjectError("{}: there is no timeline player to run", GetObject().Path());
    callback_ = std::move(callback);
    // Subscribed before Play, so a timeline that stops immediately still ends the step.
    dir_->stopped.Subscribe(this, &RunTimelineDialogueEvent::OnStopped);
    dir_->Play();
}

// Unsubscribes first, so that later stops of the same player do not call back here and a second
// run does not subscribe twice.
void RunTimelineDialogueEvent::OnStopped() {
    dir_->stopped.Unsubscribe(this, &RunTimelineDialogueEvent::OnStopped);
    std::exchange(callback_, {})();
}

void FakeItemDropTrigger::OnAwake() {
    if (deactivateSprite && sprite)
        sprite->GetObject().SetActive(false);
}

// Lets a sprite pop out of the dropper and hop to the drop position while it grows from nothing to
// its own size. No item is given; it is only the picture.
void FakeItemDropTrigger::RunWithCallback(Callback<> callback) {
    SceneObject& shown = sprite->GetObject();
    shown.SetActive(true);
    // Without an item the renderer keeps the sprite it already has.
    if (item)
        sprite->sprite = item->sprite;
    if (!dropper.empty())
        shown.SetPosition(Common::DialogueManager::FindDialogueObject(dropper)->Position());
    // Measured after the sprite was moved to the dropper, so the path starts there.
    const Vec3 toDrop = dropPositionRef->Position() - shown.Position();
    // Read before the scale is set to zero, because it is the size the tween grows back to.
    const Vec3 scale = shown.LocalScale();
    shown.SetLocalScale(Vec3(0));
    auto arc = Tweens::LocalMoveBy(shown, Vec3(0, dropArcHeight, 0), ArcSeconds);
    // Two yoyo loops go up by dropArcHeight and back down by the same amount, so the hop takes
    // twice ArcSeconds and adds nothing to the final height.
    arc->SetLoops(2, LoopType::Yoyo);
    auto drop = Tweens::NewSequence(this);
    // The three tweens run together. The z part of the way is dropped, so the sprite keeps its
    // depth.
    drop->Append(Tweens::LocalMoveBy(shown, Vec3(toDrop.x, toDrop.y, 0), DropSeconds))
        .Join(arc)
        .Join(Tweens::Scale(shown, scale, ArcSeconds));
    // The callback is used in exactly one of the two branches: moved into the sequence to run when
    // the tweens are done, or called below while the sprite is still on its way.
    if (waitTillDropped)
        drop->AppendCallback(std::move(callback));
    if (!waitTillDropped)
        callback();
}

} // namespace Velmora::Game

namespace Velmora {
using Common::DialogueObject;
using Game::FakeItemDropTrigger;
using Game::FakeProjectileThrowDialogueEvent;
using Game::GiveInDialogueTriggerBase;
using Game::GiveItemInDialogueTrigger;
using Game::GiveKeyInDialogueTrigger;
using Game::GiveSpecialInDialogueTrigger;
using Game::GiveTeaHerbsInDialogueTrigger;
using Game::GiveTeaSlotInDialogueTrigger;
using Game::InstantDashAttackDialogueEvent;
using Game::ObjectActivationSequenceDialogueEvent;
using Game::RunTimelineDialogueEvent;

// Described on the base type, which the item, key, special and herb givers name as their parent
// below.
VELMORA_TYPE(GiveInDialogueTriggerBase, DialogueObject) {
    type.Field("spriteOverride", &GiveInDialogueTriggerBase::spriteOverride);
}

VELMORA_TYPE(GiveItemInDialogueTrigger, GiveInDialogueTriggerBase) {
    type.Field("item", &GiveItemInDialogueTrigger::item);
    type.Field("amount", &GiveItemInDialogueTrigger::amount);
    type.Field("deactivateOnTrigger", &GiveItemInDialogueTrigger::deactivateOnTrigger);
}

VELMORA_TYPE(GiveKeyInDialogueTrigger, GiveInDialogueTriggerBase) {
    type.Field("key", &GiveKeyInDialogueTrigger::key);
}

VELMORA_TYPE(GiveSpecialInDialogueTrigger, GiveInDialogueTriggerBase) {
    type.Field("item", &GiveSpecialInDialogueTrigger::item);
}

VELMORA_TYPE(GiveTeaHerbsInDialogueTrigger, GiveInDialogueTriggerBase) {
    type.Field("teaType", &GiveTeaHerbsInDialogueTrigger::teaType);
    type.Field("amount", &GiveTeaHerbsInDialogueTrigger::amount);
}

// Parented directly to DialogueObject, so it has no spriteOverride and uses gourdSprite instead.
VELMORA_TYPE(GiveTeaSlotInDialogueTrigger, DialogueObject) {
    type.Field("giveSlot", &GiveTeaSlotInDialogueTrigger::giveSlot);
    type.Field("fillSlot", &GiveTeaSlotInDialogueTrigger::fillSlot);
    type.Field("slotCapacity", &GiveTeaSlotInDialogueTrigger::slotCapacity);
    type.Field("gourdSprite", &GiveTeaSlotInDialogueTrigger::gourdSprite);
    type.Field("itemNameLocalizationId", &GiveTeaSlotInDialogueTrigger::itemNameLocalizationId);
    type.Field("itemName", &GiveTeaSlotInDialogueTrigger::itemName);
    type.Field("teaType", &GiveTeaSlotInDialogueTrigger::teaType);
    type.Field("amount", &GiveTeaSlotInDialogueTrigger::amount);
}

VELMORA_TYPE(FakeProjectileThrowDialogueEvent, DialogueObject) {
    type.Field("projectileTemplate", &FakeProjectileThrowDialogueEvent::projectileTemplate);
    type.Field("spawnPositionRef", &FakeProjectileThrowDialogueEvent::spawnPositionRef);
    type.Field("targetPositionRef", &FakeProjectileThrowDialogueEvent::targetPositionRef);
    type.Field("extraTargets", &FakeProjectileThrowDialogueEvent::extraTargets);
    type.Field("throwDelay", &FakeProjectileThrowDialogueEvent::throwDelay);
    type.Field("waitForProjectileTravelTime", &FakeProjectileThrowDialogueEvent::waitForProjectileTravelTime);
    type.Field("extraWaitTime", &FakeProjectileThrowDialogueEvent::extraWaitTime);
    // Described beside the fields so that it can be reached by name, as it is called from outside
    // the throw's own routine.
    type.Method("Disarm", &FakeProjectileThrowDialogueEvent::Disarm);
}

VELMORA_TYPE(InstantDashAttackDialogueEvent, DialogueObject) {
    type.Field("endPositionRef", &InstantDashAttackDialogueEvent::endPositionRef);
    type.Field("waitForAnimation", &InstantDashAttackDialogueEvent::waitForAnimation);
    type.Field("dialogueCharacter", &InstantDashAttackDialogueEvent::dialogueCharacter);
    type.Field("prepEnabled", &InstantDashAttackDialogueEvent::prepEnabled);
    type.Field("totalPrepTime", &InstantDashAttackDialogueEvent::totalPrepTime);
    type.Field("warpDelay", &InstantDashAttackDialogueEvent::warpDelay);
    type.Field("prepAnimation", &InstantDashAttackDialogueEvent::prepAnimation);
    type.Field("hitAnimation", &InstantDashAttackDialogueEvent::hitAnimation);
    type.Field("indicator", &InstantDashAttackDialogueEvent::indicator);
    type.Field("indicatorParams", &InstantDashAttackDialogueEvent::indicatorParams);
    type.Field("startEvent", &InstantDashAttackDialogueEvent::startEvent);
    type.Field("hitEvent", &InstantDashAttackDialogueEvent::hitEvent);
}

VELMORA_TYPE(ObjectActivationSequenceDialogueEvent, DialogueObject) {
    type.Field("intervalBase", &ObjectActivationSequenceDialogueEvent::intervalBase);
    type.Field("curve", &ObjectActivationSequenceDialogueEvent::curve);
    type.Field("hideObjectsOnAwake", &ObjectActivationSequenceDialogueEvent::hideObjectsOnAwake);
    type.Field("objectSequence", &ObjectActivationSequenceDialogueEvent::objectSequence);
}

// Has no settings: the timeline player is taken from the object itself.
VELMORA_TYPE(RunTimelineDialogueEvent, DialogueObject) {}

VELMORA_TYPE(FakeItemDropTrigger, DialogueObject) {
    type.Field("waitTillDropped", &FakeItemDropTrigger::waitTillDropped);
    type.Field("item", &FakeItemDropTrigger::item);
    type.Field("sprite", &FakeItemDropTrigger::sprite);
    type.Field("deactivateSprite", &FakeItemDropTrigger::deactivateSprite);
    type.Field("dropper", &FakeItemDropTrigger::dropper);
    type.Field("dropPositionRef", &FakeItemDropTrigger::dropPositionRef);
    type.Field("dropArcHeight", &FakeItemDropTrigger::dropArcHeight);
}
} // namespace Velmora
