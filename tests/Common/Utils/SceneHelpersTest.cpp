/*
 * Runs scene helper components in small scenes spawned from JSON: random activation and placement,
 * camera culling, transform and material overrides, timed destruction, sprite shape effects and
 * platform tweaks. Most tests spawn an object, let frames or seconds pass with Step or Advance,
 * and then read the state of the objects. Paths in the JSON such as "../Moth" or "/Origin" tie
 * components to other objects, so those objects must exist and bear these names. Cursor state and
 * the last opened address belong to the platform rather than to a scene object.
 */
#include "Support/GameTest.h"

#include "Common/Utils/CameraCulling.h"
#include "Common/Utils/ObjectSetup.h"
#include "Common/Utils/PlatformTweaks.h"
#include "Common/Utils/SelfDestructors.h"
#include "Common/Utils/SpriteShapeHelpers.h"
#include "Common/Utils/TransformFollowers.h"
#include "Common/Utils/TriggerComponents.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Platform/SystemServices.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/SpriteShapeRenderer.h"
#include "Engine/Text/Text.h"

#include <fmt/format.h>

namespace Velmora {

using namespace Common;

using SceneHelpersTest = GameTest;

TEST_F(SceneHelpersTest, ActivationRandomizerActivatesExactlyHowManyOfItsChildren) {
    // 0 must switch all children off and 7 asks for more than the four there are, so the count is
    // capped at 4. "B" starts inactive, so children that were off must be able to come on too.
    for (int howMany : {0, 2, 4, 7}) {
        const Ref<SceneObject> root =
            Spawn(fmt::format(R"({{"components": {{"ActivationRandomizer": {{"howMany": {}}}}},
            "children": [{{"name": "A"}}, {{"name": "B", "active": false}}, {{"name": "C"}}, {{"name": "D"}}]}})",
                              howMany));
        Step();
        int active = 0;
        for (const Ref<SceneObject>& child : root->Children())
            active += child->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, std::min(howMany, 4)) << howMany;
    }
}

TEST_F(SceneHelpersTest, SpreadChildrenPlacesEachChildInTheRingOnTheGround) {
    // The first child starts far outside the ring, so it has to be placed around the root and not
    // merely nudged.
    const Ref<SceneObject> root = Spawn(R"({"position": [3, 4, 2], "components": {"SpreadChildren": {}},
        "children": [{"position": [9, 9, 9]}, {}, {}, {}, {}, {}, {}, {}]})");
    for (const Ref<SceneObject>& child : root->Children()) {
        const float distance = glm::length(child->Position2D() - Vec2(3, 4));
        // The distance from the root must lie between 0.5 and 1.25; the small margin absorbs float
        // rounding.
        EXPECT_GE(distance, 0.5f - 1e-5f);
        EXPECT_LE(distance, 1.25f + 1e-5f);
        // The children land at world z = 0 although the root itself stands at z = 2.
        EXPECT_EQ(child->Position().z, 0);
    }
}

TEST_F(SceneHelpersTest, TheCameraRectangleCountsItsLeftAndBottomEdgesInside) {
    // The interval is half open on both axes: x = 0 is inside and x = 10 outside, while 9.99 still
    // counts.
    const Rect rect{{0, 0}, {10, 5}};
    struct Case {
        Vec2 point;
        bool inside;
    };
    for (const Case& test : std::vector<Case>{{{0, 2}, true},
                                              {{5, 0}, true},
                                              {{10, 2}, false},
                                              {{5, 5}, false},
                                              {{9.99f, 4.99f}, true},
                                              {{-0.01f, 2}, false}})
        EXPECT_EQ(DisableWhenNotInCamera::Contains(rect, test.point), test.inside)
            << test.point.x << ", " << test.point.y;
}

