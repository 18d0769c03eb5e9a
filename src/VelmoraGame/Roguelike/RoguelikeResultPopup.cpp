/*
 * Fills the end-of-run popup from a RoguelikeResult and tells listeners, as it closes, whether a
 * new run was asked for. Setup stores the result first; RestartEnabled reads it from there, so the
 * retry entry and the quick-restart button follow the same victory flag. A quick restart marks
 * closeArguments_ and closes, and OnClose passes these arguments to ResultClosed.
 */
#include "VelmoraGame/Roguelike/RoguelikeResultPopup.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Localization/Format.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Text.h"
#include "VelmoraGame/Audio/MusicEventEmitter.h"
#include "VelmoraGame/Input/InputInstructionPanel.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <fmt/format.h>

namespace Velmora::Game {

std::string FormatLocalized(const Common::LocalizedString& text, int argument) {
    const FormatArgument arguments[] = {argument};
    return Localization::Get(text.table, text.key, arguments);
}

namespace {
// A label that was not assigned is skipped, so a layout may leave texts out.
void SetLabel(const Ref<Text>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}
// The plus sign is fixed text: 3 gives "+3" and 0 gives "+0".
std::string StatText(int count) {
    return fmt::format("+{}", count);
}
} // namespace

void RoguelikeResultPopup::Awake() {
    if (QuickRestartInput)
        QuickRestartInput->performed.Subscribe(this, &RoguelikeResultPopup::OnQuickRestart);
}

void RoguelikeResultPopup::Setup(const RoguelikeResult& result) {
    result_ = result;
    SetLabel(resultLabelText, (result.WasVictory ? titleVictory : titleDefeat).GetLocalizedString());
    SetLabel(floorText, FormatLocalized(floorTextContent, result.Floor));
    if (trialText) {
        // The tier is shown one higher than it is stored, so level 2 reads as 3. Without a tier
        // the label is hidden, though its text is still set.
        trialText->GetObject().SetActive(result.ChallengeLevel != RoguelikeChallengesStatus::NoChallengesTier);
        trialText->SetText(FormatLocalized(trialTextContent, result.ChallengeLevel + 1));
    }
    if (const Ref<MusicEventEmitter> music = result.WasVictory ? victoryMusic : defeatMusic)
        music->Play();
    if (disableRetryFlagEnabler)
        disableRetryFlagEnabler->SetActive(result.WasVictory);
    // These counts come from the session, not from the result, so Setup has to run while the run's
    // upgrades are still in place.
    const PlayerUpgrades& upgrades = VelmoraGameStateManager::Instance()->Upgrades();
    SetLabel(healthStatLabel, StatText(upgrades.HealthIncreases()));
    SetLabel(staminaStatLabel, StatText(upgrades.StaminaIncreases()));
    SetLabel(petalsStatLabel, StatText(upgrades.ManaIncreases()));
    if (inputInstructionPanel) {
        // Depends on result_ being assigned above; earlier, the entry would follow the previous
        // result.
        inputInstructionPanel->SetEntryVisible(std::string(RetryEntry), RestartEnabled());
        inputInstructionPanel->RefreshEntries();
    }
}

void RoguelikeResultPopup::OnQuickRestart(const ActionContext&) {
    // The button stays subscribed after a victory as well; this check is what makes it do nothing
    // then.
    if (!RestartEnabled())
        return;
    // Set before Close, because OnClose sends closeArguments_ to the listeners.
    closeArguments_.RequestedRestart = true;
    Close();
}

void RoguelikeResultPopup::OnClose() {
    // Unsubscribed before the event, so a press while listeners react no longer reaches this
    // popup.
    if (QuickRestartInput)
        QuickRestartInput->performed.Unsubscribe(this, &RoguelikeResultPopup::OnQuickRestart);
    ResultClosed.Invoke(closeArguments_);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(RoguelikeResultPopup, Common::Popup) {
    type.Field("ResultClosed", &RoguelikeResultPopup::ResultClosed);
    type.Field("resultLabelText", &RoguelikeResultPopup::resultLabelText);
    type.Field("floorText", &RoguelikeResultPopup::floorText);
    type.Field("trialText", &RoguelikeResultPopup::trialText);
    type.Field("healthStatLabel", &RoguelikeResultPopup::healthStatLabel);
    type.Field("staminaStatLabel", &RoguelikeResultPopup::staminaStatLabel);
    type.Field("petalsStatLabel", &RoguelikeResultPopup::petalsStatLabel);
    type.Field("titleVictory", &RoguelikeResultPopup::titleVictory);
    type.Field("titleDefeat", &RoguelikeResultPopup::titleDefeat);
    type.Field("floorTextContent", &RoguelikeResultPopup::floorTextContent);
    type.Field("trialTextContent", &RoguelikeResultPopup::trialTextContent);
    type.Field("victoryMusic", &RoguelikeResultPopup::victoryMusic);
    type.Field("defeatMusic", &RoguelikeResultPopup::defeatMusic);
    type.Field("inputInstructionPanel", &RoguelikeResultPopup::inputInstructionPanel);
    type.Field("disableRetryFlagEnabler", &RoguelikeResultPopup::disableRetryFlagEnabler);
    type.Field("QuickRestartInput", &RoguelikeResultPopup::QuickRestartInput);
}

} // namespace Velmora
