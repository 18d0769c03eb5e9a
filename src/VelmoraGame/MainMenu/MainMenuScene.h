#pragma once

#include "Common/SceneStructure/MonoScene.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Common/Utils/GenericDictionary.h"
#include "RilletTools/Interactables/MonoTrigger.h"
#include "VelmoraGame/Persistence/VelmoraGameMode.h"

#include <optional>
#include <vector>

namespace Velmora {
class Button;
class TimelineAsset;
class TimelinePlayer;
namespace Common {
class BoolVariable;
class FocusTarget;
} // namespace Common
} // namespace Velmora

namespace Velmora::Game {

class SceneChangeTrigger;

/// The root of the title, the first scene of every run and the one every return to the title loads.
///
/// At application start it plays the splash, asks for analytics consent and for the game mode, then hands the UI
/// input to the menu. Back from a game (the fade overlay is up when it starts) it fades straight into the menu. It
/// resets the play session as it starts, and shows the ending pages once for every story slot that has just been
/// finished. Every start button runs its exit animation before it leaves:
///
///     MonoScene::GetCurrentAs<MainMenuScene>()->RunExitAnimation({this, &GameStarterTrigger::StartTransition});
class MainMenuScene : public Common::MonoScene {
public:
    Ref<SceneObject> menu;
    Ref<TimelinePlayer> transitionDirector;
    TimelineAsset* splashClip = nullptr;
    TimelineAsset* fromSplashClip = nullptr;
    TimelineAsset* transitionClip = nullptr;
    Ref<SceneObject> ambientSoundsGroup;
    Event<> onStartWithoutSplash;
    Ref<Common::FocusTarget> optionsFocus;
    std::vector<Ref<SceneObject>> inputObjects;
    Common::GenericDictionary<VelmoraGameMode, std::vector<Ref<SceneObject>>> gameModeObjects;
    std::vector<SceneObject*> endingTutorialContent;
    Common::GenericDictionary<Ref<Button>, Ref<SceneChangeTrigger>> buttonsToScenes;
    const Common::BoolVariable* debugVariable = nullptr;
    const Common::BoolVariable* disableRoguelikeVariable = nullptr;

    /// Asks for the game mode until one is chosen, then fades into the menu.
    void RunGameModeSelection();
    void PickGameMode() { RunGameModeSelection(); }
    /// Locks the menu and plays the exit clip; calls back once it has stopped.
    void RunExitAnimation(Callback<> callback);
    void RegisterButton(Ref<Button> button, Ref<SceneChangeTrigger> target);
    void SetInputObjects(bool value);
    /// Shows the objects of `mode` only; with no mode hides them all.
    void RefreshGameModeObjects(std::optional<VelmoraGameMode> mode);
    /// The in-game map off, the UI map on, and the control scheme derived again from the devices in use.
    void SetupUIInput();
    void DisableDebugInSubmission();

protected:
    void BeforeInitialize() override;
    void OnInitialize() override;

private:
    VELMORA_DESCRIBED;

    void PlayThen(TimelineAsset* clip, Callback<> then);
    void OnSplashOver();
    void OnConsentChecked();
    Routine GameModeSelection();
    void FadeOutSplash();
    void OnMenuStarted();
    void PerformEndingTutorial(std::int32_t slotIndex);
    Routine EndingPages(std::int32_t slotIndex);
    Routine ExitRoutine(Callback<> callback);
    Ref<CanvasGroup> MenuGroup() const;
    void SetMenuInteractable(bool value) const;

    bool startedFromSplash = false;
    bool clipSeenRunning = false;
};

/// Fired from the title, asks for the game mode again.
class GameModePickTrigger : public RilletTools::MonoTrigger {
protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

/// The quit button: quits at once, or after the player confirms `message`.
class ApplicationQuitTrigger : public RilletTools::MonoTrigger {
public:
    bool requireConfirmation = true;
    Common::GenericConfirmationPopup::LocalizedMesage message;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;

    void OnAnswered(bool yes);
};

/// Marks the title's play button; it has no behaviour of its own.
class MainMenuPlayButton : public MonoBehaviour {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
