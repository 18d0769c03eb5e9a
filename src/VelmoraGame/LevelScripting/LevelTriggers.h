#pragma once

#include "Common/Interactables/InteractionUtils.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Velmora {
struct ActionContext;
class InputAction;
} // namespace Velmora

namespace Velmora::Common {
class DialogueManager;
class IdTriggerContext;
} // namespace Velmora::Common

namespace Velmora::Game {

class PlayerActionSetGraph;
class PlayerCharacter;
class PlayerUpgrades;

/// Stands for the id-trigger context of the scene's player, so that id triggers on a scene object answer to the
/// player's triggers.
class PlayerTriggerContextProxy : public MonoBehaviour, public Common::IProxyFor<Common::IdTriggerContext> {
public:
    Ref<Common::IdTriggerContext> Owner() const override;

private:
    VELMORA_DESCRIBED;
};

/// Raises its events whenever the scene's player gains or loses control, and once at start.
class PlayerHasControlTrigger : public MonoBehaviour {
public:
    Event<> HasControlEvent;
    Event<> HasNoControlEvent;
    BoolEvent OnChange;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnControlChanged(bool hasControl);

    Ref<PlayerCharacter> player_;
};

/// Raises its events whenever a dialogue starts or finishes, and once at start; with `mustLockPlayer` it ignores the
/// start of a dialogue that leaves the player free.
class DialogueActiveTrigger : public MonoBehaviour {
public:
    Event<> DialogueStarted;
    Event<> DialogueFinished;
    BoolEvent OnChange;
    bool mustLockPlayer = false;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnChatStarted() { OnDialogueChanged(true); }
    void OnChatFinished() { OnDialogueChanged(false); }
    void OnDialogueChanged(bool hasChat);

    Ref<Common::DialogueManager> dialogue_;
};

/// Raises `effect` when its input is performed, in development builds, or in every build when `worksOnReleaseBuild`.
class DebugTrigger : public MonoBehaviour {
public:
    bool worksOnReleaseBuild = false;
    Event<> effect;
    InputAction* input = nullptr;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnPerformed(const Velmora::ActionContext& context);
};

/// Shows `objectToggles` (and hides `objectTogglesInverted`) exactly while the session's player upgrades hold
/// `requiredAction` among their unlocked action sets, following every change of them.
class PlayerActionUnlockCheck : public MonoBehaviour {
public:
    const PlayerActionSetGraph* requiredAction = nullptr;
    std::vector<Ref<SceneObject>> objectToggles;
    std::vector<Ref<SceneObject>> objectTogglesInverted;

    void Refresh();
    void SetValue(bool value);

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;

    PlayerUpgrades* playerUpgrades_ = nullptr;
};

} // namespace Velmora::Game
