/*
 * Keeps a picture as PNG bytes, decoded pixels or both, and learns from the pixels which of them
 * are not clear. Reading a file takes only its size and forgets what was learnt before; the first
 * request for pixels decodes them and records the covered rectangle, the opaque flag and a bitmap.
 * These outlive the release of the pixels, so rectangle queries then need no decoding.
 */
#include "Engine/Rendering/Texture.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

#include <bit>
#include <tuple>

namespace Velmora {

VELMORA_TYPE(Texture, Asset) {
    type.FromFiles(".png");
}

namespace {

constexpr int BitsPerWord = 64;

std::size_t WordsPerRow(int width) {
    // Rounds up, so that each row starts on a word of its own: a width of 65 takes 2 words.
    return static_cast<std::size_t>((width + BitsPerWord - 1) / BitsPerWord);
}

/// The `count` bits of `word` from `first` on, as its lowest.
std::uint64_t BitsFrom(std::uint64_t word, int first, int count) {
    const std::uint64_t shifted = word >> first;
    // Shifting a 64-bit value by 64 is undefined, so a full word skips the mask.
    return count >= BitsPerWord ? shifted : shifted & ((std::uint64_t{1} << count) - 1);
}

/// The smallest rectangle around the pixels that are not wholly clear, whether every pixel is wholly opaque, and
/// which pixels are not wholly clear, one bit each by rows.
std::tuple<Rect, bool, std::vector<std::uint64_t>> Coverage(const Image& image) {
    constexpr std::size_t Channels = 4, Alpha = 3;
    constexpr std::uint8_t Full = 255;
    // Starts inside out: the first covered pixel sets both corners, and a picture without one
    // fails the final test and gives an empty rectangle.
    Vec2Int from{image.width, image.height}, to{0, 0};
    bool opaque = true;
    const std::size_t words = WordsPerRow(image.width);
    std::vector<std::uint64_t> covered(words * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t alpha = image.bytes[(static_cast<std::size_t>(y) * image.width + x) * Channels + Alpha];
            opaque = opaque && alpha == Full;
            if (alpha != 0) {
                from = glm::min(from, Vec2Int(x, y));
                to = glm::max(to, Vec2Int(x + 1, y + 1));
                covered[static_cast<std::size_t>(y) * words + static_cast<std::size_t>(x / BitsPerWord)] |=
                    std::uint64_t{1} << (x % BitsPerWord);
            }
        }
    return {from.x < to.x ? Rect{Vec2(from), Vec2(to)} : Rect{}, opaque, std::move(covered)};
}

} // namespace

Texture::Texture(Image image) : image_(std::move(image)), width_(image_.width), height_(image_.height) {
    LearnCoverage();
}

void Texture::LearnCoverage() const {
    auto [rect, opaque, bits] = Coverage(image_);
    covered_ = rect;
    opaque_ = opaque;
    coverage_ = std::move(bits);
}

std::optional<Rect> Texture::CoveredRect(const Rect& within) const {
    const Vec2 start = glm::max(within.min, Vec2(0)), end = glm::min(within.max, Vec2(width_, height_));
    // Bounds that are not whole pixels after clamping get no answer, since the bitmap cannot split
    // a pixel.
    if (!covered_ || glm::floor(start) != start || glm::floor(end) != end)
        return std::nullopt;
    if (start == Vec2(0) && end == Vec2(width_, height_))
        return covered_;
    const Vec2Int from(start), to(end);
    const std::size_t words = WordsPerRow(width_);
    Vec2Int low = to, high = from;
    // Goes a word at a time. For x from 70 to 140, the first step takes bits 6 to 63 of word 1,
    // the next bits 0 to 11 of word 2.
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; x = (x / BitsPerWord + 1) * BitsPerWord) {
            const int word = x / BitsPerWord, first = x % BitsPerWord;
            const std::uint64_t bits = BitsFrom(coverage_[static_cast<std::size_t>(y) * words + word], first,
                                                std::min(to.x - x, BitsPerWord - first));
            if (!bits)
                continue;
            // The bits are shifted down, so bit 0 stands for x. With x = 70 and bits 1 and 2 set,
            // low becomes 71 and high 73.
            low = glm::min(low, Vec2Int(x + std::countr_zero(bits), y));
            high = glm::max(high, Vec2Int(x + BitsPerWord - std::countl_zero(bits), y + 1));
        }
    return low.x < high.x ? Rect{Vec2(low), Vec2(high)} : Rect{};
}

const Image& Texture::Pixels() const {
    if (image_.bytes.empty() && !png_.empty()) {
        try {
            image_ = Image::FromPng(png_);
        } catch (const ContentError& error) {
            Log::Error("{}: {}", LogName(), error.what());
            image_ = Image(width_, height_);
            png_.clear();
        }
        LearnCoverage();
    }
    return image_;
}

void Texture::ReleasePixels() const {
    if (!png_.empty())
        image_ = {};
}

void Texture::ReadFile(std::string bytes, LoadContext& context) {
    context.Try([&] {
        // Comes before any member changes, so a size that cannot be read leaves the old picture
        // whole.
        const auto [width, height] = Image::PngSize(bytes);
        image_ = {};
        covered_.reset();
        coverage_.clear();
        opaque_ = false;
        png_ = std::move(bytes);
        width_ = width;
        height_ = height;
    });
}

void Texture::Check(LoadContext& context) const {
    // The decoded result is dropped: only a thrown error matters here, and the pixels stay
    // undecoded.
    if (!png_.empty())
        context.Try([&] { Image::FromPng(png_); });
}

} // namespace Velmora
