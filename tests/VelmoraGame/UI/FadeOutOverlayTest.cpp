/*
 * Fades the overlay in and out and checks its state, its callbacks and its hold on pausing. The
 * fixture notes callbacks and TransitionOver in one list, so their order can be compared; a
 * duration of 0 finishes a fade inside the call, while others need Advance.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/TimeManipulation/PauseController.h"
#include "Common/UI/CanvasIds.h"
#include "Common/UI/GlobalCanvasManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"

namespace Velmora {

using namespace Common;
using Game::FadeOutOverlay;

class FadeOutOverlayTest : public GameTest {
protected:
    Ref<FadeOutOverlay> overlay = FadeOutOverlay::Instance();
    FlagVariable* flag = Content::Load<FlagVariable>("blackboard/fade-out-active");
    std::vector<std::string> heard;

    FadeOutOverlayTest() {
        overlay->TransitionOver.Subscribe(owner, [this] { heard.push_back("over"); });
    }
    // Takes its text by value, as the callback may run after this call has returned.
    Callback<> Note(std::string what) {
        return {owner, [this, what] { heard.push_back(what); }};
    }
};

TEST_F(FadeOutOverlayTest, AShowAndAHideGoThroughTheirStatesAndCallBackBeforeTransitionOver) {
    EXPECT_FLOAT_EQ(overlay->Image()->color.a, 0);
    overlay->FadeShow(Note("shown"));
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_TRUE(overlay->IsInTransition());
    EXPECT_TRUE(flag->IsUp());
    Advance(0.6);
    EXPECT_FALSE(overlay->IsInTransition());
    EXPECT_FLOAT_EQ(overlay->Image()->color.a, 1);

    overlay->FadeHide(Note("hidden"));
    EXPECT_FALSE(overlay->IsShown());
    // The flag covers the whole black spell: it is up from the start of the show until the hide
    // has ended.
    EXPECT_TRUE(flag->IsUp());
    Advance(0.6);
    EXPECT_FALSE(flag->IsUp());
    EXPECT_FLOAT_EQ(overlay->Image()->color.a, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "over", "hidden", "over"}));
    EXPECT_EQ(Logged("Tried to"), 0);
}

TEST_F(FadeOutOverlayTest, TheBlackScreenSortsBetweenTheGameCanvasesAndTheSystemOne) {
    const int fade = overlay->Image()->GetComponentInParent<Canvas>()->sortOrder;
    EXPECT_GT(fade, GlobalCanvasManager::Instance()->GetById(CanvasIds::Dialogue)->sortOrder);
    EXPECT_LT(fade, GlobalCanvasManager::Instance()->GetById(CanvasIds::System)->sortOrder);
}

TEST_F(FadeOutOverlayTest, AHideWithAZeroOverrideCompletesInsideTheCall) {
    overlay->FadeShow({}, 0.0f);
    Step(2);
    overlay->FadeHide(Note("hidden"), 0.0f);
    // The first entry belongs to the show, which had no callback of its own.
    EXPECT_EQ(heard, (std::vector<std::string>{"over", "hidden", "over"}));
    EXPECT_FALSE(overlay->IsInTransition());
}

TEST_F(FadeOutOverlayTest, AHideLiftsEveryPauseDisableItsShowsAdded) {
    const Ref<PauseController> pause = PauseController::Instance();
    overlay->FadeShow({}, 0.1f, true);
    overlay->FadeShow({}, 0.1f, true);
    EXPECT_EQ(Logged("Tried to show fade out overlay"), 1);
    // Two shows hold pausing off twice. The pause asked for meanwhile is kept, not lost, and takes
    // effect once the single hide has lifted both.
    pause->AddPause();
    EXPECT_FALSE(pause->IsPaused());
    Advance(0.2);
    overlay->FadeHide({}, 0.1f);
    Advance(0.2);
    EXPECT_TRUE(pause->IsPauseEnabled());
    EXPECT_TRUE(pause->IsPaused());
}

TEST_F(FadeOutOverlayTest, AMisplacedCallWarnsAndFadesAllTheSame) {
    // Nothing was shown before, so this hide comes at the wrong time; it warns once but still runs
    // its callback.
    overlay->FadeHide(Note("hidden"), 0.0f);
    EXPECT_EQ(Logged("Tried to hide fade out overlay, but it is already hidden or animating"), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"hidden", "over"}));
}

} // namespace Velmora
