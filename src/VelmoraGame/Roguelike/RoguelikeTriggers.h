#pragma once

#include "Common/ObjectInspection/ContextCallbackTrigger.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Common/Utils/Actions.h"
#include "RilletTools/Interactables/MonoTrigger.h"

#include <string>

namespace Velmora::Common {
class DialogueStarterTrigger;
}

namespace Velmora::Game {

/// Plays its dialogue, then fades out and starts a run. A dialogue that does not play (seen and not repeatable)
/// starts no run.
class RoguelikeStarterTrigger : public Common::ContextCallbackTrigger {
public:
    Ref<Common::DialogueStarterTrigger> dialogueTrigger;

    void Fire(Common::CallbackContext& context, Callback<> callback) override;

private:
    VELMORA_DESCRIBED;
};

class RoguelikeRunner;

/// Asks first; on "yes" closes the popup it sits in, plays its sound, fades out and then acts.
class RoguelikeConfirmedTrigger : public RilletTools::MonoTrigger {
public:
    std::string sfx;
    Common::GenericConfirmationPopup::LocalizedMesage message;

protected:
    /// What happens once the screen is black. The trigger itself may be gone by then, with the menu it sat in.
    using FadedAction = void (*)(RoguelikeRunner& runner);

    void OnTriggered() final;
    virtual FadedAction ActionOnceFaded() const = 0;

private:
    VELMORA_DESCRIBED;
    void OnAnswered(bool yes);
};

/// Abandons the run and goes back to the hub.
class RoguelikeRetryTrigger final : public RoguelikeConfirmedTrigger {
    VELMORA_DESCRIBED;
    FadedAction ActionOnceFaded() const override;
};

class RoguelikeGoToTutorialTrigger final : public RoguelikeConfirmedTrigger {
    VELMORA_DESCRIBED;
    FadedAction ActionOnceFaded() const override;
};

class RoguelikeLeaveTutorialTrigger final : public RoguelikeConfirmedTrigger {
    VELMORA_DESCRIBED;
    FadedAction ActionOnceFaded() const override;
};

/// Respawns the player inside the tutorial.
class TutorialRespawnTrigger final : public Object, public Common::ITrigger {
public:
    void Fire() override;
};

} // namespace Velmora::Game
