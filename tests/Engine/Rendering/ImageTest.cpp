/*
 * Checks that a picture survives PNG, can be turned upside down, and refuses bad bytes and
 * coordinates.
 */
#include "Engine/Rendering/Image.h"
#include "Engine/Core/Errors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace Velmora {
namespace {

TEST(ImageTest, SurvivesAWriteAndReadAsPng) {
    Image image(3, 2);
    image.Set(0, 0, {255, 0, 0, 255});
    image.Set(2, 1, {0, 0, 255, 128});
    const std::string path = testing::TempDir() + "image-round-trip.png";
    image.WritePng(path);
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const Image read = Image::FromPng(bytes.str());
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    // Compares the whole buffer, so the half-transparent pixel's alpha and the pixels that were
    // not set must come back unchanged as well.
    EXPECT_EQ(read.bytes, image.bytes);
    std::remove(path.c_str());
}

TEST(ImageTest, FlippingRowsPutsTheBottomRowOnTop) {
    Image image(1, 3);
    image.Set(0, 0, {1, 1, 1, 1});
    image.Set(0, 2, {3, 3, 3, 3});
    image.FlipRows();
    EXPECT_EQ(image.At(0, 0)[0], 3);
    EXPECT_EQ(image.At(0, 1)[0], 0);
    EXPECT_EQ(image.At(0, 2)[0], 1);
}

TEST(ImageTest, RefusesBytesThatAreNoPictureAndPixelsOutside) {
    EXPECT_THROW(Image::FromPng("not a picture"), ContentError);
    // In a picture two pixels wide the columns are 0 and 1, so 2 is the first outside.
    EXPECT_THROW(Image(2, 2).At(2, 0), OutOfRangeError);
}

} // namespace
} // namespace Velmora
