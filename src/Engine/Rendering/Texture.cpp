#include "Engine/Rendering/Texture.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora {

VELMORA_TYPE(Texture, Asset) {
    type.FromFiles(".png");
}

namespace {

/// The smallest rectangle around the pixels that are not wholly clear, and whether every pixel is wholly opaque.
std::pair<Rect, bool> Coverage(const Image& image) {
    constexpr std::size_t Channels = 4, Alpha = 3;
    constexpr std::uint8_t Full = 255;
    Vec2Int from{image.width, image.height}, to{0, 0};
    bool opaque = true;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t alpha = image.bytes[(static_cast<std::size_t>(y) * image.width + x) * Channels + Alpha];
            opaque = opaque && alpha == Full;
            if (alpha != 0) {
                from = glm::min(from, Vec2Int(x, y));
                to = glm::max(to, Vec2Int(x + 1, y + 1));
            }
        }
    return {from.x < to.x ? Rect{Vec2(from), Vec2(to)} : Rect{}, opaque};
}

} // namespace

Texture::Texture(Image image) : image_(std::move(image)), width_(image_.width), height_(image_.height) {
    std::tie(covered_, opaque_) = Coverage(image_);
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
        std::tie(covered_, opaque_) = Coverage(image_);
    }
    return image_;
}

void Texture::ReleasePixels() const {
    if (!png_.empty())
        image_ = {};
}

void Texture::ReadFile(std::string bytes, LoadContext& context) {
    context.Try([&] {
        const auto [width, height] = Image::PngSize(bytes);
        image_ = {};
        covered_.reset();
        opaque_ = false;
        png_ = std::move(bytes);
        width_ = width;
        height_ = height;
    });
}

void Texture::Check(LoadContext& context) const {
    if (!png_.empty())
        context.Try([&] { Image::FromPng(png_); });
}

} // namespace Velmora