TEST_F(SceneHelpersTest, CameraCullingSwitchesComponentsByTheRectangleUnlessTheObjectIsSeen) {
    LoadScene(R"([{"name": "Main Camera", "tag": "MainCamera", "components": {"Camera": {}, "CameraBounds": {}}}])");
    const Ref<SceneObject> far = Spawn(R"({"position": [40, 0], "components": {"OnUpdateTrigger": {},
        "DisableWhenNotInCamera": {"toggleBehaviours": [":OnUpdateTrigger"]}}})");
    const Ref<SceneObject> near = Spawn(R"({"position": [21.5, 0], "components": {"OnUpdateTrigger": {},
        "DisableWhenNotInCamera": {"toggleBehaviours": [":OnUpdateTrigger"]}}})");
    Step(3);
    const auto bounds = Scenes::FindFirst<CameraBounds>()->bounds;
    // The view is 40 wide around the origin, so its right edge is at x = 20. The object at 21.5 is
    // beyond that edge but within the padding, while the one at 40 is far outside.
    EXPECT_EQ(bounds.Size(), Vec2(40, 22.5f));
    EXPECT_FALSE(far->GetComponent<OnUpdateTrigger>()->IsEnabled());
    EXPECT_TRUE(near->GetComponent<OnUpdateTrigger>()->IsEnabled()) << "inside the padding of 10 %";

    // Seen but outside a rectangle cut to half: the renderer keeps it on only while visibility is checked.
    for (bool checkVisibility : {true, false}) {
        // Cutting the rectangle to half moves its right edge to x = 10, so the object at 15 is
        // outside it yet still on screen, where the view ends at 20.
        const Ref<SceneObject> seen =
            Spawn(fmt::format(R"({{"position": [15, 0], "components": {{"OnUpdateTrigger": {{}},
            "SpriteRenderer": {{"sprite": "sprites/grass"}}, "DisableWhenNotInCamera": {{"paddingPercentage": 0.5,
            "checkVisibility": {}, "visibilityRenderer": ":SpriteRenderer", "toggleBehaviours": [":OnUpdateTrigger"]}}}}}})",
                              checkVisibility));
        Step(3);
        EXPECT_EQ(seen->GetComponent<OnUpdateTrigger>()->IsEnabled(), checkVisibility);
    }
}

TEST_F(SceneHelpersTest, FixateTransformKeepsItsWorldScaleAndChosenAxes) {
    // The parent is scaled and moved only after the child exists. Without the component the child
    // at (1, 2, 3) would be carried to (12, 3, 13).
    const Ref<SceneObject> parent = Spawn(R"({"children": [{"name": "Child", "position": [1, 2, 3],
        "components": {"FixateTransform": {"fixateScale": true, "fixatePosition": true, "fixateY": false}}}]})");
    parent->SetLocalScale({2, -4, 1});
    parent->SetPosition(Vec3(10, 11, 10));
    Step();
    const Ref<SceneObject> child = parent->Find("Child");
    // The world scale stays at 1 in spite of the parent's 2 and its mirrored -4.
    EXPECT_EQ(child->Scale(), Vec2(1, 1));
    EXPECT_EQ(child->Position().x, 1);
    EXPECT_EQ(child->Position().z, 3);
    EXPECT_NE(child->Position().y, 2) << "y is free";
}

