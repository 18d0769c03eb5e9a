/*
 * Lets the player choose the challenge tier of the next run, then starts that run. Each move of
 * the spinner is written straight into the session's challenge status, so closing has to undo it
 * unless Confirm has stored a result first. The spinner and the bar number their slots from 0 for
 * the run without challenge, which makes a slot the tier index plus one. The trigger opens the
 * popup and either hands control back on a cancel or goes on, through an optional dialogue, to the
 * run.
 */
#include "VelmoraGame/Roguelike/RoguelikeChallengesPopup.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/DialogueTriggers/DialogueStarterTrigger.h"
#include "Common/UI/Items/DisplayableItem.h"
#include "Common/UI/Items/GenericDescriptionPanel.h"
#include "Common/UI/Spinners/SpinnerElements.h"
#include "Common/UI/Widgets/SegmentBars.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/InputAction.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/Roguelike/RoguelikeResultPopup.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"

#include <fmt/format.h>

namespace Velmora::Game {

namespace {
// Gives the writable status, where SessionChallenges hands out a const one, because the popup
// changes the active tier.
RoguelikeChallengesStatus& SessionChallengesStatus() {
    RoguelikeRunner* runner = RoguelikeRunner::Instance();
    if (!runner)
        throw InvalidOperationError("The challenge tiers need a roguelike session");
    return runner->ChallengesStatus();
}
} // namespace

void RoguelikeChallengeBar::Build(const RoguelikeChallengesStatus& status) {
    if (!bar)
        throw MissingObjectError("{} has no segment bar", GetObject().Path());
    // Tier indices become counts by adding one. With 5 tiers, tier 1 active and tier 1 the highest
    // won, the bar gets 2 chosen, 5 in total and 3 open, and the marks go on slots 0 to 2. With
    // nothing won the limit is -2 + 1 = -1, so no slot is marked.
    bar->Build(status.ActiveChallengeIndex() + 1, status.TiersCount(), status.MaxAvailableTier() + 1);
    ApplyCheckmarks(status.MaxDefeatedTier() + 1);
}

void RoguelikeChallengeBar::SetValue(int index) {
    if (bar)
        bar->SetValue(index);
}

// Returns an empty reference when the slot does not exist. An index above 0 needs `bar` to be set,
// which ApplyCheckmarks has tested before it asks.
Ref<SceneObject> RoguelikeChallengeBar::Slot(int index) const {
    if (index == 0)
        return bar && bar->GetObject().ChildCount() > 0 ? Ref<SceneObject>(&bar->GetObject().Child(0))
                                                        : Ref<SceneObject>();
    const std::vector<Ref<UiImage>>& segments = bar->Elements();
    const auto segment = static_cast<std::size_t>(index - 1);
    return segment < segments.size() && segments[segment] ? Ref<SceneObject>(&segments[segment]->GetObject())
                                                          : Ref<SceneObject>();
}

void RoguelikeChallengeBar::ApplyCheckmarks(int upTo) {
    Common::HvxDebugging::Log(fmt::format("Applying checkmarks up to {}", upTo), this);
    if (!checkmarkTemplate || !bar)
        return;
    for (int i = 0; i <= upTo; ++i) {
        const Ref<SceneObject> slot = Slot(i);
        if (!slot)
            break;
        // Marks are added without removing earlier ones, so a second Build on the same bar would
        // put a second mark on each slot won.
        const Ref<SceneObject> mark = Instantiate(checkmarkTemplate, {.parent = slot});
        Common::HvxDebugging::Log(fmt::format("Spawned checkmark at index {}", i), mark.Get());
    }
}

void RoguelikeChallengesPopup::Awake() {
    challengesStatus_ = &SessionChallengesStatus();
    if (spinner) {
        std::vector<std::string> labels{noChallengesString.GetLocalizedString()};
        // Only open tiers get a label, so the spinner offers no locked one. With nothing won
        // MaxAvailableTier is -1, the loop does not run and the run without challenge is the sole
        // choice.
        for (int tier = 0; tier <= challengesStatus_->MaxAvailableTier(); ++tier)
            labels.push_back(FormatLocalized(levelTextString, tier + 1));
        spinner->labels = std::move(labels);
        // Set before subscribing, so that the starting position cannot come back through
        // OnSpinnerChanged as a new choice.
        spinner->Set(challengesStatus_->ActiveChallengeIndex() + 1);
        spinner->onChangedIndex.Subscribe(this, &RoguelikeChallengesPopup::OnSpinnerChanged);
    }
    if (bar)
        bar->Build(*challengesStatus_);
    Refresh();
    if (ConfirmAction)
        ConfirmAction->performed.Subscribe(this, &RoguelikeChallengesPopup::OnConfirmPerformed);
}

void RoguelikeChallengesPopup::OnSpinnerChanged(int index) {
    challengesStatus_->TrySetActiveChallengeIndex(index - 1);
    if (bar)
        bar->SetValue(index);
    Refresh();
}

void RoguelikeChallengesPopup::Refresh() {
    if (!DescriptionPanel)
        return;
    const RoguelikeChallengeTier* shown = challengesStatus_->TopActiveChallenge();
    if (!shown)
        shown = challengesStatus_->BaseChallengeAsset();
    if (shown)
        DescriptionPanel->Show(Common::Unowned(*shown));
    else
        DescriptionPanel->ShowEmpty();
}

void RoguelikeChallengesPopup::OnConfirmPerformed(const ActionContext&) {
    Confirm();
}

void RoguelikeChallengesPopup::Confirm() {
    // The result must be stored before closing, since OnClose takes a missing result for a cancel.
    result_ = Result{.Accepted = true};
    Close();
}

void RoguelikeChallengesPopup::OnClose() {
    if (!result_ && challengesStatus_)
        challengesStatus_->TrySetActiveChallengeIndex(RoguelikeChallengesStatus::NoChallengesTier);
    // Called through a copy, so a handler may reassign OnResult while it runs. The popup itself
    // must outlast the call, because ConfirmAction is read afterwards.
    const Callback<Result> onResult = OnResult;
    onResult(result_.value_or(Result::Cancel()));
    if (ConfirmAction)
        ConfirmAction->performed.Unsubscribe(this, &RoguelikeChallengesPopup::OnConfirmPerformed);
}

void RoguelikeChallengesPopupTrigger::Fire(Common::CallbackContext&, Callback<> callback) {
    callback_ = std::move(callback);
    const Ref<RoguelikeChallengesPopup> popup = Common::Popup::Spawn<RoguelikeChallengesPopup>();
    popup->OnResult = {this, &RoguelikeChallengesPopupTrigger::OnResult};
}

void RoguelikeChallengesPopupTrigger::OnResult(RoguelikeChallengesPopup::Result result) {
    if (!result.Accepted) {
        // Emptied before the call, so that a callback which fires this trigger again can store its
        // successor without losing it. An accepted choice does not call it.
        const Callback<> callback = std::exchange(callback_, {});
        callback();
        return;
    }
    if (dialogueTrigger && !dialogueTrigger->node.empty()) {
        // Subscribed before Fire, so that a dialogue which ends at once is still noticed.
        dialogueTrigger->DialogueFinished.Subscribe(this, [] { FadeOutAndStartRun(); });
        dialogueTrigger->Fire();
        return;
    }
    FadeOutAndStartRun();
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(RoguelikeChallengeBar, MonoBehaviour) {
    type.Field("bar", &RoguelikeChallengeBar::bar);
    type.Field("checkmarkTemplate", &RoguelikeChallengeBar::checkmarkTemplate);
}

VELMORA_TYPE(RoguelikeChallengesPopup, Common::Popup) {
    type.Field("DescriptionPanel", &RoguelikeChallengesPopup::DescriptionPanel);
    type.Field("spinner", &RoguelikeChallengesPopup::spinner);
    type.Field("levelTextString", &RoguelikeChallengesPopup::levelTextString);
    type.Field("noChallengesString", &RoguelikeChallengesPopup::noChallengesString);
    type.Field("bar", &RoguelikeChallengesPopup::bar);
    type.Field("ConfirmAction", &RoguelikeChallengesPopup::ConfirmAction);
    type.Method("Confirm", &RoguelikeChallengesPopup::Confirm);
}

VELMORA_TYPE(RoguelikeChallengesPopupTrigger, Common::ContextCallbackTrigger) {
    type.Field("dialogueTrigger", &RoguelikeChallengesPopupTrigger::dialogueTrigger);
}

} // namespace Velmora
