/*
 * Decodes PNG bytes into pixels, encodes pixels back to PNG, and reads or changes single pixels.
 * Whatever channels the source had, a picture here has four bytes a pixel, its rows packed without
 * padding. Both decoding and encoding rely on that layout, and failures leave as exceptions.
 */
#include "Engine/Rendering/Image.h"

#include "Engine/Core/Errors.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace Velmora {

namespace {
constexpr int Channels = 4;
}

// Widened before multiplying, so that the byte count is not worked out in int. The bytes start at
// zero, which is transparent black.
Image::Image(int width, int height)
    : width(width), height(height), bytes(static_cast<std::size_t>(width) * height * Channels) {}

Image Image::FromPng(std::string_view png) {
    int width = 0, height = 0, channels = 0;
    // The last argument makes stb convert to four channels, so `channels` only receives the count
    // in the file, and the copy below can rely on width * height * 4 bytes.
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                                             &width, &height, &channels, Channels);
    if (!decoded)
        throw ContentError("not a picture that can be read: {}", stbi_failure_reason());
    Image image(width, height);
    // The decoder's buffer is its own allocation, so the pixels are copied out before it goes back
    // through stbi_image_free.
    std::memcpy(image.bytes.data(), decoded, image.bytes.size());
    stbi_image_free(decoded);
    return image;
}

std::array<int, 2> Image::PngSize(std::string_view png) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                               &height, &channels))
        throw ContentError("not a picture that can be read: {}", stbi_failure_reason());
    return {width, height};
}

std::string Image::ToPng() const {
    std::string png;
    // stb may deliver the file in several pieces, so each is appended. A lambda without captures
    // converts to the plain function pointer that stb takes; the string travels through `target`.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // The last argument is the distance between rows in bytes: 40 for a picture 10 pixels wide.
    if (!stbi_write_png_to_func(append, &png, width, height, Channels, bytes.data(), width * Channels))
        throw Error("cannot encode a {}x{} picture", width, height);
    return png;
}

void Image::WritePng(const std::string& path) const {
    // Encoded before the file is opened, so that a failed encoding does not truncate a file
    // already there.
    const std::string png = ToPng();
    std::ofstream file(path, std::ios::binary);
    file.write(png.data(), static_cast<std::streamsize>(png.size()));
    // Catches a failed opening as well, since a stream that failed to open stays failed through
    // the write.
    if (!file)
        throw Error("cannot write the picture {}", path);
}

Image::Pixel Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw OutOfRangeError("pixel ({}, {}) is outside a {}x{} picture", x, y, width, height);
    // In a picture 10 pixels wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * width + x) * Channels];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Pixel pixel) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw OutOfRangeError("pixel ({}, {}) is outside a {}x{} picture", x, y, width, height);
    std::copy(pixel.begin(), pixel.end(), &bytes[(static_cast<std::size_t>(y) * width + x) * Channels]);
}

void Image::FlipRows() {
    const std::size_t row = static_cast<std::size_t>(width) * Channels;
    // Of five rows, 0 and 4 then 1 and 3 are swapped and row 2 stays. An empty picture starts with
    // bottom at -1 and swaps nothing.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(bytes.begin() + top * row, bytes.begin() + (top + 1) * row, bytes.begin() + bottom * row);
}

} // namespace Velmora
