#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Rendering/Image.h"

namespace Velmora {

/// A picture from a ".png" file of the content, such as "sprites/hero.png". Drawing samples it by nearest pixel, and
/// packs it with others into a shared atlas when it first shows.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Image image) : image_(std::move(image)) {}

    const Image& Pixels() const { return image_; }
    int Width() const { return image_.width; }
    int Height() const { return image_.height; }

    void ReadFile(std::string bytes, LoadContext& context) override;

private:
    VELMORA_DESCRIBED;

    Image image_;
};

} // namespace Velmora
