/*
 * Checks HUD pieces that adjust to the screen, to time or to what the player targets: box widths,
 * letterbox strips, named image colours, interaction prompts and popups. Elements are spawned from
 * small JSON objects, driven by direct calls or window sizes, and read back after a known number
 * of frames or seconds. The tests on plain elements need only a scene, while those on checkpoints
 * and popups run inside a started item session.
 */
#include "Support/GameTest.h"
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"

#include "Common/ObjectInspection/ObjectInspector.h"
#include "Common/UI/Tabs/TabPanel.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Window.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "VelmoraGame/Traversal/Checkpoint.h"
#include "VelmoraGame/UI/CheckpointPopup.h"
#include "VelmoraGame/UI/GenericInfoPopup.h"
#include "VelmoraGame/UI/Prompts/AspectRatioWidth.h"
#include "VelmoraGame/UI/Prompts/DynamicColor.h"
#include "VelmoraGame/UI/Prompts/InspectionPrompt.h"
#include "VelmoraGame/UI/Prompts/Letterbox.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora {
namespace {

using namespace Game;

using HudPromptsTest = GameTest;

/// An element whose width the setter chooses, on a canvas, with or without the main camera.
Ref<CorrectRectTransformSetterDependantOnAspectRatio> SpawnWidthSetter(GameTest& test, bool dialogue, bool camera) {
    // Optional, so that a test can show that the setter leaves the width alone when there is no
    // main camera.
    if (camera)
        test.Spawn(R"({"name": "Main Camera", "tag": "MainCamera", "components": {"Camera": {}}})");
    // The starting width of 100 is none of the widths the setter picks, so a box that still has it
    // was not touched.
    return test.Spawn<CorrectRectTransformSetterDependantOnAspectRatio>(
        R"({"name": "Box", "components": {"RectTransform": {"sizeDelta": [100, 40]},
            "CorrectRectTransformSetterDependantOnAspectRatio": {"rectTransform": ".:RectTransform",
                "isForDialogueBoxes": )" +
        std::string(dialogue ? "true" : "false") + "}}}");
}

TEST_F(HudPromptsTest, OnlyASixteenByTenScreenGetsTheNarrowWidth) {
    struct Case {
        Vec2Int screen;
        float width;
        float dialogueWidth;
    };
    // 1280 / 800 is 1.6, exactly sixteen by ten, and gets 576 or 570. The others are about 1.78,
    // 1.33 and 2.37, so both squarer and wider screens must get the ordinary 640 or 590.
    const std::vector<Case> cases{
        {{1280, 800}, 576, 570}, {{1920, 1080}, 640, 590}, {{1024, 768}, 640, 590}, {{2560, 1080}, 640, 590}};
    for (const Case& screen : cases)
        for (bool dialogue : {false, true}) {
            // The size is set before the spawn, so the setter meets the shape under test from its
            // first frame.
            Display::SetWindowlessSize(screen.screen);
            const Ref<CorrectRectTransformSetterDependantOnAspectRatio> setter =
                SpawnWidthSetter(*this, dialogue, true);
            Step(2);
            EXPECT_EQ(setter->rectTransform->sizeDelta.x, dialogue ? screen.dialogueWidth : screen.width)
                << screen.screen.x << " x " << screen.screen.y << (dialogue ? " for a dialogue box" : "");
            // Clears the camera and the box, so that the next round does not start with a second
            // main camera.
            LoadScene();
        }
}

TEST_F(HudPromptsTest, TheWidthFollowsAResizedWindowAndNeedsTheMainCamera) {
    Display::SetWindowlessSize({1920, 1080});
    const Ref<CorrectRectTransformSetterDependantOnAspectRatio> setter = SpawnWidthSetter(*this, false, true);
    Step(2);
    ASSERT_EQ(setter->rectTransform->sizeDelta.x, 640);
    // 1920 / 1200 is 1.6 again: only the height changes, and the width must still drop from 640 to
    // 576.
    Display::SetWindowlessSize({1920, 1200});
    Step(2);
    EXPECT_EQ(setter->rectTransform->sizeDelta.x, 576) << "within two frames";

    LoadScene();
    // The load above removed the earlier camera and none is spawned here. The window is still
    // sixteen by ten and is then resized to 1920 x 1080; either shape would change the 100 if the
    // setter acted.
    const Ref<CorrectRectTransformSetterDependantOnAspectRatio> alone = SpawnWidthSetter(*this, false, false);
    Step(3);
    Display::SetWindowlessSize({1920, 1080});
    Step(3);
    EXPECT_EQ(alone->rectTransform->sizeDelta.x, 100) << "without a camera tagged MainCamera";
    // Also takes the setter through its destruction without it ever having had a camera.
    alone->GetObject().Destroy();
    Step(2);
}

TEST_F(HudPromptsTest, TheLetterboxSlidesInOnceAndOutFromWhereItIsHidingOnlyAtTheEnd) {
    const Ref<Letterbox> letterbox = Spawn<Letterbox>(R"({"name": "Letterbox", "components": {"RectTransform": {},
        "Letterbox": {"up": "Up:UiImage", "down": "Down:UiImage"}},
        "children": [
            {"name": "Up", "components": {"RectTransform": {"sizeDelta": [640, 30], "anchoredPosition": [0, 165]}, "UiImage": {}}},
            {"name": "Down", "components": {"RectTransform": {"sizeDelta": [640, 30], "anchoredPosition": [0, -165]}, "UiImage": {}}}
        ]})");
    const Ref<RectTransform> up = letterbox->up->GetComponent<RectTransform>();
    const Ref<RectTransform> down = letterbox->down->GetComponent<RectTransform>();
    // The JSON holds the strips' places when shown, 165 up and down. Spawning moves them outward
    // by their height of 30, to 195 and -195.
    EXPECT_EQ(up->anchoredPosition, Vec2(0, 195)) << "hidden one strip's height beyond";
    EXPECT_EQ(down->anchoredPosition, Vec2(0, -195));

    letterbox->Show();
    Advance(0.1);
    // Called in the middle of the slide. The strips must be in place 0.3 s after the first call,
    // though a slide begun anew here would have had only 0.2 s.
    letterbox->Show();
    Advance(0.2);
    EXPECT_EQ(up->anchoredPosition, Vec2(0, 165)) << "a second Show does not start over";
    EXPECT_EQ(down->anchoredPosition, Vec2(0, -165));

    letterbox->Hide();
    // Caught on the way out: a strip lies strictly between 165 and 195 and is still active.
    // Deactivating it at the start of Hide would make it vanish instead of slide.
    Advance(0.1);
    EXPECT_TRUE(letterbox->up->GetObject().IsActive()) << "the strips go only at the end";
    EXPECT_GT(up->anchoredPosition.y, 165);
    EXPECT_LT(up->anchoredPosition.y, 195);
    Advance(0.2);
    EXPECT_FALSE(letterbox->up->GetObject().IsActive());
    EXPECT_FALSE(letterbox->down->GetObject().IsActive());
    EXPECT_EQ(up->anchoredPosition, Vec2(0, 195));
}

