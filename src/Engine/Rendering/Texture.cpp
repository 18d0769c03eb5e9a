#include "Engine/Rendering/Texture.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora {

VELMORA_TYPE(Texture, Asset) {
    type.FromFiles(".png");
}

Texture::Texture(Image image) : image_(std::move(image)), width_(image_.width), height_(image_.height) {}

const Image& Texture::Pixels() const {
    if (image_.bytes.empty() && !png_.empty()) {
        try {
            image_ = Image::FromPng(png_);
        } catch (const ContentError& error) {
            Log::Error("{}: {}", LogName(), error.what());
            image_ = Image(width_, height_);
            png_.clear();
        }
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
