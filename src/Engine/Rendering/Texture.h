#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/Image.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Velmora {

/// A picture from a ".png" file of the content, such as "sprites/hero.png". Drawing samples it by nearest pixel, and
/// packs it with others into a shared atlas when it first shows. Content names far more pictures than a scene
/// shows, so a file's pixels are decoded only when they are first asked for, and let go again once drawing holds
/// its own copy; the file is small, and stays.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Image image);

    /// Decodes a picture from a file the first time, or again after ReleasePixels. A file whose pixels cannot be
    /// decoded says so once, and is clear.
    const Image& Pixels() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Frees the pixels of a picture that can decode them again.
    void ReleasePixels() const;
    /// The smallest rectangle, in pixels from the top left, that holds every pixel that is not wholly clear: known
    /// once the pixels have been decoded, and kept when they are let go. Empty when every pixel is clear.
    const std::optional<Rect>& CoveredRect() const { return covered_; }
    /// The same within a rectangle of whole pixels, such as a frame of a sheet; unknown as long as the picture's is.
    std::optional<Rect> CoveredRect(const Rect& within) const;
    /// Whether every pixel is wholly opaque; false until the pixels have been decoded.
    bool Opaque() const { return opaque_; }

    /// Reads only the size: the content check decodes the rest.
    void ReadFile(std::string bytes, LoadContext& context) override;
    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;

    mutable Image image_;
    /// Emptied when it cannot be decoded, so that it says so once.
    mutable std::string png_;
    int width_ = 0;
    int height_ = 0;
    void LearnCoverage() const;

    mutable std::optional<Rect> covered_;
    mutable bool opaque_ = false;
    /// One bit a pixel, by rows from the top: whether it is not wholly clear. Kept with the covered rectangle.
    mutable std::vector<std::uint64_t> coverage_;
};

} // namespace Velmora
