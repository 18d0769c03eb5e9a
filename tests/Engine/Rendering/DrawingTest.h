#pragma once

#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture.h"
#include "Support/GameTest.h"

#include <deque>

namespace Velmora {

/// Draws small scenes into an off-screen window of exactly the picture's size, and reads back pixels.
/// The scene has a main camera at the origin and no lights, so sprites show their own colours.
class DrawingTest : public GameTest {
public:
    using Pixel = Image::Pixel;

    static void SetUpTestSuite() {
        WindowSettings settings;
        settings.offscreen = true;
        settings.size = Graphics::LowResolution;
        window_ = std::make_unique<Window>(settings);
    }
    static void TearDownTestSuite() { window_.reset(); }

    DrawingTest() { LoadScene(R"([{ "name": "Main Camera", "tag": "MainCamera", "components": { "Camera": {} } }])"); }

    /// A texture whose pixels are given as rows from the top, one character each: r g b w k (black) or . (clear).
    Texture& MakeTexture(const std::vector<std::string>& rows) {
        Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.Set(x, y, ColorOf(rows[y][x]));
        return MakeTexture(std::move(image));
    }
    Texture& MakeTexture(Image image) { return textures_.emplace_back(std::move(image)); }
    /// A sprite of the whole texture with its pivot at the bottom left, 16 pixels to a unit.
    Sprite& MakeSprite(Texture& texture, Vec4 border = {}) {
        Sprite& sprite = sprites_.emplace_back();
        sprite.texture = &texture;
        sprite.pivot = {0, 0};
        sprite.border = border;
        return sprite;
    }
    Sprite& SolidSprite(char color, int pixels = 16) {
        return MakeSprite(MakeTexture(std::vector<std::string>(pixels, std::string(pixels, color))));
    }
    Ref<SpriteRenderer> Put(Sprite& sprite, Vec3 position = {}) {
        Ref<SpriteRenderer> renderer = Make<SpriteRenderer>();
        renderer->sprite = &sprite;
        renderer->GetObject().SetPosition(position);
        return renderer;
    }

    /// Runs a frame, draws it and returns the picture.
    Image Draw() {
        Step();
        Graphics::DrawFrame(Graphics::LowResolution);
        return Graphics::ReadPicture(Graphics::Picture::LowResolution);
    }
    /// The picture's pixel that shows a world point; the camera's view starts at (-20, -11.25).
    static Pixel At(const Image& image, Vec2 world) {
        const Vec2 pixel = (world - Vec2(-20, -11.25f)) * 16.0f;
        return image.At(static_cast<int>(pixel.x), Graphics::LowResolution.y - 1 - static_cast<int>(pixel.y));
    }

    static Pixel ColorOf(char name) {
        switch (name) {
        case 'r':
            return {255, 0, 0, 255};
        case 'g':
            return {0, 255, 0, 255};
        case 'b':
            return {0, 0, 255, 255};
        case 'w':
            return {255, 255, 255, 255};
        case 'k':
            return {0, 0, 0, 255};
        default:
            return {0, 0, 0, 0};
        }
    }

private:
    static inline std::unique_ptr<Window> window_;
    std::deque<Texture> textures_;
    std::deque<Sprite> sprites_;
};

} // namespace Velmora
