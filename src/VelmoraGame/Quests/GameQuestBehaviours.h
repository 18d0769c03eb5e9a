#pragma once

#include "Common/Localization/LocalizedString.h"
#include "Common/Quests/QuestStepBehaviour.h"
#include "Common/Utils/GenericDictionary.h"
#include "VelmoraGame/Input/ControlSchemeId.h"

#include <vector>

namespace Velmora::Common {
class InventoryItemBase;
class MonoScene;
struct InventoryEventArgs;
} // namespace Velmora::Common

namespace Velmora::Game {

class GenericInstructionPopup;
class InstructionPopup;
class PlayerCharacter;

class GiveUniqueItemsBehaviour;
class GiveUniqueItemsInstance : public Common::QuestStepBehaviourInstanceOf<GiveUniqueItemsBehaviour> {
    void OnStepBegin() override {}
    void OnStepComplete() override;
};

/// When its step completes, gives one of each item that the player does not hold.
class GiveUniqueItemsBehaviour
    : public Common::QuestStepBehaviourNodeOf<GiveUniqueItemsBehaviour, GiveUniqueItemsInstance> {
public:
    std::vector<const Common::InventoryItemBase*> items;

private:
    VELMORA_DESCRIBED;
};

class OnItemCollectedAdvanceBehaviour;
class OnItemCollectedAdvanceInstance : public Common::QuestStepBehaviourInstanceOf<OnItemCollectedAdvanceBehaviour> {
    void OnStepBegin() override;
    void OnStepComplete() override;
    void OnPickedUp(const Common::InventoryEventArgs& args);

    Subscription pickedUp_;
};

/// Finishes its step on the pickup that brings the player's count of the item to `requiredCount`; with
/// `fireIfAlreadyHas`, also one frame after it began when the player holds that many already.
class OnItemCollectedAdvanceBehaviour
    : public Common::QuestStepBehaviourNodeOf<OnItemCollectedAdvanceBehaviour, OnItemCollectedAdvanceInstance> {
public:
    const Common::InventoryItemBase* item = nullptr;
    bool fireIfAlreadyHas = false;
    std::int32_t requiredCount = 1;

private:
    VELMORA_DESCRIBED;
};

class OpenPausePopupBehaviour;
class OpenPausePopupInstance : public Common::QuestStepBehaviourInstanceOf<OpenPausePopupBehaviour> {
    void OnStepBegin() override;
    void OnStepComplete() override;
};

/// Opens the pause menu when its step begins or completes.
class OpenPausePopupBehaviour
    : public Common::QuestStepBehaviourNodeOf<OpenPausePopupBehaviour, OpenPausePopupInstance> {
public:
    enum class Mode { StepBegin = 0, StepComplete = 1 };
    Mode mode = Mode::StepBegin;

    /// The scene's pauser opens its main popup, even within its safety delay.
    static void ForceOpenPauseMenu();

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(OpenPausePopupBehaviour::Mode, StepBegin, StepComplete);

class OnPlayerIdTriggerNextStepBehaviour;
class OnPlayerIdTriggerNextStepInstance
    : public Common::QuestStepBehaviourInstanceOf<OnPlayerIdTriggerNextStepBehaviour> {
    void OnStepBegin() override;
    void OnStepComplete() override;
    void OnSceneStarted(Ref<Common::MonoScene> scene);
    void BindTo(Ref<PlayerCharacter> player);
    void Unbind();
    void OnTriggered();

    Ref<PlayerCharacter> player_;
    Subscription sceneStarted_;
};

/// Finishes its step when the player's id-trigger bus fires `triggerId`. It follows the player while the step is
/// active: after a respawn, a scene change or a load it listens on the new player.
class OnPlayerIdTriggerNextStepBehaviour
    : public Common::QuestStepBehaviourNodeOf<OnPlayerIdTriggerNextStepBehaviour, OnPlayerIdTriggerNextStepInstance> {
public:
    std::string triggerId;

private:
    VELMORA_DESCRIBED;
};

/// The part that every tutorial message shares: a generic instruction popup open while the step lasts.
class TutorialMessageInstanceBase {
protected:
    Ref<GenericInstructionPopup> Open();
    void Close();

    Ref<GenericInstructionPopup> popup_;
};

class ShowInputTutorialMessageBehaviour;
class ShowInputTutorialMessageInstance
    : public Common::QuestStepBehaviourInstanceOf<ShowInputTutorialMessageBehaviour>,
      private TutorialMessageInstanceBase {
    void OnStepBegin() override;
    void OnStepComplete() override;
    void ShowMessage();
};

/// A tutorial message whose key depends on the control scheme in use: `message` is a format text, such as
/// "dash_{0}", filled with the strings that `replacements` holds for the active scheme. It changes with the scheme.
class ShowInputTutorialMessageBehaviour
    : public Common::QuestStepBehaviourNodeOf<ShowInputTutorialMessageBehaviour, ShowInputTutorialMessageInstance> {
public:
    std::string message;
    Common::GenericDictionary<ControlSchemeId, std::vector<std::string>> replacements;

    /// The key for a scheme; throws MissingKeyError for a scheme without replacements.
    std::string KeyFor(ControlSchemeId scheme) const;

private:
    VELMORA_DESCRIBED;
};

class ShowTutorialMessageBehaviour;
class ShowTutorialMessageInstance : public Common::QuestStepBehaviourInstanceOf<ShowTutorialMessageBehaviour>,
                                    private TutorialMessageInstanceBase {
    void OnStepBegin() override;
    void OnStepComplete() override { Close(); }
};

/// Shows a "GameStrings" entry while its step lasts.
class ShowTutorialMessageBehaviour
    : public Common::QuestStepBehaviourNodeOf<ShowTutorialMessageBehaviour, ShowTutorialMessageInstance> {
public:
    std::string localizationId;

private:
    VELMORA_DESCRIBED;
};

class ShowTutorialMessageLocalizedRefBehaviour;
class ShowTutorialMessageLocalizedRefInstance
    : public Common::QuestStepBehaviourInstanceOf<ShowTutorialMessageLocalizedRefBehaviour>,
      private TutorialMessageInstanceBase {
    void OnStepBegin() override;
    void OnStepComplete() override { Close(); }
};

/// Shows a localised string of any table while its step lasts.
class ShowTutorialMessageLocalizedRefBehaviour
    : public Common::QuestStepBehaviourNodeOf<ShowTutorialMessageLocalizedRefBehaviour,
                                              ShowTutorialMessageLocalizedRefInstance> {
public:
    Common::LocalizedString message;

private:
    VELMORA_DESCRIBED;
};

class OpenInstructionPopup;
class OpenInstructionPopupInstance : public Common::QuestStepBehaviourInstanceOf<OpenInstructionPopup> {
    void OnStepBegin() override;
    void OnStepComplete() override;
    void OnClosed();

    Ref<InstructionPopup> popup_;
};

/// Opens an instruction page built from `content`; closing it finishes the step.
class OpenInstructionPopup : public Common::QuestStepBehaviourNodeOf<OpenInstructionPopup, OpenInstructionPopupInstance> {
public:
    std::vector<const SceneObject*> content;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