TEST_F(SceneHelpersTest, SelfDestructorsRemoveTheirObjectWhenTheEffectIsOver) {
    const Ref<SceneObject> timed = Spawn(R"({"components": {"SelfDestruct": {"delay": 1}}})");
    // The detacher covers two particle systems with different lifetimes, one of them on an
    // inactive child. The longer one, up to 2 seconds, decides when the burst goes.
    const Ref<SceneObject> holder = Spawn(R"({"name": "Holder", "children": [{"name": "Burst",
        "components": {"ParticleDetacher": {}}, "children": [
            {"components": {"ParticleSystem": {"lifetime": [0.5, 2]}}},
            {"active": false, "components": {"ParticleSystem": {"lifetime": [1, 1]}}}]}]})");
    const Ref<SceneObject> burst = holder->Find("Burst");
    Step();
    burst->GetComponent<ParticleDetacher>()->Fire();
    // An empty parent reference means the burst now sits at the top level, and this holds as soon
    // as Fire returns.
    EXPECT_EQ(burst->Parent(), Ref<SceneObject>());
    // After 0.9 s the 1 s timer is still running, after 1.1 s it has fired, and after 2.1 s the
    // burst is past its 2 s as well. A Ref tests false once its object is destroyed.
    Advance(0.9);
    EXPECT_TRUE(timed);
    Advance(0.2);
    EXPECT_FALSE(timed);
    EXPECT_TRUE(burst);
    Advance(1);
    EXPECT_FALSE(burst) << "gone after the longest lifetime, 2 s";
}

TEST_F(SceneHelpersTest, ADeathBurstLeavesItsParentPlaysAndGoesWhenItsParticlesStop) {
    // Neither system plays on its own, so the later IsPlaying check proves that Fire started it.
    // "Kept" has both options off and must therefore neither leave its parent nor be destroyed.
    const Ref<SceneObject> holder = Spawn(R"({"name": "Holder", "children": [
        {"name": "Burst", "components": {"DeathParticle": {},
            "ParticleSystem": {"playOnAwake": false, "looping": false, "duration": 0.5, "lifetime": [0.5, 0.5]}}},
        {"name": "Kept", "components": {"DeathParticle": {"detatch": false, "selfDestruct": false},
            "ParticleSystem": {"playOnAwake": false, "looping": false, "duration": 0.5, "lifetime": [0.5, 0.5]}}}]})");
    const Ref<SceneObject> burst = holder->Find("Burst");
    const Ref<SceneObject> kept = holder->Find("Kept");
    Step();
    burst->GetComponent<DeathParticle>()->Fire();
    kept->GetComponent<DeathParticle>()->Fire();
    EXPECT_EQ(burst->Parent(), Ref<SceneObject>());
    EXPECT_EQ(kept->Parent(), holder);
    EXPECT_TRUE(burst->GetComponent<ParticleSystem>()->IsPlaying());
    // Half a second of emission plus particles that live half a second end at about 1 s, so 1.5 s
    // leaves a margin.
    Advance(1.5);
    EXPECT_FALSE(burst) << "destroyed once the system stopped";
    EXPECT_TRUE(kept);
}

TEST_F(SceneHelpersTest, AFollowerTakesItsTargetsPositionLateInTheFrameAndAnOverriderItsMaterial) {
    const Ref<SceneObject> root = Spawn(R"({"name": "Root", "children": [{"name": "Moth", "position": [3, 4]},
        {"name": "Glow", "components": {"FollowObject": {"target": "../Moth"}}},
        {"name": "Lamp", "components": {"SpriteRenderer": {}, "MaterialOverrider": {"material": "materials/glow"}}},
        {"name": "Off", "components": {"SpriteRenderer": {}, "MaterialOverrider": {"material": "materials/glow", "enabled": false}}}]})");
    Step();
    EXPECT_EQ(root->Find("Glow")->Position(), Vec3(3, 4, 0));
    // Moving the target again shows that the follower tracks it from frame to frame and does not
    // just copy its position once.
    root->Find("Moth")->SetPosition({-1, 2, 0});
    Step();
    EXPECT_EQ(root->Find("Glow")->Position(), Vec3(-1, 2, 0));
    const Material* glow = Content::Load<Material>("materials/glow");
    // Compares pointers: the renderer must hold the very material that loading the same path
    // returns.
    EXPECT_EQ(root->Find("Lamp")->GetComponent<SpriteRenderer>()->material, glow);
    EXPECT_NE(root->Find("Off")->GetComponent<SpriteRenderer>()->material, glow) << "only when it wakes enabled";
}