TEST_F(HudPromptsTest, ImagesTakeTheirColourByNameFromTheSetAbove) {
    // Names map to colour fields by position: "glow" is at index 1 in ids, so it takes c1, which
    // is pure green here.
    const Ref<DynamicColorContext> set = Spawn<DynamicColorContext>(R"({"name": "Set", "components": {
        "RectTransform": {}, "DynamicColorContext": {"ids": ["rim", "glow"], "c1": "#00FF00"}},
        "children": [
            {"name": "Glow", "components": {"RectTransform": {}, "UiImage": {"color": "#808080"}, "DynamicColorImage": {"colorId": "glow"}}},
            {"name": "Plain", "components": {"RectTransform": {}, "UiImage": {"color": "#808080"}, "DynamicColorImage": {}}},
            {"name": "Stranger", "components": {"RectTransform": {}, "UiImage": {"color": "#808080"}, "DynamicColorImage": {"colorId": "fog"}}}
        ]})");
    Step();
    const auto colorOf = [&](const char* name) { return set->GetObject().Find(name)->GetComponent<UiImage>()->color; };
    EXPECT_EQ(colorOf("Glow"), Color(0, 1, 0, 1));
    // Plain has no colorId and so keeps its JSON colour. Comparing Stranger with it avoids writing
    // out the float value of #808080.
    const Color grey = colorOf("Plain");
    EXPECT_EQ(colorOf("Stranger"), grey) << "a name the set lacks leaves the image as it is";
    // The field is written directly with no call to announce it, so the images have to pick up the
    // change by themselves.
    set->c1 = Color(0, 0, 1, 1);
    Step();
    EXPECT_EQ(colorOf("Glow"), Color(0, 0, 1, 1)) << "the next frame";
}

