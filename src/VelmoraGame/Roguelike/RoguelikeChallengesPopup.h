#pragma once

#include "Common/Localization/LocalizedString.h"
#include "Common/ObjectInspection/ContextCallbackTrigger.h"
#include "Common/UI/Popup.h"
#include "Engine/Core/Component.h"

#include <optional>
#include <string_view>

namespace Velmora {
class ActionContext;
class InputAction;
} // namespace Velmora

namespace Velmora::Common {
class DialogueStarterTrigger;
class DiscreteBar;
class GenericDescriptionPanel;
class LabelListSpinnerElement;
} // namespace Velmora::Common

namespace Velmora::Game {

class RoguelikeChallengesStatus;

/// The tiers as a row of segments: the chosen ones filled, those not yet open locked, and a mark on every slot won,
/// the run without challenge first.
class RoguelikeChallengeBar : public MonoBehaviour {
public:
    Ref<Common::DiscreteBar> bar;
    SceneObject* checkmarkTemplate = nullptr;

    void Build(const RoguelikeChallengesStatus& status);
    void SetValue(int index);
    /// Marks the slots 0 to `upTo`: slot 0 is the bar object's first child (no challenge), then the segments.
    void ApplyCheckmarks(int upTo);

private:
    VELMORA_DESCRIBED;
    Ref<SceneObject> Slot(int index) const;
};

/// Picks the tier of the next run. Moving the spinner chooses the tier at once; confirming accepts it, any other
/// way of closing goes back to no challenge.
class RoguelikeChallengesPopup : public Common::Popup {
public:
    struct Result {
        bool Accepted = false;
        static Result Cancel() { return {}; }
    };

    Callback<Result> OnResult;
    Ref<Common::GenericDescriptionPanel> DescriptionPanel;
    Ref<Common::LabelListSpinnerElement> spinner;
    /// With one argument, the level shown (tier 0 is level 1).
    Common::LocalizedString levelTextString;
    Common::LocalizedString noChallengesString;
    Ref<RoguelikeChallengeBar> bar;
    InputAction* ConfirmAction = nullptr;

    const std::optional<Result>& GetResult() const { return result_; }
    void Confirm();

protected:
    void OnClose() override;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void OnSpinnerChanged(int index);
    void OnConfirmPerformed(const ActionContext& context);
    void Refresh();

    RoguelikeChallengesStatus* challengesStatus_ = nullptr;
    std::optional<Result> result_;
};

/// Opens the tier popup; an accepted tier plays the dialogue, if any, and starts the run. A cancel calls back.
class RoguelikeChallengesPopupTrigger : public Common::ContextCallbackTrigger {
public:
    Ref<Common::DialogueStarterTrigger> dialogueTrigger;

    void Fire(Common::CallbackContext& context, Callback<> callback) override;

private:
    VELMORA_DESCRIBED;
    void OnResult(RoguelikeChallengesPopup::Result result);

    Callback<> callback_;
};

} // namespace Velmora::Game
