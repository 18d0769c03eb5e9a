/*
 * Renders canvases and world text into an image and compares single pixels with colours worked out
 * from the layout. Tests add objects as JSON, under the fixture's canvas unless they name another
 * parent, then draw and look up points. Canvas points count y from the bottom while image rows
 * count from the top, and AtScreen converts between them. When a picture folder is set, the drawn
 * images are also written there, which does not change what is checked.
 */
#include "Engine/Content/Content.h"
#include "Engine/Rendering/DrawingTest.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"

#include <cstdlib>

namespace Velmora {
namespace {

/// Draws the UI for real, off-screen, and keeps the picture when VELMORA_PICTURES names a folder to look at it.
class UiPictureTest : public DrawingTest {
public:
    // Built before the test body runs, so Add can fall back on it as the parent.
    Ref<SceneObject> canvas = Spawn(R"({"name": "Canvas", "components": {"Canvas": {"sortOrder": 5}}})");

    Ref<SceneObject> Add(std::string_view json, Ref<SceneObject> parent = {}) {
        return Spawn(json, parent ? parent : canvas);
    }
    /// Also keeps a part of it three times as large, where single pixels can be judged.
    Image DrawAndKeep(const std::string& name, Rect zoom = {}) {
        // Drawn whether or not a folder is named; the variable just decides about the files.
        Image picture = Draw();
        const char* folder = std::getenv("VELMORA_PICTURES");
        if (!folder)
            return picture;
        picture.WritePng(std::string(folder) + "/" + name + ".png");
        // The default rectangle has no width, so no enlargement is written.
        if (zoom.Width() > 0) {
            constexpr int Factor = 3;
            Image large(static_cast<int>(zoom.Width()) * Factor, static_cast<int>(zoom.Height()) * Factor);
            // Whole-number division makes 3 by 3 pixels read the same source pixel: x 0, 1 and 2
            // all give column 0. The zoom is given in image rows, from the top, and has to lie
            // inside the picture, as the loop does no clipping of its own.
            for (int y = 0; y < large.height; ++y)
                for (int x = 0; x < large.width; ++x)
                    large.Set(x, y,
                              picture.At(static_cast<int>(zoom.min.x) + x / Factor,
                                         static_cast<int>(zoom.min.y) + y / Factor));
            large.WritePng(std::string(folder) + "/" + name + "-zoom.png");
        }
        return picture;
    }
    /// The picture's pixel at a point of the canvas, y up.
    static Pixel AtScreen(const Image& image, int x, int y) { return image.At(x, Graphics::LowResolution.y - 1 - y); }
};

TEST_F(UiPictureTest, APanelWithTextButtonsAndABarDrawsOverTheScene) {
    Put(SolidSprite('g', 16), Vec3(-2, -2, 0));
    const Ref<SceneObject> panel = Add(R"({"name": "Panel", "components": {
        "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [220, 120],
                          "anchoredPosition": [20, 20]},
        "UiImage": {"sprite": "sprites/stone-frame", "type": "Sliced"},
        "VerticalLayoutGroup": {"padding": {"left": 8, "right": 8, "top": 8, "bottom": 8}, "spacing": 4,
                                "childControlWidth": true, "childControlHeight": true,
                                "childForceExpandHeight": false}}})");
    Add(R"({"name": "Title", "components": {"Text": {"text": "<color=#FFD040>Velmora</color> <b>Pixel</b>"}}})", panel);
    Add(R"({"name": "Body", "components": {"Text": {
        "text": "The quick brown fox jumps over the lazy dog. 0123456789 !?%&@ éèàçüöñ ¿¡ \u00FF\u4E00"}}})",
        panel);
    Add(R"({"name": "Styles", "components": {"Text": {"text": "<i>Slanted</i> and <u>underlined</u>"}}})", panel);
    Add(R"({"name": "Big", "components": {"Text": {"text": "Twice as large", "fontSize": 20,
        "alignment": "UpperCenter"}}})",
        panel);
    Add(R"({"name": "Bar", "components": {
        "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [200, 12],
                          "anchoredPosition": [400, -40]},
        "UiImage": {"color": "#202020"}},
        "children": [{"name": "Fill", "components": {
            "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "UiImage": {"color": "#D03030", "type": "Filled", "fillAmount": 0.25}}}]})");
    Add(R"({"name": "Faded", "components": {
        "RectTransform": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [100, 40],
                          "anchoredPosition": [-20, 20]},
        "CanvasGroup": {"alpha": 0.5}, "UiImage": {"color": "#FFFFFF"}}})");

    // The panel's top edge at y 140 is image row 220, so this zoom starts just above it.
    const Image picture = DrawAndKeep("ui-panel", {{18, 218}, {245, 290}});
    EXPECT_EQ(AtScreen(picture, 395, 315), ColorOf('k')) << "the scene's background";
    // The bar's left edge is at 400 and its width 200, so a quarter ends at 450, and the checks
    // stand on either side of that. In height it runs from 308 to 320.
    EXPECT_EQ(AtScreen(picture, 449, 315), (Pixel{0xD0, 0x30, 0x30, 255})) << "the filled quarter of the bar";
    EXPECT_EQ(AtScreen(picture, 451, 315), (Pixel{0x20, 0x20, 0x20, 255})) << "the rest of it";
    // The box spans x 520 to 620 and y 20 to 60, counted from the lower right corner. The
    // tolerance of 2 leaves room for rounding, as half of 255 is 127.5.
    const Pixel faded = AtScreen(picture, 600, 30);
    EXPECT_NEAR(faded[0], 128, 2) << "half of white over black";

    // The title's first glyph, a V, has ink at its top left corner: 8 + 8 from the panel's top left.
    const int titleTop = 20 + 120 - 8 - 1;
    EXPECT_EQ(AtScreen(picture, 20 + 8, titleTop - 1), (Pixel{0xFF, 0xD0, 0x40, 255}));
}

