/*
 * Checks the components that move, turn, scale or show things on their own: loops, one-off jumps
 * and shakes, and a slideshow. The tests run them for a set time, collecting extremes over many
 * frames where a single frame proves nothing, and then look at what is left. A jump or a one-off
 * shake puts the object back where it began, whereas stopping a wobble or a period shake leaves it
 * where it is. The pulse restores its scale on being disabled.
 */
#include "Support/GameTest.h"

#include "Common/Tweens/MotionLoops.h"
#include "Common/Tweens/Shakes.h"
#include "Common/Tweens/UiSlideshow.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweens/Tween.h"

namespace Velmora {

using namespace Common;

namespace {

using MotionEffectsTest = GameTest;

TEST_F(MotionEffectsTest, ASpinTurnsWithGameTimeOnlyFromWhereItWasEnabled) {
    const Ref<Spin> spin = Spawn<Spin>(R"({"rotation": 30, "components": {"Spin": {}}})");
    Advance(1);
    // The default speed is 180 degrees a second; the tolerance of 3 degrees is what one frame
    // turns, so the check forgives being a frame off.
    EXPECT_NEAR(spin->GetObject().LocalRotation(), 30 + 180, 3);
    Time::SetScale(0);
    const float paused = spin->GetObject().LocalRotation();
    Advance(1);
    EXPECT_EQ(spin->GetObject().LocalRotation(), paused);
}

TEST_F(MotionEffectsTest, AWobbleBobsWithinItsReachUntilStopped) {
    const Ref<Wobble> wobble = Spawn<Wobble>(R"({"position": [1, 1], "components": {"Wobble": {
        "direction": [0, 1, 0], "scale": 0.5, "period": 0.5}}})");
    float lowest = 1, highest = 1;
    // 180 frames are 3 s, six times the period, long enough to meet both ends. The swing is
    // one-sided: from the start at y = 1 up to 1 + 0.5, and not below it.
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        const Vec3 at = wobble->GetObject().Position();
        EXPECT_EQ(at.x, 1);
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
    }
    EXPECT_GE(lowest, 1 - 1e-4f);
    EXPECT_LE(highest, 1.5f + 1e-4f);
    EXPECT_GT(highest, 1.45f) << "reaches the far end within three seconds";
    wobble->Stop();
    const Vec3 stopped = wobble->GetObject().Position();
    Advance(1);
    EXPECT_EQ(wobble->GetObject().Position(), stopped);
}

TEST_F(MotionEffectsTest, AJumpThatIgnoresRepeatsRunsOnceAndEndsWhereItBegan) {
    const Ref<JumpPosition> jump = Spawn<JumpPosition>(
        R"({"position": [2, 1], "components": {"JumpPosition": {"ignoreIfRunning": true, "duration": 0.5}}})");
    Step();
    jump->Fire();
    Advance(0.2);
    // Fired 0.2 s into a 0.5 s jump. At 0.55 s the first run is over, whereas a restart would have
    // lasted until 0.7 s.
    jump->Fire();
    EXPECT_TRUE(jump->Running());
    Advance(0.35);
    EXPECT_FALSE(jump->Running()) << "the second fire was ignored, so the first one's end counts";
    EXPECT_NEAR(jump->GetObject().Position().x, 2, 1e-4f);
    EXPECT_NEAR(jump->GetObject().Position().y, 1, 1e-4f);
}

TEST_F(MotionEffectsTest, AShakeAlongItsDirectionLeavesNoDrift) {
    const Ref<Shake> shake =
        Spawn<Shake>(R"({"position": [0, 3], "components": {"Shake": {"direction": [0, 1, 0], "shake": 0.5}}})");
    Step();
    shake->Run();
    bool moved = false;
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        EXPECT_NEAR(shake->GetObject().Position().x, 0, 1e-5f) << "randomness 0 stays on the direction";
        moved = moved || std::abs(shake->GetObject().Position().y - 3) > 0.05f;
    }
    EXPECT_TRUE(moved);
    Advance(0.2);
    EXPECT_NEAR(shake->GetObject().Position().y, 3, 1e-4f);
}

