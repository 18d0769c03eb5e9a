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

/// Asks first; on "yes" closes the popup it sits in, plays its sound, fades out and then acts.
class RoguelikeConfirmedTrigger : public RilletTools::MonoTrigger {
public:
    std::string sfx;
    Common::GenericConfirmationPopup::LocalizedMesage message;

protected:
    void OnTriggered() final;
    /// Once the screen is black.
    virtual void OnConfirmedAndFaded() = 0;

private:
    VELMORA_DESCRIBED;
    void OnAnswered(bool yes);
};

/// Abandons the run and goes back to the hub.
class RoguelikeRetryTrigger final : public RoguelikeConfirmedTrigger {
    VELMORA_DESCRIBED;
    void OnConfirmedAndFaded() override;
};

class RoguelikeGoToTutorialTrigger final : public RoguelikeConfirmedTrigger {
    VELMORA_DESCRIBED;
    void OnConfirmedAndFaded() override;
};

class RoguelikeLeaveTutorialTrigger final : public RoguelikeConfirmedTrigger {
    VELMORA_DESCRIBED;
    void OnConfirmedAndFaded() override;
};

/// Respawns the player inside the tutorial.
class TutorialRespawnTrigger final : public Object, public Common::ITrigger {
public:
    void Fire() override;
};

} // namespace Velmora::Game
