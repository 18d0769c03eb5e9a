/*
 * Draws the dialogue interface over a small scene and checks where it lands, partly by its
 * rectangles and partly by counting pixels that differ from the background. Each test drives the
 * manager, steps until the animations have settled and only then draws. The pictures can also be
 * written to disk for a look by eye.
 */
#include "Common/Dialogue/DialogueBox.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/UI/UIFollowers.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawingTest.h"
#include "Engine/Text/Typewriter.h"
#include "Engine/UI/RectTransform.h"

#include <cstdlib>

namespace Velmora::Common {
namespace {

// The line is long enough to wrap onto several rows, and the last option has a condition that is
// false.
constexpr const char* Script = R"(
=== Pictured
Maren: A cup of ember tea keeps the cold out, and the mist lies thick today. Will you take one?
-> Yes, please.
-> Not today.
-> Only if it is free (if false)
)";

/// The box, the options and the two bubbles as the player sees them, over Maren and Kirsa on grass.
class DialoguePictureTest : public DrawingTest {
public:
    // Each character has a Mouth child for the box or bubble to point at. Post has no dialogue
    // component, which shows that an inspect bubble can float over a plain object.
    DialoguePictureTest() {
        AddFile("dialogue/test.dlg", Script);
        AddFile("dialogue/project.json", R"({"type": "DialogueProject", "scripts": ["dialogue/test.dlg"]})");
        LoadScene(R"([{"name": "Main Camera", "tag": "MainCamera", "components": {"Camera": {"background": "#5A7A4A"}}},
            {"name": "Maren", "template": "templates/villager", "position": [-3, -1]},
            {"name": "Kirsa", "position": [2, -1], "components": {"DialogueCharacter": {"id": "Kirsa", "mouth": "Mouth"}},
             "children": [{"name": "Sprite", "components": {"SpriteRenderer": {"sprite": "sprites/player#idle-0"}}},
                          {"name": "Mouth", "position": [0, 2.1]}]},
            {"name": "Post", "position": [10, 3], "components": {"SpriteRenderer": {"sprite": "sprites/lantern"}}}])");
        Step();
    }
    void Save(const Image& picture, const std::string& name) const {
        // Without this environment variable nothing is written, and the tests check the same
        // things either way.
        if (const char* folder = std::getenv("VELMORA_PICTURES"))
            picture.WritePng(std::string(folder) + "/" + name + ".png");
    }
    /// How many pixels of the picture's rectangle are not the background.
    static int Drawn(const Image& picture, Rect area, Pixel background) {
        // The area must lie inside the picture, as it is not clamped. Its far edges are left out,
        // so a 140 by 36 area counts at most 5040 pixels.
        int count = 0;
        for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y)
            for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x)
                count += picture.At(x, y) != background;
        return count;
    }
};

TEST_F(DialoguePictureTest, TheBoxOpensOverTheSpeakerAndTheOptionsOverThePlayer) {
    const Ref<DialogueManager> manager = DialogueManager::Instance();
    manager->StartChat("Pictured");
    // Enough frames for the whole line to type out with no input; the state is asserted next
    // because the measurements need the full text.
    Step(300);
    DialogueBox& box = *manager->Box();
    ASSERT_EQ(box.CurrentState(), DialogueBox::State::Typed);
    const Image typed = Draw();
    Save(typed, "dialogue-box");
    const Rect boxRect = box.innerBoxRect->WorldRect();
    EXPECT_GE(boxRect.Size().x, box.minTextWidth);
    EXPECT_LE(boxRect.Size().x, box.maxTextWidth + 1);
    EXPECT_GT(boxRect.Size().y, 24) << "the long line wraps onto more rows";
    const Vec2 mouth = Camera::Main()->WorldToScreenPoint(Scenes::Find("Maren/Mouth")->Position());
    // The follower's offset holds the pin's height, so that the pin's tip touches the mouth.
    EXPECT_NEAR(boxRect.min.y, mouth.y + box.follow->offset.y, 2) << "the box stands on its pin";
    // The pin hangs below the box by its own height. When the offset equals that height the two
    // cancel out, leaving the tip at the mouth.
    EXPECT_NEAR(box.pin->WorldRect().min.y, mouth.y + box.follow->offset.y - box.pin->sizeDelta.y, 2);

    // The line is already typed, so this request goes on to the options rather than completing the
    // text.
    box.UserRequestedViewAdvancement();
    Step(60);
    const Image options = Draw();
    Save(options, "dialogue-options");
    // Under Kirsa's feet, clear of the box.
    EXPECT_GT(Drawn(options, Rect::FromSize({280, 205}, {140, 36}), At(options, {19, 11})), 500);
}

TEST_F(DialoguePictureTest, InspectAndFlavourBubblesFloatOverWhatTheyAreAbout) {
    const Ref<DialogueManager> manager = DialogueManager::Instance();
    manager->ShowInspect(Scenes::Find("Post"), "An old lantern, cold for years.", true, true);
    manager->ShowFlavour(Scenes::Find("Kirsa/Mouth"), "Smells of rain.", 5, false);
    Step(90);
    const Image picture = Draw();
    Save(picture, "dialogue-bubbles");
    // This point must stay bare grass, since it is the colour every counted pixel is compared
    // with.
    const Pixel background = At(picture, {19, 11});
    EXPECT_GT(Drawn(picture, Rect::FromSize({400, 95}, {160, 20}), background), 1000) << "over the post";
    EXPECT_GT(Drawn(picture, Rect::FromSize({280, 120}, {140, 20}), background), 1000) << "over Kirsa";
}

} // namespace
} // namespace Velmora::Common
