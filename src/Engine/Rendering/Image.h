#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

/// Pixels in memory: 8-bit red, green, blue and alpha, the top row first.
struct Image {
    using Pixel = std::array<std::uint8_t, 4>;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Image() = default;
    Image(int width, int height);

    /// Throws ContentError when the bytes are no PNG.
    static Image FromPng(std::string_view png);
    /// The width and height that a PNG's header gives, without decoding it. Throws ContentError when it is no PNG.
    static std::array<int, 2> PngSize(std::string_view png);
    /// The bytes of a PNG file.
    std::string ToPng() const;
    /// Throws Error when the file cannot be written.
    void WritePng(const std::string& path) const;

    /// Counted from the top left.
    Pixel At(int x, int y) const;
    void Set(int x, int y, Pixel pixel);
    /// Swaps the rows, for pixels that GL read bottom row first.
    void FlipRows();
};

} // namespace Velmora
