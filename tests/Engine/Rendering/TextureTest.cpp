/*
 * Follows a texture's pixels from encoded bytes to decoded image, release and renewed decoding.
 * The size is known from loading alone, while the covered rectangle and opacity wait for a first
 * decoding and then outlive the pixels. Damaged pictures are covered too: they are named by the
 * content check and drawn clear, with a single logged error.
 */
#include "Engine/Rendering/Texture.h"
#include "Engine/Content/Content.h"
#include "Engine/Content/Contexts.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;

using TextureTest = GameTest;

std::string PngOf(int width, int height, Image::Pixel pixel) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Set(x, y, pixel);
    return image.ToPng();
}

TEST_F(TextureTest, AFilesPicturesSizeIsKnownAtOnceAndItsPixelsDecodeWhenAskedForAndAgainOnceLetGo) {
    constexpr Image::Pixel Teal{0, 128, 128, 255};
    AddFile("sprites/teal.png", PngOf(3, 2, Teal));
    const Texture* texture = Content::Load<Texture>("sprites/teal.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    // The second pass starts after the first has let the pixels go, so it passes only if the
    // file's picture is decoded again.
    for (const char* when : {"first asked", "asked after being let go"}) {
        SCOPED_TRACE(when);
        // Asked for anew in each pass, because a reference from before ReleasePixels must not be
        // used after it.
        const Image& pixels = texture->Pixels();
        ASSERT_EQ(pixels.width, 3);
        ASSERT_EQ(pixels.height, 2);
        EXPECT_EQ(pixels.At(2, 1), Teal);
        texture->ReleasePixels();
    }
    const Texture made(Image(1, 1));
    made.ReleasePixels();
    EXPECT_EQ(made.Pixels().bytes.size(), 4u) << "a picture made in memory has nothing to decode again";
}

TEST_F(TextureTest, TheCoveredRectIsKnownFromTheFirstDecodingKeptWhenLetGoAndForgottenWithNewBytes) {
    Image image(5, 4);
    // An alpha of 1 out of 255 is already enough to count as covered.
    image.Set(1, 1, {255, 0, 0, 1});
    image.Set(3, 2, {0, 0, 0, 255});
    AddFile("sprites/spots.png", image.ToPng());
    const Texture* texture = Content::Load<Texture>("sprites/spots.png");
    EXPECT_FALSE(texture->CoveredRect()) << "unknown before the pixels are decoded";
    texture->Pixels();
    texture->ReleasePixels();
    // The upper corner is exclusive: the covered pixels (1, 1) and (3, 2) give a rectangle ending
    // at (4, 3).
    const Rect spots{{1, 1}, {4, 3}};
    EXPECT_EQ(texture->CoveredRect(), spots) << "kept once let go";
    EXPECT_FALSE(texture->Opaque());

    // One texture reads two files' bytes in turn, opaque and then clear, so that any result left
    // from the first would show.
    Texture reread;
    LoadContext context("sprites/again.png");
    reread.ReadFile(PngOf(2, 2, {9, 9, 9, 255}), context);
    reread.Pixels();
    EXPECT_TRUE(reread.Opaque());
    reread.ReadFile(PngOf(2, 2, {0, 0, 0, 0}), context);
    EXPECT_FALSE(reread.CoveredRect()) << "new bytes forget the old pixels' rectangle";
    EXPECT_FALSE(reread.Opaque()) << "and that they were opaque";
    reread.Pixels();
    EXPECT_EQ(reread.CoveredRect(), Rect{}) << "a wholly clear picture covers nothing";
    EXPECT_EQ(Texture(image).CoveredRect(), spots) << "a picture made in memory knows it at once";
}

TEST_F(TextureTest, TheCoveredRectWithinAFrameKeepsToItsPixelsAcrossTheRowsWords) {
    // Wider than two words of a row's bits.
    Image image(130, 3);
    // 63 and 64 lie on either side of a 64-bit word boundary, and 129 is the last column, in the
    // third word.
    for (const Vec2Int& at : {Vec2Int(1, 1), Vec2Int(63, 0), Vec2Int(64, 2), Vec2Int(129, 1)})
        image.Set(at.x, at.y, {255, 255, 255, 255});
    AddFile("sprites/sheet.png", image.ToPng());
    const Texture* texture = Content::Load<Texture>("sprites/sheet.png");
    EXPECT_FALSE(texture->CoveredRect(Rect{{0, 0}, {4, 3}})) << "unknown before the pixels are decoded";
    texture->Pixels();
    texture->ReleasePixels();
    // No value means the answer is not known; an empty rectangle means the area is known to be
    // clear.
    struct Case {
        Rect within;
        std::optional<Rect> covered;
    };
    // From 60 to 70, the pixels (63, 0) and (64, 2) join across the word boundary into x 63 to 65,
    // y 0 to 3. From 2 to 63 nothing is found, as column 63 is outside the exclusive end. A frame
    // reaching past the picture is cut to it, and one that starts within a pixel gets no answer.
    const Case cases[] = {
        {{{0, 0}, {4, 3}}, Rect{{1, 1}, {2, 2}}},
        {{{60, 0}, {70, 3}}, Rect{{63, 0}, {65, 3}}},
        {{{2, 0}, {63, 3}}, Rect{}},
        {{{100, 0}, {140, 9}}, Rect{{129, 1}, {130, 2}}},
        {{{0, 0}, {130, 3}}, Rect{{1, 0}, {130, 3}}},
        {{{0.5f, 0}, {4, 3}}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texture->CoveredRect(c.within), c.covered) << c.within.min.x << " to " << c.within.max.x;
}

TEST_F(TextureTest, APictureCutShortLoadsByItsHeaderIsNamedByTheCheckAndShowsClearOnce) {
    const std::string whole = PngOf(4, 4, {255, 0, 0, 255});
    // A PNG's 8-byte signature and its 25-byte IHDR chunk, which holds the size; no pixel data
    // follows them.
    constexpr std::size_t HeaderAndSize = 33;
    AddFile("sprites/cut.png", whole.substr(0, HeaderAndSize));
    AddFile("sprites/none.png", "no picture at all");
    const std::vector<std::string> mistakes = Content::CheckAll();
    EXPECT_THAT(mistakes, Contains(HasSubstr("sprites/cut.png")));
    EXPECT_THAT(mistakes, Contains(HasSubstr("sprites/none.png")));

    const Texture* cut = Content::Load<Texture>("sprites/cut.png");
    EXPECT_EQ(cut->Width(), 4);
    ExpectError("sprites/cut.png");
    // Asking twice shows that the failure is remembered: both asks give a clear picture of the
    // right size, but the error is logged once.
    for (int ask = 0; ask < 2; ++ask) {
        const Image& pixels = cut->Pixels();
        EXPECT_EQ(pixels.width, 4);
        EXPECT_EQ(pixels.At(3, 3), (Image::Pixel{0, 0, 0, 0}));
    }
    EXPECT_EQ(Logged("sprites/cut.png"), 1);
}

} // namespace
} // namespace Velmora
