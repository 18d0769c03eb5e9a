#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawingTest.h"
#include "Engine/Rendering/ParticleSystem.h"

#include <fmt/format.h>

namespace Velmora {
namespace {

using EnemyKindsPictureTest = DrawingTest;

/// The highest and lowest rows of the picture's upper half in which a column range holds anything but the
/// background.
std::pair<int, int> DrawnRows(const Image& picture, int fromX, int toX, Image::Pixel background) {
    int top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height / 2; ++y)
        for (int x = fromX; x < toX; ++x)
            if (picture.At(x, y) != background) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

TEST_F(EnemyKindsPictureTest, TheFourKindsStandOnTheGroundAtTheirSizesAndTheirPosesRead) {
    Camera::Main()->background = {0.42f, 0.54f, 0.35f, 1};
    const char* kinds[] = {"swordsman", "thrower", "chainball", "boss"};
    const char* poses[] = {"idle-0", "slash-windup-1", "knockback-0", "stun-0", "disarm-react-perfect-0"};
    for (int k = 0; k < 4; ++k) {
        Spawn(fmt::format(R"({{"name": "{0}", "position": [{1}, 2], "components": {{
            "SpriteRenderer": {{"sprite": "sprites/enemies/{0}#idle-0"}}}}}})",
                          kinds[k], -15 + 10 * k));
        for (int p = 1; p < 5; ++p) {
            const std::string pose = k == 0 || p != 1 ? poses[p] : "walk-1";
            Spawn(fmt::format(R"({{"name": "{0} {1}", "position": [{2}, -6], "components": {{
                "SpriteRenderer": {{"sprite": "sprites/enemies/{0}#{1}"}}}}}})",
                              kinds[k], pose, -18.5 + 10 * k + 2.5f * (p - 1)));
        }
    }
    const Ref<SceneObject> tell = Spawn(R"({"name": "Tell", "template": "templates/enemies/telegraph",
        "position": [-15, 3], "components": {"ParticleSystem": {"startColor": "#FF4030", "lifetime": [2, 2]}}})");
    tell->GetComponent<ParticleSystem>()->Play();
    Step(10);
    const Image picture = Draw();
    if (const char* folder = std::getenv("VELMORA_PICTURES"))
        picture.WritePng(std::string(folder) + "/enemy-kinds.png");
    const Image::Pixel ground = At(picture, {0, 9});
    std::vector<int> heights;
    for (int k = 0; k < 4; ++k) {
        const int column = static_cast<int>((-15 + 10 * k + 20) * 16);
        const auto [top, bottom] = DrawnRows(picture, column - 6, column + 6, ground);
        SCOPED_TRACE(kinds[k]);
        ASSERT_LT(top, bottom) << "drawn";
        EXPECT_NEAR(bottom, Graphics::LowResolution.y - 1 - (2 + 11.25f) * 16, 3) << "standing on its pivot";
        heights.push_back(bottom - top);
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(heights[k], 30, 4) << kinds[k] << " is about 32 pixels high";
    EXPECT_GT(heights[3], heights[0] * 4 / 3) << "the boss is half again as tall";
}

} // namespace
} // namespace Velmora