// The session starts in the constructor, so it is already running when a test body spawns its
// first object.
struct SessionPromptsTest : ItemSessionTest {
    SessionPromptsTest() { StartSession(); }
};

TEST_F(SessionPromptsTest, ThePromptHidesDuringAnInspectionAndComesBackOnlyWhileTargeted) {
    const Ref<CheckpointMenuInteraction> menu = Spawn<CheckpointMenuInteraction>(R"({"name": "Lantern",
        "components": {"CheckpointMenuInteraction": {}},
        "children": [{"name": "Prompt", "components": {"InspectionPrompt": {}}}]})");
    const Ref<Common::ObjectInspector> inspector = Make<Common::ObjectInspector>();
    const Ref<SceneObject> prompt = menu->GetObject().Find("Prompt");
    Step();
    EXPECT_FALSE(prompt->IsActive());
    // Targeting is reported by hand with a bare inspector, so no player has to walk up to the
    // lantern.
    menu->OnTargetedBy(*inspector);
    EXPECT_TRUE(prompt->IsActive());

    // The order of the rounds matters. The first keeps the target, so the prompt returns and is
    // ready for the second, in which the target is lost while the popup is open and the prompt
    // must stay hidden.
    for (bool stillTargeted : {true, false}) {
        menu->Inspect({});
        Step();
        EXPECT_FALSE(prompt->IsActive()) << "during the inspection";
        if (!stillTargeted)
            menu->OnNotTargetedBy(*inspector);
        // The inspection lasts as long as the popup it opened, so closing that popup is what ends
        // it. It is looked up in each round because each inspection opens its own.
        Scenes::FindFirst<CheckpointPopup>()->Close();
        Step();
        EXPECT_EQ(prompt->IsActive(), stillTargeted);
    }
}

TEST_F(SessionPromptsTest, AMarkerRestsAsideUntilItsObjectIsTargeted) {
    const Ref<CheckpointMenuInteraction> menu = Spawn<CheckpointMenuInteraction>(R"({"name": "Lantern",
        "position": [4, 0], "components": {"CheckpointMenuInteraction": {}},
        "children": [{"name": "Aside", "position": [0, -1]},
                     {"name": "Marker", "position": [0, 2], "components": {"MoveWhenNotTargeted": {"positionWhenNotTargeted": "../Aside"}}}]})");
    const Ref<Common::ObjectInspector> inspector = Make<Common::ObjectInspector>();
    const Ref<SceneObject> marker = menu->GetObject().Find("Marker");
    Step();
    // Aside sits at (0, -1) under a lantern at (4, 0), which makes (4, -1) in the world. No time
    // has to pass, unlike the later moves.
    EXPECT_EQ(marker->Position(), Vec3(4, -1, 0)) << "put aside at once";
    menu->OnTargetedBy(*inspector);
    Advance(0.25);
    // Compared in local space, where the marker's own place is the (0, 2) from its JSON.
    EXPECT_EQ(marker->LocalPosition(), Vec3(0, 2, 0)) << "back in its place over 0.2 s";
    menu->OnNotTargetedBy(*inspector);
    Advance(0.25);
    EXPECT_EQ(marker->Position(), Vec3(4, -1, 0));
}

TEST_F(SessionPromptsTest, TheCheckpointMenuShowsItselfAFrameLaterThanOtherPopups) {
    // The menu is spawned first and yet shows last, so its extra frame cannot come from the order
    // of spawning.
    const Ref<CheckpointPopup> menu = Common::Popup::Spawn<CheckpointPopup>();
    const Ref<GenericInfoPopup> info = Common::Popup::Spawn<GenericInfoPopup>();
    info->Setup("Old Grove", "Trees older than the road.");
    // Both popups already exist at this point, so being shown is judged by full opacity and not by
    // existence.
    const auto shown = [](const Common::Popup& popup) { return popup.GetComponent<CanvasGroup>()->alpha == 1; };
    Step();
    EXPECT_TRUE(shown(*info));
    EXPECT_FALSE(shown(*menu));
    Step();
    EXPECT_TRUE(shown(*menu));
    EXPECT_EQ(info->content->GetText(), "Trees older than the road.");
    ASSERT_TRUE(menu->tabPanel);
    EXPECT_EQ(menu->tabPanel->Tabs().size(), 4u) << "no arena page without an idol";
}

} // namespace
} // namespace Velmora
