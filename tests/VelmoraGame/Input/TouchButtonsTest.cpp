/*
 * Presses on-screen buttons through their pointer handlers and checks both results, the sprite
 * shown and the input action driven. The sprite follows the handler calls at once, while the
 * action is read after a step. A toggle whose preset type has no entry must report an error.
 */
#include "Common/Mobile/OnScreenButtonFeedbacksTrigger.h"
#include "Engine/Input/InputTest.h"
#include "Engine/Input/OnScreenControls.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/Input/VelmoraTouchButtonSpriteToggle.h"

namespace Velmora {
namespace {

using TouchButtonsTest = InputTest;

TEST_F(TouchButtonsTest, PressedButtonShowsItsPresetsPressedSpriteUntilLetGo) {
    Game().GetMap("Ingame").Enable();
    const Ref<SceneObject> controls = Spawn(R"({"template": "ui/touch-controls"})");
    Step();
    const Ref<SceneObject> dash = controls->Find("Dash");
    const Ref<UiImage> image = dash->GetComponent<UiImage>();
    const auto sprite = [](const char* name) { return Content::Load<Sprite>(std::string("sprites/ui/touch#") + name); };
    EXPECT_EQ(image->sprite, sprite("button-big"));

    // Goes to every handler on the object, so that the components for the look and for the action
    // all get the press.
    for (const Ref<PointerHandler>& handler : dash->GetComponents<PointerHandler>())
        handler->OnPointerDown({});
    EXPECT_EQ(image->sprite, sprite("button-big-pressed"));
    Step();
    EXPECT_TRUE(Game().GetAction("SimpleDash").IsPressed());

    for (const Ref<PointerHandler>& handler : dash->GetComponents<PointerHandler>())
        handler->OnPointerUp({});
    EXPECT_EQ(image->sprite, sprite("button-big"));

    // Closing the controls while held puts the released look back too.
    dash->GetComponent<Common::OnScreenButtonFeedbacksTrigger>()->OnPointerDown({});
    // No OnPointerUp is sent here: switching the parent object off must restore the sprite by
    // itself.
    controls->SetActive(false);
    EXPECT_EQ(image->sprite, sprite("button-big"));
}

TEST_F(TouchButtonsTest, ButtonWithoutItsKindOfPresetIsAMistake) {
    ExpectError("There is no preset Dpad");
    Spawn(R"({"components": {"UiImage": {}, "VelmoraTouchButtonSpriteToggle": {"presetType": "Dpad"}}})");
}

} // namespace
} // namespace Velmora
