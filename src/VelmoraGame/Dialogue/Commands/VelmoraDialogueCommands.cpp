/*
 * Implements the commands and functions that dialogue scripts use to drive the game: warps, gates,
 * sound, screen fades, shops, quests, fast travel and scene changes. The registration at the end
 * ties each script word to a method. Methods that return a Routine can hold the script until their
 * work is done; the void ones start something and return. Waiting mostly goes through a Mark, a
 * shared flag that a completion callback sets and WaitFor polls each frame. Scene exits are handed
 * to AfterChat, so they run once the chat is over.
 */
#include "VelmoraGame/Dialogue/Commands/VelmoraDialogueCommands.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/Floors2D/StairsWalker.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/ItemSystem/Economy/Shop/ShopPresets.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/Quests/QuestRunner.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/UI/PopupManager.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Dialogue/DialogueRunner.h"
#include "Engine/Input/InputAction.h"
#include "Generated/VelmoraInput.h"
#include "VelmoraGame/Audio/MusicManager.h"
#include "VelmoraGame/Audio/UniqueSoundLoopPlayer.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"
#include "VelmoraGame/MapProgress/VelmoraMapProgress.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/Roguelike/RoguelikeChallenges.h"
#include "VelmoraGame/Roguelike/RoguelikeHub.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"
#include "VelmoraGame/Traversal/FastTravel.h"
#include "VelmoraGame/Traversal/Gate.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"
#include "VelmoraGame/UI/Shops/ShopScreens.h"
#include "VelmoraGame/UI/StoryPictures/StoryPicturePopup.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraGlobalVarRefs.h"

#include <memory>

namespace Velmora::Game {

namespace {

using Common::DialogueManager;
using C = VelmoraDialogueCommands;

DialogueManager& Dialogue() {
    return *DialogueManager::Instance();
}

FadeOutOverlay& Overlay() {
    return *FadeOutOverlay::Instance();
}

/// A duration override: the overlay's own duration unless `time` is above 0.
std::optional<float> DurationOverride(float time) {
    // A time of 0.5 gives 0.5, while 0 or a negative time gives no override. A script therefore
    // can't get an instant fade by passing 0; the instant commands hand 0.0f to the overlay
    // directly.
    return time > 0 ? std::optional<float>(time) : std::nullopt;
}

/// A mark set by a completion callback that a routine polls once per frame.
struct Mark {
    // Shared, because the callback and the waiting routine each hold a copy of the pointer: the
    // flag stays valid for the callback even if the routine has already ended.
    std::shared_ptr<bool> set = std::make_shared<bool>(false);

