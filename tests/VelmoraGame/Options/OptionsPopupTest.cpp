/*
 * Drives the options screen through the real title scene, as a player would reach it: confirm the
 * first popup, choose a mode, then press the Options button. The waits between the steps let each
 * popup or scene appear before the next lookup. One test follows a changed toggle into
 * OptionsManager; the other raises LocaleChanged with the screen closed and then open, and
 * compares which prompt elements survive.
 */
#include "Support/GameTest.h"

#include "Engine/Input/InputTest.h"

#include "Common/UI/GenericConfirmationPopup.h"
#include "Common/UI/Spinners/SpinnerElements.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/Input/InputInstructionElement.h"
#include "VelmoraGame/MainMenu/GameModeSelectPopup.h"
#include "VelmoraGame/Options/OptionsManager.h"
#include "VelmoraGame/Options/OptionsPopup.h"

namespace Velmora {

using namespace Game;

namespace {

using OptionsPopupTest = GameTest;

// Gives an empty Ref both for none and for several, so a check on the result also catches a popup
// opened twice.
template <class T>
Ref<T> OnlyOne() {
    const auto found = Scenes::FindAll<T>();
    return found.size() == 1 ? found[0] : Ref<T>();
}

TEST_F(OptionsPopupTest, TheTitleOpensTheOptionsWhoseChangesAreStoredOnClosing) {
    Scenes::Load("title");
    Advance(3);
    OnlyOne<Common::GenericConfirmationPopup>()->Confirm();
    Advance(0.5);
    OnlyOne<GameModeSelectPopup>()->ChooseRoguelike();
    Advance(1.5);

    Scenes::Find("Menu/Main/Options")->GetComponent<Button>()->onClick.Invoke();
    Advance(0.3);
    const Ref<OptionsPopup> popup = OnlyOne<OptionsPopup>();
    ASSERT_TRUE(popup);
    std::vector<std::string> labels;
    for (const Ref<Text>& text : popup->GetObject().GetComponentsInChildren<Text>())
        labels.push_back(text->GetText());
    EXPECT_NE(std::ranges::find(labels, "Performance Mode"), labels.end());
    EXPECT_NE(std::ranges::find(labels, "100%"), labels.end()) << "volumes show in percent";

    const auto toggles = popup->GetObject().GetComponentsInChildren<Common::ToggleSpinnerElement>();
    ASSERT_EQ(toggles.size(), 4u) << "full screen, performance mode, analytics, rumble";
    const auto spinners = popup->GetObject().GetComponentsInChildren<Common::GenericSpinnerElement>();
    EXPECT_TRUE(std::ranges::any_of(spinners, [](const auto& spinner) { return spinner->Selected(); }))
        << "the screen takes the focus, so keys and pads work at once";
    // Index 1 is performance mode in the order listed above. It is off by default, so one Next
    // turns it on.
    toggles[1]->Next();
    popup->Close();
    Step();
    // Asks the manager and not the toggle, which shows that closing the popup passed the value on.
    EXPECT_EQ(OptionsManager::Instance()->GetBoolOption("performance_mode"), true);
}

/// Keys in hand, so that the prompts show.
struct OptionsLocaleTest : InputTest {};

TEST_F(OptionsLocaleTest, AChangeOfLanguageWhileTheOptionsAreOpenBuildsThePromptsAgain) {
    Tap("z");
    Scenes::Load("title");
    Advance(3);
    OnlyOne<Common::GenericConfirmationPopup>()->Confirm();
    Advance(0.5);
    OnlyOne<GameModeSelectPopup>()->ChooseRoguelike();
    Advance(1.5);
    const auto promptsNow = [] { return Scenes::FindAll<InputInstructionElement>(); };
    // Keeps references to the present elements; a later call of promptsNow searches the scene
    // afresh.
    const std::vector<Ref<InputInstructionElement>> before = promptsNow();
    ASSERT_FALSE(before.empty());

    Localization::LocaleChanged().Invoke();
    Step();
    EXPECT_TRUE(before.front()) << "nothing listens while the options are closed";

    Scenes::Find("Menu/Main/Options")->GetComponent<Velmora::Button>()->onClick.Invoke();
    Advance(0.3);
    ASSERT_TRUE(OnlyOne<OptionsPopup>());
    Localization::LocaleChanged().Invoke();
    Step();
    // A Ref tests false once its object is destroyed, so the old element must be gone while the
    // search below finds new ones.
    EXPECT_FALSE(before.front()) << "the prompt panels were built again";
    EXPECT_FALSE(promptsNow().empty());
}

} // namespace
} // namespace Velmora