namespace {
// A triangle whose sprite indices 0, 2 and 1 differ from the point order, so a mix-up between
// point and sprite shows in the copy test.
constexpr const char* Pond = R"({"components": {"SpriteShapeRenderer": {"points": [
    {"position": [0, 0], "spriteIndex": 0}, {"position": [1, 0], "spriteIndex": 2, "height": 0.5},
    {"position": [1, 1], "spriteIndex": 1}]}}})";
}

TEST_F(SceneHelpersTest, SpriteShapeAnimateCyclesFramesAndKeepsDisabledPointsOff) {
    const Ref<SceneObject> pond = Spawn(Pond);
    const Ref<SpriteShapeAnimate> animate = pond->AddComponent<SpriteShapeAnimate>();
    // The flags go by point index, so this switches off the middle point alone.
    animate->pointsToDisable = std::vector<bool>{false, true, false};
    // A reference to the renderer's own list, so the loop below sees each change the animation
    // makes.
    const auto& points = pond->GetComponent<SpriteShapeRenderer>()->points;
    std::vector<int> frames;
    for (int step = 0; step < 96; ++step) {
        Step();
        // Records a frame only when it differs from the last one, which reduces 96 steps to the
        // order of the frames, whatever time each is shown.
        if (frames.empty() || frames.back() != points[0].spriteIndex)
            frames.push_back(points[0].spriteIndex);
        // The animated frames are 0 to 5. A disabled point is held at 6 and must not join the
        // cycle at any step.
        ASSERT_EQ(points[1].spriteIndex, 6);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
}

TEST_F(SceneHelpersTest, SpriteShapeCopySplineCopiesTheOutlineAndMarksDisabledPoints) {
    const Ref<SceneObject> origin = Spawn(Pond);
    // The name must be set before the edge is spawned, because the edge finds its origin through
    // the path "/Origin".
    origin->SetName("Origin");
    const Ref<SceneObject> edge = Spawn(R"({"components": {"SpriteShapeRenderer": {}, "SpriteShapeAnimate": {},
        "SpriteShapeCopySpline": {"origin": "/Origin", "heightMode": "BySprite", "heightsBySprite": [1, 2, 3],
                                  "disablingSprites": [false, false, true]}}})");
    const auto& points = edge->GetComponent<SpriteShapeRenderer>()->points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1].position, Vec2(1, 0));
    // The height is looked up by the origin's sprite index: point 1 has sprite 2, so it gets
    // heightsBySprite[2] = 3 and not its own height of 0.5.
    EXPECT_EQ(points[1].height, 3);
    EXPECT_EQ(points[0].height, 1);
    // Sprite 2 is flagged in disablingSprites, which marks point 1 as disabled.
    EXPECT_EQ(points[1].spriteIndex, 6);
    // The origin's sprite 1 is not carried over: a point that stays enabled starts at frame 0.
    EXPECT_EQ(points[2].spriteIndex, 0);
    // The mask is also handed to the animation on the same object, so that it leaves the disabled
    // point alone.
    EXPECT_EQ(*edge->GetComponent<SpriteShapeAnimate>()->pointsToDisable, (std::vector<bool>{false, true, false}));
}

} // namespace Velmora

