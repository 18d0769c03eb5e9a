/*
 * Drives the pause buttons from key press to result: Press feeds Input, the pauser in the loaded
 * scene reacts, and the outcome is read from PauseController and from the popups found in the
 * scene. LoadWithPauser comes first in most tests because it also waits out safetyDelay, during
 * which a press has no effect. The cases cover toggling, a popup that closes itself, a pause held
 * by someone else, a running fade and a destroyed pauser. Two probe types add a popup that cannot
 * be made.
 */
#include "Support/GameTest.h"

#include "Common/TimeManipulation/PauseController.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputActionAsset.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"
#include "VelmoraGame/UI/PauserScene.h"
#include "VelmoraGame/UI/VelmoraScenePauser.h"

namespace Velmora {

using namespace Game;
using Common::PauseController;
using Common::PausePopup;

/// A popup that has no template.
class ProbeUnmadePopup : public Common::Popup {
    VELMORA_DESCRIBED;
};

// The main popup is the real one and the alternate cannot be made, so a press of the alternate
// button runs into the failure.
class ProbeUnmadePauser : public Common::ScenePauseMulti<PausePopup, ProbeUnmadePopup> {
    VELMORA_DESCRIBED;
};

VELMORA_TYPE(ProbeUnmadePopup, Common::Popup) {}
// The registered parent is ScenePauserBase, not the template in between, so the fields of that
// template are described by the explicit call.
VELMORA_TYPE(ProbeUnmadePauser, Common::ScenePauserBase) {
    Common::ScenePauseMulti<PausePopup, ProbeUnmadePopup>::DescribeFields(type);
}

class VelmoraScenePauserTest : public GameTest {
protected:
    Ref<VelmoraScenePauser> LoadWithPauser() {
        LoadScene(PauserScene());
        Advance(VelmoraScenePauser::safetyDelay);
        return Scenes::FindFirst<VelmoraScenePauser>();
    }

    // Holds the key for one frame and releases it, so that the next call counts as a new press.
    // The two extra frames let a popup appear or vanish before the caller looks.
    void Press(std::string_view key) {
        Input::Key(key, true);
        Step();
        Input::Key(key, false);
        Step(2);
    }

    static bool Paused() { return PauseController::Instance()->IsPaused(); }
};

TEST_F(VelmoraScenePauserTest, EachButtonTogglesItsOwnPopupAndLeavesTheOtherAlone) {
    LoadWithPauser();
    Press("escape");
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Scenes::FindFirst<PausePopup>());
    // Tab must neither open a second popup nor close the first. Had it closed the first, the
    // following escape would open it again and Paused would be true.
    Press("tab");
    EXPECT_FALSE(Scenes::FindFirst<LoadoutPopup>()) << "the open popup is no loadout";
    Press("escape");
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Scenes::FindFirst<PausePopup>());

    Press("tab");
    EXPECT_TRUE(Scenes::FindFirst<LoadoutPopup>());
    Press("escape");
    EXPECT_TRUE(Scenes::FindFirst<LoadoutPopup>());
    EXPECT_TRUE(Paused());
    Press("tab");
    EXPECT_FALSE(Paused());
}

TEST_F(VelmoraScenePauserTest, ClosingThePopupByItsOwnMeansUnpauses) {
    const Ref<VelmoraScenePauser> pauser = LoadWithPauser();
    int unpaused = 0;
    pauser->OnUnpause.Subscribe(owner, [&] { ++unpaused; });
    Press("escape");
    // Closes from the popup's side, with no button involved. The pauser must notice, give up its
    // request and raise OnUnpause exactly once.
    pauser->OpenPopup()->Close();
    Step();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(pauser->HoldsPause());
    EXPECT_EQ(unpaused, 1);
}

TEST_F(VelmoraScenePauserTest, PressesRightAfterEnablingAreIgnored) {
    const Ref<VelmoraScenePauser> pauser = LoadWithPauser();
    // Enabling starts the safety delay anew, although LoadWithPauser has already waited it out
    // once.
    pauser->SetEnabled(false);
    pauser->SetEnabled(true);
    Press("escape");
    EXPECT_FALSE(Paused());
    Advance(VelmoraScenePauser::safetyDelay);
    Press("escape");
    EXPECT_TRUE(Paused());
}