    // The callback captures the pointer, not the Mark, and names the dialogue manager as its
    // owner.
    Callback<> Setter() const {
        return {&Dialogue(), [flag = set] { *flag = true; }};
    }
    bool IsSet() const { return *set; }
};

// Takes the Mark by value, so the coroutine keeps the flag alive itself. If the callback has
// already run, it ends without waiting a frame.
Routine WaitFor(Mark mark) {
    while (!mark.IsSet())
        co_await NextFrame();
}

// An unknown id and an object without a Gate are both logged and give an empty Ref. OpenGate and
// CloseGate then end at once, so a wrong id doesn't stall the script.
Ref<Gate> FindGate(const std::string& target) {
    const Ref<Common::DialogueObject> object = DialogueManager::FindDialogueObject(target);
    if (!object) {
        Log::Error("Can't find Dialogue Object '{}'", target);
        return {};
    }
    const Ref<Gate> gate = object->GetComponent<Gate>();
    if (!gate)
        Log::Error("Dialogue Object '{}' is not a gate", target);
    return gate;
}

Ref<PlayerCharacter> Player() {
    return Common::GetSceneComponent<PlayerCharacter>();
}

VelmoraMapProgressFastTravel& FastTravel() {
    return VelmoraGameStateManager::Instance()->MapProgress().fastTravel();
}

Common::QuestRunner& Quests() {
    return VelmoraGameStateManager::Instance()->Quests();
}

/// Fires one id trigger on a context when another is fired; a method, so that the context can let go of it again.
class TriggerRelay : public Object {
public:
    TriggerRelay(Ref<Common::IdTriggerContext> context, std::string trigger)
        : context_(std::move(context)), trigger_(std::move(trigger)) {}
    void Relay() {
        // The context is tested each time, since the Ref may have become empty since the relay was
        // made.
        if (context_)
            context_->FireTrigger(trigger_);
    }

private:
    Ref<Common::IdTriggerContext> context_;
    std::string trigger_;
};

} // namespace

// Ends at once, with no popup, when the RoguelikeDisabled variable is true. Otherwise the script
// waits until the popup is closed.
Routine C::ShowInterstitial(std::string id) {
    const auto& roguelikeDisabled =
        VelmoraGlobalVarRefs::Instance()->GetVar<Common::BoolVariable>(VelmoraGlobalVarRefs::RoguelikeDisabled);
    if (roguelikeDisabled.Value())
        co_return;
    const Ref<StoryPicturePopup> popup = Common::Popup::Spawn<StoryPicturePopup>(true);
    popup->Show(id);
    co_await Common::Popup::WaitUntilClosed(popup);
}

// Plays the smoke-bomb animation, waits WarpDelay, moves the character and fires the warp-in
// trigger. With a `warpTrigger`, that trigger is also fired whenever SmokeBombTrigger fires on the
// character's context in the meantime. An unknown character or a missing context throws before
// anything is played or registered.
Routine C::NinjaWarp(std::string character, std::string endPosition, std::string warpTrigger) {
    const Ref<Common::DialogueCharacter> warping = DialogueManager::FindCharacter(character);
    if (!warping)
        throw MissingObjectError("\"{}\" is no dialogue character", character);
    const Ref<Common::IdTriggerContext> context = warping->GetComponent<Common::IdTriggerContext>();
    if (!context)
        throw MissingObjectError("The character \"{}\" has no id-trigger context", character);
    // Owned by this routine, while the context is given only a plain pointer to it. That is why it
    // is removed from the context at the end, before the routine's locals are destroyed.
    std::unique_ptr<TriggerRelay> relay;
    if (!warpTrigger.empty()) {
        relay = std::make_unique<TriggerRelay>(context, warpTrigger);
        context->Register(SmokeBombTrigger, Common::IdTriggerContext::Action{relay.get(), &TriggerRelay::Relay});
    }
    // The relay has to be registered before this line to hear a trigger fired during the
    // animation.
    co_await DialogueManager::Animate(character, SmokeBombAnimation, StayFlag, "");
    co_await Seconds(WarpDelay);
    DialogueManager::WarpCharacter(character, endPosition, "");
    // Comes after the move and before the warp-in trigger, so the reset can't undo what that
    // trigger starts.
    warping->ResetToIdle();
    context->FireTrigger(WarpInTrigger);
    if (relay)
        context->Remove(SmokeBombTrigger, Common::IdTriggerContext::Action{relay.get(), &TriggerRelay::Relay});
}

// Runs the same warp on the dialogue manager and returns at once, so the script goes on during it.
// The strings are moved into the routine's own by-value parameters and so outlive this call.
void C::NinjaWarp_Free(std::string character, std::string endPosition, std::string warpTrigger) {
    Dialogue().StartRoutine(NinjaWarp(std::move(character), std::move(endPosition), std::move(warpTrigger)));
}

Routine C::OpenGate(std::string target) {
    const Ref<Gate> gate = FindGate(target);
    if (!gate)
        co_return;
    // The gate gets the setter and reports when it is done; until then the script is held.
    Mark opened;
    gate->Open(false, opened.Setter());
    co_await WaitFor(opened);
}

Routine C::CloseGate(std::string target) {
    const Ref<Gate> gate = FindGate(target);
    if (!gate)
        co_return;
    Mark closed;
    gate->Close(false, closed.Setter());
    co_await WaitFor(closed);
}

void C::SetAudioParam(std::string param, float value) {
    Audio::SetGlobalParameter(param, value);
}

// A scene without an extra-ambience player is accepted and nothing is played.
void C::EnableExtraAmbience(std::string audioEventId) {
    if (const Ref<ExtraAmbienceSoundLoopPlayer> player = Common::GetSceneComponent<ExtraAmbienceSoundLoopPlayer>())
        player->Play(audioEventId);
}

void C::DisableExtraAmbience() {
    if (const Ref<ExtraAmbienceSoundLoopPlayer> player = Common::GetSceneComponent<ExtraAmbienceSoundLoopPlayer>())
        player->FadeOut();
}

// Acts on the scene's ambience player, not on the extra ambience: true fades it out, false stops
// it at once.
void C::DisableAmbience(bool fadeOut) {
    const Ref<AmbienceSoundLoopPlayer> player = Common::GetSceneComponent<AmbienceSoundLoopPlayer>();
    if (!player)
        return;
    if (fadeOut)
        player->FadeOut();
    else
        player->Stop();
}

void C::PlayMusic(std::string id) {
    MusicManager::Instance()->PlayMusic(id, false);
}

void C::StopMusic() {
    MusicManager::Instance()->StopMusic();
}

void C::SetRainActive(bool value) {
    DialogueManager::FindDialogueObject(RainToggleId)->SetToggle(value);
}

// Does nothing when there is no player or the player has no StairsWalker.
void C::SetPlayerFloor(int target) {
    const Ref<PlayerCharacter> player = Player();
    if (!player)
        return;
    if (const Ref<Common::StairsWalker> walker = player->GetComponent<Common::StairsWalker>())
        walker->SetFloor(target);
}

void C::SetPlayerToBannai(bool value) {
    const Ref<PlayerCharacter> player = Player();
    // HasImpl is asked before Impl() is used below; without an implementation the command does
    // nothing.
    if (!player || !player->HasImpl())
        return;
    // False passes a null preset in place of the Bannai one.
    player->Impl().ApplyOverridePreset(value ? VelmoraGlobalVarRefs::Instance()->BannaiPreset() : nullptr);
}

// Starts the fade with no completion callback and, unlike FadeIn, without waiting for a running
// transition. A script that needs the end of it can follow with `fade_wait`.
void C::FadeInFree(float time) {
    Overlay().FadeHide({}, DurationOverride(time));
}

// The dialog box is closed before the overlay starts to cover the screen; the script isn't held.
void C::FadeOutFree(float time) {
    DialogueManager::CloseDialogBox();
    Overlay().FadeShow({}, DurationOverride(time), false);
}

// Ends at once when no transition is running. Despite its name it waits for fades in both
// directions, and the other waiting fades call it first so as not to start over a running one.
Routine C::FadeOutWait() {
    while (Overlay().IsInTransition())
        co_await NextFrame();
}

// Waits twice: for any transition already running, then for its own. FadeHide uncovers the screen,
// so `shown` refers to the picture and not to the overlay.
Routine C::FadeIn(float time) {
    co_await FadeOutWait();
    Mark shown;
    Overlay().FadeHide(shown.Setter(), DurationOverride(time));
    co_await WaitFor(shown);
}

// The counterpart of FadeIn: the dialog box stays open until an earlier transition has ended, and
// is closed just before the overlay comes up.
Routine C::FadeOut(float time) {
    co_await FadeOutWait();
    DialogueManager::CloseDialogBox();
    Mark hidden;
    Overlay().FadeShow(hidden.Setter(), DurationOverride(time), false);
    co_await WaitFor(hidden);
}

// Still a routine, because it waits for a running transition. It doesn't wait for its own change,
// which has a duration of 0.
Routine C::FadeOutInstant() {
    co_await FadeOutWait();
    DialogueManager::CloseDialogBox();
    Overlay().FadeShow({}, 0.0f, false);
}

Routine C::FadeInInstant() {
    co_await FadeOutWait();
    DialogueManager::CloseDialogBox();
    Overlay().FadeHide({}, 0.0f);
}

Routine C::OpenShop(std::string id) {
    // The shop first: an unknown id then leaves no popup behind.
    const Common::ShopInstance& shop = VelmoraEconomy::Instance().GetShop(id);
    const Ref<ShopPopup> popup = Common::PopupManager::Instance()->SpawnPopup<ShopPopup>();
    // The cast gives null when the shop's preset is not a ShopAsset, and Setup then receives that
    // null.
    popup->Setup(dynamic_cast<const Common::ShopAsset*>(&shop.Preset()));
    Mark closed;
    // Subscribed before the first wait, so a close in any later frame is noticed.
    popup->Closed.Subscribe(closed.Setter());
    co_await WaitFor(closed);
}

void C::ShowVarodi() {
    VelmoraGlobalVarRefs::Instance()->GetVar<Common::FlagVariable>(VelmoraGlobalVarRefs::ShowVarodi).Raise();
}

// Lowers the same flag that ShowVarodi raises.
void C::HideVarodi() {
    VelmoraGlobalVarRefs::Instance()->GetVar<Common::FlagVariable>(VelmoraGlobalVarRefs::ShowVarodi).Lower();
}

void C::TriggerStepAdvance(std::string questId, std::string questStepId) {
    Quests().TriggerStepAdvance(questId, questStepId);
}

// The scene id is read once, so the price paid and the station unlocked belong to the same scene.
void C::FastTravelPerformUnlock() {
    VelmoraMapProgressFastTravel& fastTravel = FastTravel();
    const std::string scene = fastTravel.ActiveSceneId();
    VelmoraEconomy::Instance().VarodiWallet().Spend(fastTravel.GetSceneInfo(scene).UnlockPrice());
    fastTravel.UnlockFor(scene);
}

// Holds the script while the popup is open, then stores in a dialogue variable whether a station
// was chosen. Closing without a choice stores false and travels nowhere.
Routine C::FastTravelOpenPopup() {
    const Ref<FastTravelSelectionPopup> popup = Common::Popup::Spawn<FastTravelSelectionPopup>(true);
    // The choice is read while the popup lives: by the time its Closed event is raised it tests as gone.
    std::string chosen;
    while (popup) {
        // Null until a scene is chosen. The id is copied into a string of this routine, so it
        // remains after the popup is gone.
        if (const FastTravelSceneInfo* info = popup->ChosenScene())
            chosen = info->SceneId();
        co_await NextFrame();
    }
    const bool accepted = !chosen.empty();
    // Written for both outcomes, so a script that branches on it never sees the answer of an
    // earlier popup.
    Dialogue().SetBoolVariable(FastTravelAcceptedVariable, accepted);
    if (!accepted)
        co_return;
    Common::MonoSceneManager::Instance()->PortalEntrance = FastTravelEntrance;
    // The scene id is captured by value, because this routine has ended by the time the chat is
    // over.
    Dialogue().AfterChat([scene = chosen] { Common::MonoSceneManager::Instance()->ExitToByPortal(scene); });
}

// Stores the entrance, covers the screen and leaves for the target scene after the chat.
Routine C::ChangeScene(std::string targetScene, std::string targetEntrance) {
    Common::MonoSceneManager::Instance()->PortalEntrance = targetEntrance;
    // After an earlier `fade_out` the screen is already covered, and a second fade is skipped.
    if (!Overlay().IsShown()) {
        Mark shown;
        Overlay().FadeShow(shown.Setter(), std::nullopt, true);
        co_await WaitFor(shown);
    }
    Dialogue().AfterChat([targetScene] { Common::MonoSceneManager::Instance()->ExitToByPortal(targetScene); });
}

// Works like ChangeScene, but sets no entrance, since no portal is used.
Routine C::GoToTitle() {
    if (!Overlay().IsShown()) {
        Mark shown;
        Overlay().FadeShow(shown.Setter(), std::nullopt, true);
        co_await WaitFor(shown);
    }
    Dialogue().AfterChat([] { Common::MonoSceneManager::Instance()->GoToTitle(); });
}

// Ends on the first submit or cancel, whichever comes first. One handler serves both actions and
// removes itself from both, so no subscription is left behind after the press.
Routine C::WaitForInput() {
    // The UI map is expected to be enabled; this command enables none.
    Generated::VelmoraInput& input = VelmoraInputManager::Instance()->Input();
    InputAction& submit = input.UI().Submit();
    InputAction& cancel = input.UI().Cancel();
    Mark performed;
    DialogueManager& owner = Dialogue();
    // The handler needs the subscriptions that exist only after it has been passed to Subscribe.
    // The pair is therefore made empty first, shared with the handler and filled below.
    auto tokens = std::make_shared<std::pair<Subscription, Subscription>>();
    const Callback<const Velmora::ActionContext&> handler(&owner, [&submit, &cancel, tokens, flag = performed.set] {
        // Keeps a second press from unsubscribing again after the first has ended the wait.
        if (*flag)
            return;
        *flag = true;
        submit.performed.Unsubscribe(tokens->first);
        cancel.performed.Unsubscribe(tokens->second);
    });
    tokens->first = submit.performed.Subscribe(handler);
    tokens->second = cancel.performed.Subscribe(handler);
    co_await WaitFor(performed);
}

// Not a coroutine itself: it returns the switcher's routine, which the caller then waits for.
Routine C::SetCorruption(int value) {
    return RoguelikeCorruptionSwitcher::SetHubCorruption(value);
}

// Scripts shared by the story and the runs may ask outside a run: no tier is active or won there.
int C::GetRogueActiveChallengeLevel() {
    // The runner's existence is tested before the session's challenges are touched;
    // GetRogueMaxDefeatChallengeLevel does the same.
    return RoguelikeRunner::Instance() ? SessionChallenges().ActiveChallengeIndex() : 0;
}

int C::GetRogueMaxDefeatChallengeLevel() {
    return RoguelikeRunner::Instance() ? SessionChallenges().MaxDefeatedTier() : 0;
}

bool C::IsQuestComplete(std::string questId) {
    return Quests().IsQuestComplete(questId);
}

bool C::IsQuestActive(std::string questId) {
    return Quests().IsQuestActive(questId);
}

bool C::IsQuestStepComplete(std::string questId, std::string questStepId) {
    return Quests().IsQuestStepComplete(questId, questStepId);
}

bool C::IsQuestStepActive(std::string questId, std::string questStepId) {
    return Quests().IsQuestStepActive(questId, questStepId);
}

bool C::FasTravelUnlocked() {
    return FastTravel().IsActiveSceneUnlocked();
}

// Needs two unlocked stations, because a single one may be the station the player is at: a count
// of 1 gives false, 2 gives true.
bool C::FastTravelHasTarget() {
    std::size_t unlocked = 0;
    for (const FastTravelSceneInfo* info : FastTravel().GetAllSceneInfos())
        unlocked += info->IsUnlocked() ? 1 : 0;
    return unlocked > 1;
}

// The price of the active scene's station, the same lookup that FastTravelPerformUnlock pays from.
int C::FasTravelLocalUnlockCost() {
    VelmoraMapProgressFastTravel& fastTravel = FastTravel();
    return fastTravel.GetSceneInfo(fastTravel.ActiveSceneId()).UnlockPrice();
}

// Asks the wallet that FastTravelPerformUnlock spends from, so a script can test this before it
// offers the unlock.
bool C::FasTravelLocalUnlockPossible() {
    return VelmoraEconomy::Instance().VarodiWallet().CanSpend(FasTravelLocalUnlockCost());
}

// The game's words, in this order, after the common library's.
VELMORA_DIALOGUE_ACTIONS(RegisterGameActions) {
    // The string is the word scripts use, and it may differ from the method's name: `fade_wait`
    // runs FadeOutWait and `stop_ambience` runs DisableAmbience. Changing a string breaks the
    // scripts that use it, while renaming a method doesn't.
    runner.AddCommandHandler("show-interstitial", &C::ShowInterstitial);
    runner.AddCommandHandler("ninja_warp", &C::NinjaWarp);
    runner.AddCommandHandler("ninja_warp_free", &C::NinjaWarp_Free);
    runner.AddCommandHandler("open_gate", &C::OpenGate);
    runner.AddCommandHandler("close_gate", &C::CloseGate);
    runner.AddCommandHandler("set_audio_param", &C::SetAudioParam);
    runner.AddCommandHandler("play_extra_ambience", &C::EnableExtraAmbience);
    runner.AddCommandHandler("stop_extra_ambience", &C::DisableExtraAmbience);
    runner.AddCommandHandler("stop_ambience", &C::DisableAmbience);
    runner.AddCommandHandler("play_music", &C::PlayMusic);
    runner.AddCommandHandler("stop_music", &C::StopMusic);
    runner.AddCommandHandler("set_rain", &C::SetRainActive);
    runner.AddCommandHandler("set_player_floor", &C::SetPlayerFloor);
    runner.AddCommandHandler("become_bannai", &C::SetPlayerToBannai);
    runner.AddCommandHandler("fade_in_free", &C::FadeInFree);
    runner.AddCommandHandler("fade_out_free", &C::FadeOutFree);
    runner.AddCommandHandler("fade_in", &C::FadeIn);
    runner.AddCommandHandler("fade_out", &C::FadeOut);
    runner.AddCommandHandler("fade_out_instant", &C::FadeOutInstant);
    runner.AddCommandHandler("fade_in_instant", &C::FadeInInstant);
    runner.AddCommandHandler("fade_wait", &C::FadeOutWait);
    runner.AddCommandHandler("open_shop", &C::OpenShop);
    runner.AddCommandHandler("show_varodi", &C::ShowVarodi);
    runner.AddCommandHandler("hide_varodi", &C::HideVarodi);
    runner.AddCommandHandler("trigger_quest_advance", &C::TriggerStepAdvance);
    runner.AddCommandHandler("fast_travel_perform_unlock_local", &C::FastTravelPerformUnlock);
    runner.AddCommandHandler("fast_travel_popup_open", &C::FastTravelOpenPopup);
    runner.AddCommandHandler("trigger_scene_change", &C::ChangeScene);
    runner.AddCommandHandler("trigger_title_screen", &C::GoToTitle);
    runner.AddCommandHandler("wait_for_input", &C::WaitForInput);
    // Functions, unlike commands, give a value back to the script; the methods registered here
    // return an int or a bool and none of them is a Routine.
    runner.AddFunction("rogue_challenge_level", &C::GetRogueActiveChallengeLevel);
    runner.AddFunction("rogue_max_defeated_challenge_level", &C::GetRogueMaxDefeatChallengeLevel);
    runner.AddFunction("quest_complete", &C::IsQuestComplete);
    runner.AddFunction("quest_active", &C::IsQuestActive);
    runner.AddFunction("quest_step_complete", &C::IsQuestStepComplete);
    runner.AddFunction("quest_step_active", &C::IsQuestStepActive);
    runner.AddFunction("fast_travel_local_unlocked", &C::FasTravelUnlocked);
    runner.AddFunction("fast_travel_has_target", &C::FastTravelHasTarget);
    runner.AddFunction("fast_travel_local_unlock_cost", &C::FasTravelLocalUnlockCost);
    runner.AddFunction("fast_travel_local_unlock_possible", &C::FasTravelLocalUnlockPossible);
    runner.AddCommandHandler("SetCorruption", &C::SetCorruption);
}

} // namespace Velmora::Game