namespace Velmora {

TEST_F(SceneHelpersTest, PlatformTweaksFollowTheDesktopItRunsOn) {
    const Ref<SceneObject> phoneOnly = Spawn(R"({"components": {"MobileOnly": {"allowInEditor": true}}})");
    Spawn(R"({"components": {"DisableMouseCursor": {}}})");
    Step();
    // Allowing the editor does not help here: on a desktop run the object is switched off all the
    // same.
    EXPECT_FALSE(phoneOnly->ActiveSelf());
    EXPECT_TRUE(Platform::IsCursorLocked());
    // Releases the lock that DisableMouseCursor took, since the platform holds it and not the
    // spawned object.
    Platform::SetCursorLocked(false);

    GameCursorToggle cursor;
    cursor.SetOn(false);
    EXPECT_FALSE(Platform::IsCursorVisible());
    cursor.SetOn(true);
    EXPECT_TRUE(Platform::IsCursorVisible());
}

TEST_F(SceneHelpersTest, AnAnimatorAskedToKeepItsStateResumesWhereItWasOnceItsObjectIsShownAgain) {
    AddAsset<AnimationClip>("anims/sway", R"({"type": "AnimationClip", "length": 1, "loop": true, "tracks": []})");
    // Both states play the same clip, so the state name is what tells a resumed "sway" from a fall
    // back to "still".
    AddAsset<AnimatorController>("anims/banner", R"({"type": "AnimatorController", "layers": [{"name": "Base",
        "states": [{"name": "still", "clip": "anims/sway"}, {"name": "sway", "clip": "anims/sway"}]}]})");
    const Ref<SceneObject> banner = Spawn(R"({"name": "Banner", "components": {
        "Animator": {"controller": "anims/banner"}, "KeepAnimatorStateOnDisable": {}}})");
    const Ref<Animator> animator = banner->GetComponent<Animator>();
    animator->Play("sway");
    Step();
    Advance(0.5);
    // Taken in the middle of the clip, so that a restart from 0 would miss the tolerance of 0.05.
    const float reached = animator->CurrentState().normalizedTime;
    banner->SetActive(false);
    Advance(2);
    banner->SetActive(true);
    Step();
    EXPECT_EQ(animator->CurrentState().name, "sway");
    EXPECT_NEAR(animator->CurrentState().normalizedTime, reached, 0.05f) << "no time passed while it was hidden";
}

TEST_F(SceneHelpersTest, ALinkOpensItsOwnAddressWhenPressed) {
    const Ref<OpenURL> news = Spawn<OpenURL>(R"({"components": {"OpenURL": {"URL": "https://velmora.example/news"}}})");
    const Ref<OpenURL> credits =
        Spawn<OpenURL>(R"({"components": {"OpenURL": {"URL": "https://velmora.example/credits"}}})");
    Step();
    // Two links with different addresses are pressed in turn, so an address shared between
    // components would show up.
    for (const Ref<OpenURL>& link : {news, credits}) {
        link->Open();
        EXPECT_EQ(Platform::LastOpenedUrl(), link->URL);
    }
    // The platform reports failure here, yet the loop above could still read the address, so it is
    // recorded whether or not the opening succeeds.
    EXPECT_FALSE(Platform::OpenUrl("https://velmora.example/")) << "a test has no browser to open it in";
}

TEST_F(SceneHelpersTest, TheIconSetIsThePhonesOnPhonesUnlessADevelopmentBuildAsksOtherwise) {
    // The sets can stay empty because only their identity is compared. The setter keeps plain
    // pointers to these locals.
    GlyphSet pad, phone;
    DefaultTextSpriteAssetSetter& setter = *Make<DefaultTextSpriteAssetSetter>();
    setter.padButtons = &pad;
    setter.mobileButtons = &phone;
    struct Case {
        bool debug, debugMobile, mobile, development;
        GlyphSet* expected;
    };
    // The debug choice counts only in a development build: the fourth case asks for phone icons
    // without one and gets the pad set. In the last case debug forces the pad set on a phone.
    for (const Case& test : std::vector<Case>{{false, false, false, true, &pad},
                                              {false, false, true, false, &phone},
                                              {true, true, false, true, &phone},
                                              {true, true, false, false, &pad},
                                              {true, false, true, true, &pad}}) {
        setter.debug = test.debug;
        setter.debugMobileIcons = test.debugMobile;
        // Platform and build kind are passed as arguments, so the phone cases can run on a
        // desktop.
        EXPECT_EQ(setter.Choice(test.mobile, test.development), test.expected)
            << test.debug << test.debugMobile << test.mobile << test.development;
    }
}

} // namespace Velmora
