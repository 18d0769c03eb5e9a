/*
 * Raises errors through HvxDebugging and follows them into the log and into a
 * GenericConfirmationPopup in the current scene. The tests look the popup up by type right after
 * the call, without a step in between, so it has to exist by the time ShowErrorPopup returns.
 */
#include "Support/GameTest.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Text/Text.h"

namespace Velmora {

using namespace Common;

using ErrorPopupTest = GameTest;

TEST_F(ErrorPopupTest, AnErrorIsLoggedAndShownUnderTheTitleError) {
    ExpectError("The save is cut short");
    HvxDebugging::ShowErrorPopup(InvalidOperationError("The save is cut short"));
    const Ref<GenericConfirmationPopup> popup = Scenes::FindFirst<GenericConfirmationPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->title->GetText(), "Error");
    EXPECT_EQ(popup->content->GetText(), "The save is cut short\nInvalidOperationError");
}

TEST_F(ErrorPopupTest, AnyAnswerRunsTheCallbackOnceAndMayReturnToTheTitle) {
    AddFile("scenes/error-elsewhere.json", R"({"objects": []})");
    ExpectError("Broken");
    for (const bool confirm : {true, false}) {
        for (const bool goToTitle : {false, true}) {
            // Names().front() is the title scene, so each of the four rounds starts from another
            // scene; otherwise a return to the title could not be told from staying put.
            Scenes::Load("error-elsewhere");
            Step();
            int calls = 0;
            HvxDebugging::ShowErrorPopup("Broken", {owner, [&] { ++calls; }}, goToTitle);
            const Ref<GenericConfirmationPopup> popup = Scenes::FindFirst<GenericConfirmationPopup>();
            if (confirm)
                popup->Confirm();
            else
                popup->Close();
            Step(3);
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(Scenes::CurrentName() == Scenes::Names().front(), goToTitle) << confirm << goToTitle;
        }
    }
}

} // namespace Velmora