TEST_F(MotionEffectsTest, AScreenshakeShakesTheLiveVirtualCameraAndLeavesNoDrift) {
    LoadScene(R"([{"name": "Main Camera", "tag": "MainCamera", "components": {"Camera": {}, "CameraBrain": {}}},
        {"name": "Follow", "position": [4, 2], "components": {"VirtualCamera": {}}},
        {"name": "Shaker", "components": {"Screenshake": {"strength": [0.5, 0.5, 0]}}}])");
    Step();
    // The shake is expected on the virtual camera, not on the Main Camera. The step above gives
    // the brain a frame before the shake needs a live camera.
    const Ref<SceneObject> follow = Scenes::Find("Follow");
    Scenes::Find("Shaker")->GetComponent<Screenshake>()->Fire();
    float farthest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        farthest = std::max(farthest, glm::length(follow->Position2D() - Vec2(4, 2)));
    }
    EXPECT_GT(farthest, 0.05f);
    Advance(0.4);
    EXPECT_NEAR(glm::length(follow->Position2D() - Vec2(4, 2)), 0, 1e-4f);
}

TEST_F(MotionEffectsTest, APeriodShakeSwingsBothWaysThenRestsAndLoops) {
    const Ref<PeriodShake> shake = Spawn<PeriodShake>(R"({"components": {"PeriodShake": {"easeFunction": "Linear"}}})");
    Step();
    ASSERT_TRUE(shake->Sequence());
    EXPECT_FLOAT_EQ(shake->Sequence()->Duration(), 1 + 0.5f + 1 + 0.5f) << "two swings, a pause between, a rest";
    float low = 0, high = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        Step();
        // Folds the angle into -180 to 180, so that a swing to the negative side reads as -45 even
        // if it is reported as 315.
        const float rotation = std::remainder(shake->GetObject().Rotation(), 360.0f);
        low = std::min(low, rotation);
        high = std::max(high, rotation);
    }
    EXPECT_NEAR(high, 45, 3);
    EXPECT_NEAR(low, -45, 3);
    shake->Stop();
    const float stopped = shake->GetObject().Rotation();
    Advance(1);
    EXPECT_EQ(shake->GetObject().Rotation(), stopped);
}

TEST_F(MotionEffectsTest, APulseDisabledMidwaySnapsBackToItsStartingScale) {
    const Ref<PulsateScaleWhileEnabled> pulse =
        Spawn<PulsateScaleWhileEnabled>(R"({"scale": [2, 2, 1], "components": {"PulsateScaleWhileEnabled": {}}})");
    Advance(2);
    EXPECT_NE(pulse->GetObject().LocalScale(), Vec3(2, 2, 1));
    // The scale has to be back within this call, with no step between; a pulse cut off midway
    // would otherwise leave the object at a chance size.
    pulse->SetEnabled(false);
    EXPECT_EQ(pulse->GetObject().LocalScale(), Vec3(2, 2, 1));
    Advance(1);
    EXPECT_EQ(pulse->GetObject().LocalScale(), Vec3(2, 2, 1));
}

TEST_F(MotionEffectsTest, ASlideshowWithoutLoopsEndsOnItsLastSlide) {
    for (const bool loops : {false, true}) {
        // Braces meant for the JSON are doubled, since fmt reads single ones as placeholders; the
        // bool prints as true or false, which JSON takes as it is.
        const Ref<UiSlideshow> show = Spawn<UiSlideshow>(fmt::format(
            R"({{"components": {{"UiSlideshow": {{"slideDuration": 1, "loops": {}}}}},
            "children": [{{"name": "0"}}, {{"name": "1"}}, {{"name": "2"}}]}})",
            loops));
        int finished = 0;
        show->finishedEvent.Subscribe(owner, [&] { ++finished; });
        std::string seen;
        // 8 s at 1.5 s a slide: with loops six slides are seen, the sixth from 7.5 s, and a
        // seventh would need 9 s.
        for (int frame = 0; frame < 60 * 8; ++frame) {
            Step();
            // Names are one character long, so comparing with the last character seen records only
            // changes of slide.
            for (const Ref<SceneObject>& child : show->children)
                if (child->IsActive() && (seen.empty() || seen.back() != child->Name()[0]))
                    seen += child->Name();
        }
        // Without an overlay a change takes the overlay's 0.5 s: one slide every 1.5 s.
        EXPECT_EQ(seen, loops ? "012012" : "012") << loops;
        EXPECT_EQ(finished, loops ? 0 : 1) << loops;
        EXPECT_TRUE(show->children[2]->IsActive() || loops);
    }
}

} // namespace
} // namespace Velmora
