#pragma once

#include "Common/Localization/LocalizedString.h"
#include "Common/UI/Popup.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"

namespace Velmora {
class ActionContext;
class InputAction;
class Text;
} // namespace Velmora

namespace Velmora::Game {

class InputInstructionPanel;
class MusicEventEmitter;

/// How a run ended: the title, the floor reached, the tier, and the upgrades the run had gathered. Only after a
/// defeat does the quick-restart button close it asking for a new run; every other way of closing goes to the hub.
class RoguelikeResultPopup : public Common::Popup {
public:
    static constexpr std::string_view RetryEntry = "retry";

    /// Raised when it closes, with whether a new run was asked for.
    Event<RoguelikeResultShownArgs> ResultClosed;
    Ref<Text> resultLabelText;
    Ref<Text> floorText;
    Ref<Text> trialText;
    Ref<Text> healthStatLabel;
    Ref<Text> staminaStatLabel;
    Ref<Text> petalsStatLabel;
    Common::LocalizedString titleVictory;
    Common::LocalizedString titleDefeat;
    /// Each with one argument, "{0}".
    Common::LocalizedString floorTextContent;
    Common::LocalizedString trialTextContent;
    Ref<MusicEventEmitter> victoryMusic;
    Ref<MusicEventEmitter> defeatMusic;
    Ref<InputInstructionPanel> inputInstructionPanel;
    /// Shown only after a victory.
    Ref<SceneObject> disableRetryFlagEnabler;
    InputAction* QuickRestartInput = nullptr;

    void Setup(const RoguelikeResult& result);
    bool RestartEnabled() const { return !result_.WasVictory; }
    const RoguelikeResult& Result() const { return result_; }

protected:
    void OnClose() override;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void OnQuickRestart(const ActionContext& context);

    RoguelikeResult result_;
    RoguelikeResultShownArgs closeArguments_;
};

/// Fills "{0}" of a localized text with one value.
std::string FormatLocalized(const Common::LocalizedString& text, int argument);

} // namespace Velmora::Game
