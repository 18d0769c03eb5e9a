/*
 * Renders a chain ball held out from a fighter and samples pixels of the picture to show that
 * links span the gap between them. The scene comes from a minimal stance and config, a room with a
 * player and the fighter's template; the ball is made and initialised in the test itself, then
 * moved away from the hand before drawing. The checks compare sampled pixels with a background
 * pixel of the same picture.
 */
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/DrawingTest.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/EnemyKindScene.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyChainBall.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"

namespace Velmora {
namespace {

using namespace Game;
using ChainBallPictureTest = DrawingTest;

/// The chain-ball fighter of the content with its ball resting 4 units to its right, out of the player's sight.
TEST_F(ChainBallPictureTest, TheBallHangsOnAChainOfLinksFromTheFightersHand) {
    EnemyKindScene::AddPlayerTuning(*this);
    AddAsset<EnemyStanceAsset>("test/stance", R"({"type": "EnemyStanceAsset"})");
    AddAsset<EnemyConfig>("test/config", R"({"type": "EnemyConfig", "stance": "test/stance"})");
    LoadScene(R"([{"name": "Main Camera", "tag": "MainCamera", "components": {"Camera": {"background": "#6A8A5A"}}},
        )" + EnemyKindScene::RoomWithPlayer({0, -10}) +
              R"(, {"name": "Fighter", "template": "templates/enemies/chainball", "position": [-3, 0],
                    "components": {"Enemy": {"Configs": "test/config"}}}])");
    Step(2);
    EnemyImpl& fighter = Scenes::Find("Fighter")->GetComponent<Enemy>()->Impl();
    const Vec3 hand = fighter.Body().GetPivot("hand")->Position();
    const Ref<EnemyChainBall> ball = Instantiate(Content::Load<EnemyChainBall>("templates/enemies/chain-ball"),
                                                 {.position = hand, .rotation = 0.0f});
    ball->Init(fighter);
    ball->GetObject().SetPosition(hand + Vec3(4, 0, 0));
    const Image picture = Draw();
    if (const char* folder = std::getenv("VELMORA_PICTURES"))
        picture.WritePng(std::string(folder) + "/chain-ball.png");

    // Taken from the picture, not from the camera's colour, so the checks need no exact match with
    // that colour.
    const Image::Pixel background = At(picture, {0, 4});
    // A link is a ring: look a few pixels above and below the line too.
    const auto drawn = [&](Vec3 world) {
        // The five samples are 1/16 unit apart and reach from 0.125 below the point to 0.125 above
        // it.
        for (int dy = -2; dy <= 2; ++dy)
            if (At(picture, Vec2(world) + Vec2(0, static_cast<float>(dy) / 16)) != background)
                return true;
        return false;
    };
    EXPECT_TRUE(drawn(hand + Vec3(4, 0, 0))) << "the ball";
    int links = 0;
    // Samples at 0.4, 0.8 and so on up to at least 3.2 give eight or more points, all short of the
    // ball at 4. Asking for six allows a few to fall into gaps between links.
    for (float x = 0.4f; x < 3.6f; x += 0.4f)
        links += drawn(hand + Vec3(x, 0, 0)) ? 1 : 0;
    EXPECT_GE(links, 6) << "the chain runs between hand and ball";
    // This also proves that the helper can answer false, without which the counts above would mean
    // little.
    EXPECT_FALSE(drawn(hand + Vec3(4, 1.2f, 0))) << "nothing above the ball";
}

} // namespace
} // namespace Velmora