TEST_F(UiPictureTest, ImagesTakeTheirSpriteSizeShowOverridesAndMasksClipTheirChildren) {
    Sprite& red = SolidSprite('r', 8);
    // Two rows of four pixels: a size of 4 by 2, unlike the red sprite's 8 by 8, so the native
    // size tells which of the two is in use.
    Sprite& blue = MakeSprite(MakeTexture({"bbbb", "bbbb"}));
    const Ref<SceneObject> holder = Add(R"({"name": "Holder", "components": {
        "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [20, 20],
                          "anchoredPosition": [10, 10]}, "Mask": {"showMaskGraphic": false}, "UiImage": {}}})");
    const Ref<UiImage> image =
        Add(R"({"name": "Picture", "components": {"UiImage": {}}})", holder)->GetComponent<UiImage>();
    image->sprite = &red;
    image->SetNativeSize();
    EXPECT_EQ(image->NativeSize(), Vec2(8, 8));
    image->SetOverrideSprite(&blue);
    image->SetNativeSize();
    EXPECT_EQ(image->NativeSize(), Vec2(4, 2));
    // With the override gone the red sprite counts again. The preferred width below is its 8, not
    // the 40 just given to the rectangle.
    image->SetOverrideSprite(nullptr);
    image->Transform().SetSizeDelta({40, 40});
    EXPECT_EQ(LayoutSizesOf(image->Transform(), Axis::Horizontal).preferred, 8);

    GlyphSet icons;
    icons.sprites["heart"] = &red;
    // The set is a local variable and the text system gets its address, so it has to be taken back
    // before this test ends.
    Text::SetDefaultGlyphSet(&icons);
    Add(R"({"name": "Prompt", "components": {
        "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [200, 20],
                          "anchoredPosition": [100, -100]},
        "Text": {"text": "<icon=heart> Lives"}}})");

    const Image picture = DrawAndKeep("images", {{90, 90}, {200, 140}});
    EXPECT_EQ(AtScreen(picture, 12, 12), ColorOf('r')) << "inside the mask";
    // The holder spans 10 to 30, and x 32 lies beyond it.
    EXPECT_EQ(AtScreen(picture, 32, 12), ColorOf('k')) << "the 40 wide image is cut at the mask's 20";
    // The line's box is 20 high with its top at 260. The icon is 8 by 8 from x 100, so its lowest
    // row is 251, row 250 is already empty, and x 108 is the first column past it.
    EXPECT_EQ(AtScreen(picture, 100, 251), ColorOf('r')) << "the icon stands for one character, at its own size";
    EXPECT_EQ(AtScreen(picture, 100, 250), ColorOf('k')) << "centred on the line";
    EXPECT_EQ(AtScreen(picture, 108, 255), ColorOf('k'));
    // EXPECT checks carry on after a failure, so a wrong pixel above does not keep this line from
    // running.
    Text::SetDefaultGlyphSet(nullptr);

    const Ref<UiImage> mask = holder->GetComponent<UiImage>();
    mask->type = UiImage::Type::Filled;
    // A quarter of the mask's 20 is 5, so it now shows x 10 to 15: 14 is inside and 16 is cut.
    mask->SetFillAmount(0.25f);
    const Image revealed = Draw();
    EXPECT_EQ(AtScreen(revealed, 14, 12), ColorOf('r')) << "a filled mask shows what its fill covers";
    EXPECT_EQ(AtScreen(revealed, 16, 12), ColorOf('k'));
}

TEST_F(UiPictureTest, TheGamepadGlyphsShowInline) {
    Text::SetDefaultGlyphSet(Content::Load<GlyphSet>("ui/glyphs/gamepad"));
    Add(R"({"name": "Prompts", "components": {
        "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 40],
                          "anchoredPosition": [10, -10]},
        "Text": {"text": "<icon=buttonSouth> Jump  <icon=buttonEast> Back  <icon=dpad> Move  <icon=start> Menu\n<icon=leftShoulder><icon=rightShoulder> Tabs  <icon=leftTrigger><icon=rightTrigger> Items  <icon=leftStick> Walk"}}})");
    const Image picture = DrawAndKeep("prompts", {{5, 5}, {250, 35}});
    // The south button of the first icon is lit: its three rows from the sixth down, columns 3 to 5.
    EXPECT_EQ(AtScreen(picture, 10 + 4, 360 - 10 - 1 - 7), (Pixel{255, 214, 96, 255}));
    // Cleared so that text made later does not pick up the gamepad icons.
    Text::SetDefaultGlyphSet(nullptr);
}

TEST_F(UiPictureTest, TextStandsInTheWorldAtSixteenPixelsAUnit) {
    // Spawned without the canvas as parent, so the sign stands in the scene. The pivot at its top
    // left corner puts that corner on the world's origin.
    Spawn(R"({"name": "Sign", "position": [0, 0], "components": {
        "RectTransform": {"sizeDelta": [60, 10], "pivot": [0, 1]},
        "Text": {"text": "I", "color": "#40C0FF"}, "TextRenderer": {}}})");
    const Image picture = DrawAndKeep("world-text");
    // The camera's centre is the picture's (320, 180); the I's top bar starts one row below the top.
    EXPECT_EQ(AtScreen(picture, 320, 178), (Pixel{0x40, 0xC0, 0xFF, 255}));
    EXPECT_EQ(AtScreen(picture, 320, 182), ColorOf('k'));
}

} // namespace
} // namespace Velmora