TEST_F(VelmoraScenePauserTest, AnotherPauseRequestTurnsThePressIntoANoOp) {
    LoadWithPauser();
    PauseController::Instance()->AddPause();
    Press("escape");
    EXPECT_FALSE(Scenes::FindFirst<PausePopup>());
    // Someone else holds the pause, so the press must not be taken as a wish to unpause either;
    // that attempt would show up in the log.
    EXPECT_EQ(Logged("Triggering Unpause without pause"), 0);
    PauseController::Instance()->RemovePause();
    // The foreign request was the only one, so this also shows that the ignored press added none
    // of its own.
    EXPECT_FALSE(Paused());
}

TEST_F(VelmoraScenePauserTest, NeitherButtonOpensAMenuWhileTheScreenFadesToBlackForASceneChange) {
    const Ref<VelmoraScenePauser> pauser = LoadWithPauser();
    const Ref<FadeOutOverlay> overlay = FadeOutOverlay::Instance();
    overlay->FadeShow({}, std::nullopt, true);
    // Tab is tried at the start of the fade and escape 0.2 later, so the block has to last and not
    // just cover the first frames.
    for (const std::string_view key : {"tab", "escape"}) {
        Press(key);
        EXPECT_FALSE(pauser->HoldsPause()) << key;
        EXPECT_FALSE(Scenes::FindFirst<Common::Popup>()) << key;
        Advance(0.2);
    }
    overlay->FadeHide({}, 0.0f);
    Press("tab");
    EXPECT_TRUE(Scenes::FindFirst<LoadoutPopup>()) << "once the fade is over the button works again";
    EXPECT_TRUE(Paused());
}

TEST_F(VelmoraScenePauserTest, ADestroyedPauserGivesBackItsRequestAndClosesItsPopupEvenWhilePausingIsOff) {
    for (const bool pausingOff : {false, true}) {
        const Ref<VelmoraScenePauser> pauser = LoadWithPauser();
        if (pausingOff)
            PauseController::Instance()->AddPauseDisable();
        // The forced pause takes its request even while pausing is disabled, so both rounds have
        // something to give back.
        pauser->PauseMainForce();
        EXPECT_TRUE(pauser->HoldsPause());
        pauser->GetObject().Destroy();
        Step();
        // Lifted before the checks, so that they see the state without the disable and the next
        // round starts without it.
        if (pausingOff)
            PauseController::Instance()->RemovePauseDisable();
        EXPECT_FALSE(PauseController::Instance()->HasPauseRequest()) << pausingOff;
        EXPECT_FALSE(Paused()) << pausingOff;
        EXPECT_FALSE(Scenes::FindFirst<PausePopup>()) << pausingOff;
    }
}

TEST_F(VelmoraScenePauserTest, TheOneButtonPauserTogglesThePauseMenu) {
    LoadScene(R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}},
        {"name": "Pauser", "components": {"ScenePauser": {"pauseAction": "input/VelmoraInput#System/Pause"}}}])");
    // The test enables the map itself, because an action in a disabled map does not react to its
    // key.
    Content::Load<InputActionAsset>("input/VelmoraInput")->GetMap("System").Enable();
    Advance(Common::ScenePauser::safetyDelay);
    Press("escape");
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Scenes::FindFirst<PausePopup>());
    Press("escape");
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Scenes::FindFirst<PausePopup>());
}

TEST_F(VelmoraScenePauserTest, APopupThatCannotBeMadeLeavesNoPauseBehind) {
    LoadScene(R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}}])");
    // Only the alternate action is bound, and to the loadout button, so tab asks for
    // ProbeUnmadePopup.
    const Ref<ProbeUnmadePauser> pauser = Spawn<ProbeUnmadePauser>(R"({"name": "Pauser", "components": {
        "ProbeUnmadePauser": {"altPauseAction": "input/VelmoraInput#System/Open Loadout"}}})");
    Content::Load<InputActionAsset>("input/VelmoraInput")->GetMap("System").Enable();
    Advance(VelmoraScenePauser::safetyDelay);
    // Announced before the press that raises it. The checks after the press make sure that the
    // request is not kept when the popup fails.
    ExpectError("There is no popup template of type ProbeUnmadePopup");
    Press("tab");
    EXPECT_FALSE(pauser->HoldsPause());
    EXPECT_FALSE(Paused());
}

} // namespace Velmora
