/*
 * Runs a menu with a word-by-word typewriter line and a selected button through 60 steps and
 * checks that the allocation count stays where it was.
 */
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Text/Typewriter.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiInputModule.h"
#include "Support/Allocations.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using QuietUiTest = GameTest;

TEST_F(QuietUiTest, AMenuWithATypingLineAllocatesNothingFrameAfterFrame) {
    Content::Load<InputActionAsset>("input/VelmoraInput")->GetMap("UI").Enable();
    const Ref<SceneObject> menu = Spawn(R"({"name": "Menu", "components": {
        "Canvas": {},
        "UiInputModule": {"navigate": "input/VelmoraInput#UI/Navigate", "submit": "input/VelmoraInput#UI/Submit"},
        "VerticalLayoutGroup": {"childControlHeight": true}},
        "children": [
            {"name": "Line", "components": {"Text": {"text": "A long line that types itself out, word by word"},
                                            "Typewriter": {"typeOnStart": true, "speed": 2, "unit": "Word"}}},
            {"name": "Start", "components": {"UiImage": {}, "Button": {}},
             "children": [{"name": "Label", "components": {"Text": {"text": "Start"}}}]}]})");
    menu->Find("Start")->GetComponent<Button>()->Select();
    // These first steps stay outside the count, so memory taken once while the menu settles does
    // not fail the test.
    Step(5);
    const std::size_t before = Testing::AllocationCount();
    Step(60);
    EXPECT_EQ(Testing::AllocationCount(), before);
    // The line must still be typing at the end, with some of it shown. Had it finished early, part
    // of the measured steps would have covered an idle menu.
    EXPECT_TRUE(menu->Find("Line")->GetComponent<Typewriter>()->IsTyping());
    EXPECT_GT(menu->Find("Line")->GetComponent<Typewriter>()->ShownCharacters(), 0);
}

} // namespace
} // namespace Velmora
