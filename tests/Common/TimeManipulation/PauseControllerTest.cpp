/*
 * Checks how counted pause requests and counted pause blocks combine into one paused state, and
 * how time, objects and canvases follow it. Components and tests raise and lower the counts on the
 * session's controller, which freezes time and tells its listeners within the same call. Resetting
 * the session replaces that controller, so a test has to fetch the instance again afterwards.
 */
#include "Support/GameTest.h"

#include "Common/TimeManipulation/PauseController.h"
#include "Common/TimeManipulation/TimeManipulationController.h"
#include "Common/UI/GlobalCanvasManager.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"

namespace Velmora {

using namespace Common;

using PauseControllerTest = GameTest;

TEST_F(PauseControllerTest, PausesOnlyWhileARequestAndNoDisableIsCounted) {
    enum Op { Add, Remove, Disable, Enable };
    struct Case {
        std::vector<Op> steps;
        bool paused;
    };
    // Traced as requests and disables: two adds and one remove leave 1 and 0, so the game is
    // paused. Two disables, an add and one enable leave 1 and 1, so it is not. A request made
    // while disabled is remembered and takes effect once the disables are gone.
    for (const Case& test : std::vector<Case>{
             {{Add, Add, Remove}, true},
             {{Add, Remove}, false},
             {{Disable, Add}, false},
             {{Disable, Add, Enable}, true},
             {{Add, Disable}, false},
             {{Add, Disable, Remove, Enable}, false},
             {{Disable, Disable, Add, Enable}, false},
             // Unclamped: a stray remove swallows the next add.
             {{Remove, Add}, false},
         }) {
        // Gives each case a new controller with both counts at zero. Otherwise the leftovers of
        // one case would shift the next.
        Basics::MonoSingletonBase::ResetsSession();
        const Ref<PauseController> pause = PauseController::Instance();
        for (const Op step : test.steps) {
            switch (step) {
            case Add:
                pause->AddPause();
                break;
            case Remove:
                pause->RemovePause();
                break;
            case Disable:
                pause->AddPauseDisable();
                break;
            case Enable:
                pause->RemovePauseDisable();
                break;
            }
        }
        EXPECT_EQ(pause->IsPaused(), test.paused) << testing::PrintToString(test.steps);
        // The freeze has to follow the paused state at once, before the next frame.
        EXPECT_EQ(TimeManipulationController::Instance()->IsFrozen(), test.paused);
        Step();
    }
}

TEST_F(PauseControllerTest, ShowWhilePausedHidesUntilThePauseAndTellsBothWays) {
    const auto shown = Spawn<ShowWhilePaused>(R"({"components": {"ShowWhilePaused": {}}})");
    std::vector<std::string> heard;
    shown->OnPause.Subscribe(owner, [&] { heard.push_back("pause"); });
    shown->OnUnpause.Subscribe(owner, [&] { heard.push_back("unpause"); });
    // The first frame finds the game running, so the object hides and reports an unpause. That is
    // the extra first entry in heard, and the listeners have to be subscribed before this step to
    // catch it.
    Step();
    EXPECT_FALSE(shown->GetObject().IsActive());

    PauseController::Instance()->AddPause();
    // No Step in between: the object reacts within the call to AddPause, although it is inactive
    // at that moment.
    EXPECT_TRUE(shown->GetObject().IsActive());
    PauseController::Instance()->RemovePause();
    EXPECT_FALSE(shown->GetObject().IsActive());
    EXPECT_EQ(heard, (std::vector<std::string>{"unpause", "pause", "unpause"}));
}

TEST_F(PauseControllerTest, TheDialogueCanvasHidesWhileTheGameIsPausedAndTheOthersStay) {
    const Ref<Canvas> dialogue = GlobalCanvasManager::Instance()->GetById("dialogue");
    const Ref<Canvas> general = GlobalCanvasManager::Instance()->DefaultCanvas();
    Step();
    const Ref<CanvasGroup> group = dialogue->GetComponent<CanvasGroup>();
    ASSERT_TRUE(group) << "the dialogue's canvas is made from its own template";
    // The general canvas has no group to fade, which is how it stays visible during a pause.
    EXPECT_FALSE(general->GetComponent<CanvasGroup>());
    EXPECT_FLOAT_EQ(group->alpha, 1);

    PauseController::Instance()->AddPause();
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // Hiding takes away input as well as opacity, so an invisible dialogue cannot be operated.
    // Both come back on unpausing.
    EXPECT_FALSE(group->interactable);
    PauseController::Instance()->RemovePause();
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);
}

TEST_F(PauseControllerTest, ARequestWhileEnabledIsTakenBackOnlyFromItsOwnSession) {
    const auto pauser = Spawn<PauseGameWhileEnabled>(R"({"components": {"PauseGameWhileEnabled": {}}})");
    EXPECT_TRUE(PauseController::Instance()->IsPaused());

    // The component still holds its request when the session ends, and is disabled only
    // afterwards.
    Basics::MonoSingletonBase::ResetsSession();
    pauser->SetEnabled(false);
    const Ref<PauseController> fresh = PauseController::Instance();
    Step();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // If the late disable had been charged to the new controller, its count would be -1 and this
    // request would only bring it to 0, leaving the game running.
    fresh->AddPause();
    EXPECT_TRUE(fresh->IsPaused());
    EXPECT_TRUE(TimeManipulationController::Instance()->IsFrozen());
}

} // namespace Velmora
