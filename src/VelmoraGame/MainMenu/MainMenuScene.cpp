/*
 * Runs the title scene from splash to menu to exit. Coming from the splash, the path is splash
 * clip, consent check, game mode selection if none is set, then the fade-out clip; otherwise a
 * fade-in replaces all of it. Both paths end in OnMenuStarted, which is where the menu first
 * accepts input. Leaving goes through RunExitAnimation, which locks the menu and calls back when
 * its clip is over.
 */
#include "VelmoraGame/MainMenu/MainMenuScene.h"

#include "Basics/MonoSingleton.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/UI/Focus/FocusTarget.h"
#include "Common/UI/PopupManager.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Analytics/AnalyticsManager.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"
#include "VelmoraGame/MainMenu/GameModeSelectPopup.h"
#include "VelmoraGame/Options/OptionsManager.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/Traversal/ScenePortal.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"
#include "VelmoraGame/UI/InstructionPopup.h"

namespace Velmora::Game {

void MainMenuScene::BeforeInitialize() {
    // An overlay already covering the screen means another scene faded out into this one. The
    // answer is kept because OnInitialize branches on it.
    startedFromSplash = !FadeOutOverlay::Instance()->IsShown();
    // No mode is passed, so the objects of every mode stay hidden until the mode is settled.
    RefreshGameModeObjects(std::nullopt);
    Basics::MonoSingletonBase::ResetsSession();
}

void MainMenuScene::OnInitialize() {
    // Focus and menu stay locked until OnMenuStarted, so nothing can be chosen during the splash
    // or fade.
    if (optionsFocus)
        optionsFocus->SetEnabled(false);
    if (menu) {
        // Activated before the rebuild, so that the layout is computed for a visible menu.
        menu->SetActive(true);
        if (const Ref<RectTransform> rect = menu->GetComponent<RectTransform>())
            LayoutSystem::Current().Rebuild(*rect);
    }
    SetInputObjects(false);
    SetMenuInteractable(false);

    OptionsManager::Instance()->LoadOptions();
    AnalyticsManager::Instance();
    Common::PopupManager::Instance();

    const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
    // Has to come before the branches below: they read the active mode, and with Regular set the
    // splash path does not need to ask for one.
    if (disableRoguelikeVariable && disableRoguelikeVariable->Value())
        persistence->SetGameMode(VelmoraGameMode::Regular);

    if (startedFromSplash) {
        PlayThen(splashClip, {this, &MainMenuScene::OnSplashOver});
    } else {
        RefreshGameModeObjects(persistence->ActiveGameMode());
        if (ambientSoundsGroup)
            ambientSoundsGroup->SetActive(true);
        SetInputObjects(true);
        onStartWithoutSplash.Invoke();
        const Ref<FadeOutOverlay> fade = FadeOutOverlay::Instance();
        // The fade-out needs a covered screen to start from, so a hidden overlay is first shown
        // with a duration of zero.
        if (!fade->IsShown())
            fade->FadeShow({}, 0.0f, true);
        fade->FadeHide({this, &MainMenuScene::OnMenuStarted});
    }

    for (const auto& pair : buttonsToScenes)
        RegisterButton(pair.key, pair.value);
}

// Plays a clip and calls back when it has ended. The running flag is one member shared by all
// calls, so only one clip may be waited for at a time; the splash and fade-out clips run in
// sequence.
void MainMenuScene::PlayThen(TimelineAsset* clip, Callback<> then) {
    clipSeenRunning = false;
    if (transitionDirector && clip)
        transitionDirector->Play(*clip);
    RilletTools::Wait::UntilThenDo(
        [this] {
            // With no director there is nothing to wait for, so the callback still comes and the
            // start-up goes on.
            if (!transitionDirector)
                return true;
            // A director that has only just been told to play may not look started yet, so
            // stopping counts only after its time has been above zero once. Time 0 keeps waiting,
            // time 0.1 while playing sets the flag, and the next check that finds it stopped ends
            // the wait.
            clipSeenRunning = clipSeenRunning || transitionDirector->Time() > 0;
            return clipSeenRunning && !transitionDirector->IsPlaying();
        },
        std::move(then), this);
}

void MainMenuScene::OnSplashOver() {
    Log::Info("[MAIN MENU] Splash Over");
    SetInputObjects(true);
    // The answer may come after the scene is gone, so the callback holds a Ref and checks it
    // instead of using a bare this.
    AnalyticsManager::Instance()->RunConsentCheck([self = Ref<MainMenuScene>(this)] {
        if (self)
            self->OnConsentChecked();
    });
}

void MainMenuScene::OnConsentChecked() {
    if (PersistenceManager::Instance()->ActiveGameMode())
        FadeOutSplash();
    else
        RunGameModeSelection();
}

void MainMenuScene::RunGameModeSelection() {
    StartRoutine(GameModeSelection());
}

// Runs on first start and again from GameModePickTrigger, when a mode may already be set. The loop
// tests after the popup, so the question is shown at least once, and closing it unanswered then
// keeps the earlier mode.
Routine MainMenuScene::GameModeSelection() {
    RefreshGameModeObjects(std::nullopt);
    if (ambientSoundsGroup)
        ambientSoundsGroup->SetActive(false);
    // The menu has not started yet on the splash path, so the UI input map is enabled here for the
    // popup.
    SetupUIInput();
    // A popup closed without an answer leaves no mode, and every start would fail: ask until one is chosen.
    const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
    do {
        const Ref<GameModeSelectPopup> popup = Common::PopupManager::Instance()->SpawnPopup<GameModeSelectPopup>();
        co_await Common::Popup::WaitUntilClosed(popup);
        co_await NextFrame();
    } while (!persistence->ActiveGameMode());
    FadeOutSplash();
}

void MainMenuScene::FadeOutSplash() {
    Log::Info("[MAIN MENU] Splash Fadeout Started");
    // The chosen mode's objects are switched on before the clip uncovers the menu.
    RefreshGameModeObjects(PersistenceManager::Instance()->ActiveGameMode());
    PlayThen(fromSplashClip, {this, &MainMenuScene::OnMenuStarted});
}

void MainMenuScene::OnMenuStarted() {
    Log::Info("[MAIN MENU] Menu Started");
    SetMenuInteractable(true);
    if (optionsFocus) {
        optionsFocus->SetEnabled(true);
        optionsFocus->ReselectFirstTarget();
    }
    SetupUIInput();
    const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
    // An unset mode also differs from Regular, so the ending pages are shown only for a story
    // game.
    if (persistence->ActiveGameMode() != VelmoraGameMode::Regular)
        return;
    // A slot of -1 means there is no ending message; 0 is a valid slot.
    if (const std::int32_t slot = persistence->GetSaveEndingMessage(); slot != -1)
        PerformEndingTutorial(slot);
}

void MainMenuScene::PerformEndingTutorial(std::int32_t slotIndex) {
    StartRoutine(EndingPages(slotIndex));
}

// Shows one popup per page, each waiting for the one before to close. A null page still gets its
// popup, only without content.
Routine MainMenuScene::EndingPages(std::int32_t slotIndex) {
    for (SceneObject* page : endingTutorialContent) {
        const Ref<InstructionPopup> popup = Common::PopupManager::Instance()->SpawnPopup<InstructionPopup>(true);
        // The page goes under the popup's content object, or under the popup itself if it has
        // none.
        if (page)
            Instantiate(page, {.parent = popup->content ? popup->content : Ref<SceneObject>(&popup->GetObject())});
        co_await Common::Popup::WaitUntilClosed(popup);
    }
    // Reached only after the last page is closed, so leaving partway does not mark the message as
    // read.
    PersistenceManager::Instance()->MarkSaveEndingRead(slotIndex);
}

void MainMenuScene::RunExitAnimation(Callback<> callback) {
    // Locked before the clip starts, so a second click cannot begin another exit while this one
    // plays.
    SetMenuInteractable(false);
    StartRoutine(ExitRoutine(std::move(callback)));
}

// The callback is taken by value, because the routine outlives the call that started it. If the
// director or clip is missing it is called without a wait, and a director destroyed midway ends
// the wait too.
Routine MainMenuScene::ExitRoutine(Callback<> callback) {
    if (transitionDirector && transitionClip) {
        transitionDirector->Play(*transitionClip);
        co_await Until([this] { return !transitionDirector || !transitionDirector->IsPlaying(); });
    }
    callback();
}

void MainMenuScene::RegisterButton(Ref<Button> button, Ref<SceneChangeTrigger> target) {
    if (!button || !target)
        return;
    // The target is tested again when the animation is over, since it may have been destroyed in
    // the meantime.
    button->onClick.Subscribe(this, [this, target] {
        RunExitAnimation({this, [target] {
                              if (target)
                                  target->Fire();
                          }});
    });
}

void MainMenuScene::SetInputObjects(bool value) {
    for (const Ref<SceneObject>& object : inputObjects)
        if (object)
            object->SetActive(value);
}

// Shows the objects of the given mode and hides those of the others; no mode hides them all.
// Entries are applied in order, so an object listed under two modes ends with the state from the
// later entry.
void MainMenuScene::RefreshGameModeObjects(std::optional<VelmoraGameMode> mode) {
    for (const auto& entry : gameModeObjects)
        for (const Ref<SceneObject>& object : entry.value)
            if (object)
                object->SetActive(mode && *mode == entry.key);
}

// Hands input from the in-game map to the UI map. The control scheme is refreshed even when there
// is no action asset.
void MainMenuScene::SetupUIInput() {
    const Ref<VelmoraInputManager> input = VelmoraInputManager::Instance();
    if (InputActionAsset* actions = input->InputActionAsset()) {
        actions->Map(VelmoraInputManager::IngameMap).Disable();
        actions->Map(VelmoraInputManager::UIMap).Enable();
    }
    input->RefreshControlScheme();
}

void MainMenuScene::DisableDebugInSubmission() {
    if (!debugVariable)
        return;
    // Both values are written because readers differ: GameStarterTrigger tests a variable's
    // default, while others read Value().
    const_cast<Common::BoolVariable*>(debugVariable)->defaultValue = false;
    debugVariable->SetValue(false);
}

// Empty when there is no menu or it has no CanvasGroup; SetMenuInteractable then does nothing.
Ref<CanvasGroup> MainMenuScene::MenuGroup() const {
    return menu ? menu->GetComponent<CanvasGroup>() : Ref<CanvasGroup>();
}

void MainMenuScene::SetMenuInteractable(bool value) const {
    if (const Ref<CanvasGroup> group = MenuGroup())
        group->interactable = value;
}

// Reopens the mode question from the menu; in any other scene it does nothing.
void GameModePickTrigger::OnTriggered() {
    if (const Ref<MainMenuScene> title = Common::MonoScene::GetCurrentAs<MainMenuScene>())
        title->RunGameModeSelection();
}

void ApplicationQuitTrigger::OnTriggered() {
    if (!requireConfirmation) {
        Engine::Current().RequestQuit();
        return;
    }
    // The quit now depends on the answer, and a no leaves the game running.
    const auto popup = Common::PopupManager::Instance()->SpawnPopup<Common::GenericConfirmationPopup>();
    popup->Setup(message, {this, &ApplicationQuitTrigger::OnAnswered});
}

void ApplicationQuitTrigger::OnAnswered(bool yes) {
    if (yes)
        Engine::Current().RequestQuit();
}

} // namespace Velmora::Game

