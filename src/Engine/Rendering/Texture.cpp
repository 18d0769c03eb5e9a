#include "Engine/Rendering/Texture.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora {

VELMORA_TYPE(Texture, Asset) {
    type.FromFiles(".png");
}

namespace {

Rect Covered(const Image& image) {
    constexpr std::size_t Channels = 4, Alpha = 3;
    Vec2Int from{image.width, image.height}, to{0, 0};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.bytes[(static_cast<std::size_t>(y) * image.width + x) * Channels + Alpha] != 0) {
                from = glm::min(from, Vec2Int(x, y));
                to = glm::max(to, Vec2Int(x + 1, y + 1));
            }
    return from.x < to.x ? Rect{Vec2(from), Vec2(to)} : Rect{};
}

} // namespace

Texture::Texture(Image image)
    : image_(std::move(image)), width_(image_.width), height_(image_.height), covered_(Covered(image_)) {}

const Image& Texture::Pixels() const {
    if (image_.bytes.empty() && !png_.empty()) {
        try {
            image_ = Image::FromPng(png_);
        } catch (const ContentError& error) {
            Log::Error("{}: {}", LogName(), error.what());
            image_ = Image(width_, height_);
            png_.clear();
        }
        covered_ = Covered(image_);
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
