/*
 * Times the drinking of a tea and applies it only if the time runs out undisturbed. Begin looks up
 * the slot, the tea and the stats, Tick waits for UseTime, and Use applies the tea and ends the
 * state. End closes both paths and reads success_ to choose between the finish and cancel events,
 * so each start event gets one of the two.
 */
#include "VelmoraGame/PlayerLogic/States/UsingItemState.h"

#include "Common/StatVariables/StatsHolder.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/PlayerItems/ITeaSlot.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

namespace {

const Common::IStat* StatOf(PlayerBody& body, const std::string& id) {
    return body.stats && body.stats->HasStat(id) ? &body.stats->GetStat(id) : nullptr;
}

} // namespace

void UsingItemState::Begin() {
    PlayerBody& body = Body();
    if (const Ref<VelmoraGameStateManager> session = VelmoraGameStateManager::Instance())
        slot_ = Ref<ITeaSlot>(session->Teas().ActiveSlot());
    // Slot and tea may both be missing; the animation and timer still run, and Use then skips the
    // effect and the sound.
    teaType_ = slot_ ? slot_->TeaType() : nullptr;
    useTimeStat_ = StatOf(body, PlayerStatIds::ItemUseTime);
    if (teaType_ && !teaType_->useTimeMultiplierVarId.empty())
        if (const Common::IStat* multiplier = StatOf(body, teaType_->useTimeMultiplierVarId))
            timeMultiplier_ *= multiplier->Value();
    if (slot_ && slot_->IsSmall())
        if (const Common::IStat* small = StatOf(body, PlayerStatIds::SmallGourdTimeMultiplier))
            timeMultiplier_ *= small->Value();
    stateTimer_ = Common::Stopwatch::CreateAndStart();
    body.triggers.ItemUseStart.Invoke();
    if (body.animator) {
        body.animator->SetTrigger(ItemStartTrigger);
        body.animator->SetBool(UsingItemParameter, true);
    }
}

float UsingItemState::UseTime() const {
    // A base time of 2 seconds with multipliers of 0.5 and 0.8 gives 0.8 seconds.
    return (useTimeStat_ ? useTimeStat_->Value() : Player().Configs().itemUseTime) * timeMultiplier_;
}

void UsingItemState::Tick() {
    if (stateTimer_.ElapsedSeconds() > UseTime())
        Use();
}

void UsingItemState::Use() {
    // Set before ResetState, since End would otherwise announce a cancel.
    success_ = true;
    if (slot_)
        slot_->UseOn(Player());
    if (teaType_ && !teaType_->usedSfx.empty())
        Audio::PlayOneShot(teaType_->usedSfx, Body().Position());
    ResetState();
}

void UsingItemState::End() {
    PlayerBody& body = Body();
    if (body.animator)
        body.animator->SetBool(UsingItemParameter, false);
    if (success_) {
        Log::Info("The player used an item");
        body.FireTrigger(PlayerTriggerIds::ItemUsed);
        body.triggers.ItemUseFinish.Invoke();
    } else {
        body.triggers.ItemUseCancel.Invoke();
    }
}

} // namespace Velmora::Game