namespace Velmora {
using Common::MonoScene;
using Game::ApplicationQuitTrigger;
using Game::GameModePickTrigger;
using Game::MainMenuPlayButton;
using Game::MainMenuScene;
using RilletTools::MonoTrigger;

// The splash and clip flags are left out, as both are set at run time before they are read.
VELMORA_TYPE(MainMenuScene, MonoScene) {
    type.Field("menu", &MainMenuScene::menu);
    type.Field("transitionDirector", &MainMenuScene::transitionDirector);
    type.Field("splashClip", &MainMenuScene::splashClip);
    type.Field("fromSplashClip", &MainMenuScene::fromSplashClip);
    type.Field("transitionClip", &MainMenuScene::transitionClip);
    type.Field("ambientSoundsGroup", &MainMenuScene::ambientSoundsGroup);
    type.Field("onStartWithoutSplash", &MainMenuScene::onStartWithoutSplash);
    type.Field("optionsFocus", &MainMenuScene::optionsFocus);
    type.Field("inputObjects", &MainMenuScene::inputObjects);
    type.Field("gameModeObjects", &MainMenuScene::gameModeObjects);
    type.Field("endingTutorialContent", &MainMenuScene::endingTutorialContent);
    type.Field("buttonsToScenes", &MainMenuScene::buttonsToScenes);
    type.Field("debugVariable", &MainMenuScene::debugVariable);
    type.Field("disableRoguelikeVariable", &MainMenuScene::disableRoguelikeVariable);
    type.Method("PickGameMode", &MainMenuScene::PickGameMode);
    type.Method("RunGameModeSelection", &MainMenuScene::RunGameModeSelection);
    type.Method("DisableDebugInSubmission", &MainMenuScene::DisableDebugInSubmission);
}

VELMORA_TYPE(GameModePickTrigger, MonoTrigger) {}

VELMORA_TYPE(ApplicationQuitTrigger, MonoTrigger) {
    type.Field("requireConfirmation", &ApplicationQuitTrigger::requireConfirmation);
    type.Field("message", &ApplicationQuitTrigger::message);
}

VELMORA_TYPE(MainMenuPlayButton, MonoBehaviour) {}
} // namespace Velmora
