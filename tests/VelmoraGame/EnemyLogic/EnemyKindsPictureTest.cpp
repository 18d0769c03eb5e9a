/*
 * Draws the four enemy kinds in one picture and measures it by pixel rows. The enemies stand in
 * the upper half with a row of still poses below, and only the upper half is scanned, so the poses
 * cannot disturb the measurements. For each kind the test finds the highest and lowest drawn rows
 * in a narrow strip around its centre and compares the heights between kinds. The thrower's
 * stamina bar is then checked through its fill value, not through pixels.
 */
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/DrawingTest.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/EnemyKindScene.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"

#include <fmt/format.h>

namespace Velmora {
namespace {

using namespace Game;
using EnemyKindsPictureTest = DrawingTest;

// Each name serves as template name, object name and sprite folder. The order fixes the indices
// used for the heights: 1 is the thrower, 2 the chain-ball fighter and 3 the boss.
constexpr const char* Kinds[] = {"swordsman", "thrower", "chainball", "boss"};
constexpr float EnemyY = 2;

// Spreads the kinds evenly 10 units apart: -15, -5, 5 and 15.
float KindX(int kind) {
    return -15.0f + 10.0f * float(kind);
}

/// The highest and lowest rows of the picture's upper half in which a column range differs from the background.
std::pair<int, int> DrawnRows(const Image& picture, int fromX, int toX, Image::Pixel background) {
    // If nothing is drawn, these start values come back as they are, with top larger than bottom;
    // the caller's comparison of the two catches that.
    int top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height / 2; ++y)
        for (int x = fromX; x < toX; ++x)
            if (picture.At(x, y) != background) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

/// The four kinds from their templates, each with a bar, standing in a row out of the player's sight, above a row
/// of their poses.
TEST_F(EnemyKindsPictureTest, TheFourKindsStandAtTheirSizesWithTheirBarsAndTheirPosesRead) {
    EnemyKindScene::AddPlayerTuning(*this);
    // An endurance of 12 makes the bar easy to check: taking 6 leaves exactly half.
    AddAsset<EnemyStanceAsset>("test/stance", R"({"type": "EnemyStanceAsset", "Health": 2, "enduranceStamina": 12,
                                                  "staminaBarPreset": "enemies/bar"})");
    AddAsset<EnemyConfig>("test/config",
                          R"({"type": "EnemyConfig", "stance": "test/stance", "extraStances": ["test/stance"]})");
    std::string enemies;
    // Each entry starts with a comma, because the list follows the room and the player in the same
    // JSON array.
    for (int k = 0; k < 4; ++k)
        enemies += fmt::format(R"(, {{"name": "{0}", "template": "templates/enemies/{0}", "position": [{1}, {2}],
            "components": {{"Enemy": {{"Configs": "test/config"}}}}}})",
                               Kinds[k], KindX(k), EnemyY);
    LoadScene(R"([{"name": "Main Camera", "tag": "MainCamera", "components": {"Camera": {"background": "#6A8A5A"}}},
        )" + EnemyKindScene::RoomWithPlayer({0, -10}) +
              enemies + "]");
    const char* poses[] = {"slash-windup-1", "knockback-0", "stun-0", "disarm-react-perfect-0"};
    // The poses of a kind start 3.5 units left of its centre and are 2.5 apart, so the swordsman's
    // stand at -18.5, -16, -13.5 and -11. The first pose is the windup for the swordsman only; the
    // other kinds show a walking frame there.
    for (int k = 0; k < 4; ++k)
        for (int p = 0; p < 4; ++p)
            Spawn(fmt::format(R"({{"name": "Pose", "position": [{0}, -6], "components": {{
                "SpriteRenderer": {{"sprite": "sprites/enemies/{1}#{2}"}}}}}})",
                              KindX(k) - 3.5f + 2.5f * float(p), Kinds[k], k == 0 || p != 0 ? poses[p] : "walk-1"));
    Step(2);
    Scenes::Find("thrower")->GetComponent<Enemy>()->Impl().Body().enduranceStamina->Deplete(6);
    // The tell draws above the swordsman's head, which is why its top row is left out of the
    // height comparisons.
    Scenes::Find("swordsman")->GetComponent<Enemy>()->Impl().ShowTell(2, true, false);
    Step(6);
    const Image picture = Draw();
    // The picture is written to disk only when the environment variable names a folder; the checks
    // do not depend on it.
    if (const char* folder = std::getenv("VELMORA_PICTURES"))
        picture.WritePng(std::string(folder) + "/enemy-kinds.png");

    // No enemy or pose stands at this spot, so its colour can serve as the background.
    const Image::Pixel background = At(picture, {0, 9});
    std::vector<int> tops;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(Kinds[k]);
        // A unit is 16 pixels wide and the left edge lies at -20, so the centres fall on columns
        // 80, 240, 400 and 560. The strip takes 8 columns around each.
        const int column = static_cast<int>((KindX(k) + 20) * 16);
        const auto [top, bottom] = DrawnRows(picture, column - 4, column + 4, background);
        ASSERT_LT(top, bottom) << "drawn";
        // Rows count downwards from the top, while world heights count upwards. A foot height of 2
        // lies (2 + 11.25) * 16 = 212 pixels above the bottom row.
        const float feet = float(Graphics::LowResolution.y - 1) - (EnemyY + 11.25f) * 16;
        EXPECT_GT(bottom, feet + 4) << "its bar hangs below its feet";
        tops.push_back(top);
    }
    // The swordsman's telegraph rises above its head; the thrower stands for the ordinary height.
    EXPECT_NEAR(tops[2], tops[1], 4) << "the chain-ball fighter stands as tall as the thrower";
    // A smaller row is higher up, so the boss must rise more than 12 pixels, three quarters of a
    // unit, above the thrower.
    EXPECT_LT(tops[3], tops[1] - 12) << "the boss stands taller";
    const UiImage& fill = *Scenes::Find("thrower/Bar/Canvas/Frame/Fill")->GetComponent<UiImage>();
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.5f);
}

} // namespace
} // namespace Velmora
