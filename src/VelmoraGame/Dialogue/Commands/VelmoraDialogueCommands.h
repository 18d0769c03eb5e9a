#pragma once

#include "Engine/Core/Routine.h"

#include <string>

namespace Velmora::Game {

/// The game's dialogue script commands and functions, beside the common library's: fades, gates, shops, ambience,
/// music and rain, the player's preset and floor, quests, fast travel and scene changes. Scripts write
/// `<<name arg ...>>`; a command that returns a Routine holds the script until it ends. Commands that must act after
/// the chat (scene change, title, fast travel) leave a one-shot handler on the dialogue service's ChatFinished.
class VelmoraDialogueCommands {
public:
    static constexpr const char* RainToggleId = "rain_toggle";
    static constexpr const char* FastTravelAcceptedVariable = "$fast_travel_accepted";
    static constexpr const char* FastTravelEntrance = "fast_travel";
    static constexpr const char* SmokeBombAnimation = "smokebomb";
    static constexpr const char* StayFlag = "-stay";
    static constexpr const char* SmokeBombTrigger = "flee-smokebomb";
    static constexpr const char* WarpInTrigger = "warp-in";
    /// Between the smoke bomb's last frame and the warp.
    static constexpr float WarpDelay = 0.05f;

    static Routine ShowInterstitial(std::string id);
    static Routine NinjaWarp(std::string character, std::string endPosition, std::string warpTrigger);
    static void NinjaWarp_Free(std::string character, std::string endPosition, std::string warpTrigger);
    static Routine OpenGate(std::string target);
    static Routine CloseGate(std::string target);
    static void SetAudioParam(std::string param, float value);
    static void EnableExtraAmbience(std::string audioEventId);
    static void DisableExtraAmbience();
    static void DisableAmbience(bool fadeOut);
    static void PlayMusic(std::string id);
    static void StopMusic();
    static void SetRainActive(bool value);
    static void SetPlayerFloor(int target);
    static void SetPlayerToBannai(bool value);
    static void FadeInFree(float time);
    static void FadeOutFree(float time);
    static Routine FadeIn(float time);
    static Routine FadeOut(float time);
    static Routine FadeOutInstant();
    static Routine FadeInInstant();
    static Routine FadeOutWait();
    static Routine OpenShop(std::string id);
    static void ShowVarodi();
    static void HideVarodi();
    static void TriggerStepAdvance(std::string questId, std::string questStepId);
    static void FastTravelPerformUnlock();
    static Routine FastTravelOpenPopup();
    static Routine ChangeScene(std::string targetScene, std::string targetEntrance);
    static Routine GoToTitle();
    static Routine WaitForInput();
    static Routine SetCorruption(int value);

    static int GetRogueActiveChallengeLevel();
    static int GetRogueMaxDefeatChallengeLevel();
    static bool IsQuestComplete(std::string questId);
    static bool IsQuestActive(std::string questId);
    static bool IsQuestStepComplete(std::string questId, std::string questStepId);
    static bool IsQuestStepActive(std::string questId, std::string questStepId);
    static bool FasTravelUnlocked();
    static bool FastTravelHasTarget();
    static int FasTravelLocalUnlockCost();
    static bool FasTravelLocalUnlockPossible();
};

} // namespace Velmora::Game
