/*
 * Sets up a camera brain with two virtual cameras and checks which of them it shows, how it moves
 * the view from one to the other, and where following, confining and target groups put a camera.
 * Tests change priorities, activity or targets and then step the game, as the brain and the
 * cameras take up changes during a step. Results are read from the brain's own position, which
 * includes blending, or from a virtual camera's view centre, which does not.
 */
#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Cameras/CameraConfiner.h"
#include "Engine/Cameras/CameraTargetGroup.h"
#include "Engine/Tweens/Tweens.h"

#include "Support/GameTest.h"

namespace Velmora {
namespace {

class CameraRigTest : public GameTest {
public:
    CameraRigTest() {
        brain = Spawn<CameraBrain>(R"({"name": "Main Camera", "position": [0, 0, -10],
            "components": {"CameraBrain": {"defaultBlend": {"style": "Linear", "time": 1}}}})");
        wide = Spawn<VirtualCamera>(R"({"name": "Wide", "position": [0, 0],
            "components": {"VirtualCamera": {"priority": 10}}})");
        // Has the higher priority but starts inactive, so the closing step makes "Wide" live, and
        // a test starts a blend just by activating this one.
        fight = Spawn<VirtualCamera>(R"({"name": "Fight", "position": [10, 4], "active": false,
            "components": {"VirtualCamera": {"priority": 20}}})");
        Step();
    }

    Vec2 View() const { return brain->GetObject().Position2D(); }

    Ref<CameraBrain> brain;
    Ref<VirtualCamera> wide;
    Ref<VirtualCamera> fight;
};

TEST_F(CameraRigTest, HighestPriorityIsLiveAndTheLastEnabledWinsTies) {
    struct Case {
        int widePriority;
        int fightPriority;
        bool enableWideLast;
        const char* live;
    };
    for (const Case c : {Case{10, 20, false, "Fight"}, Case{30, 20, false, "Wide"}, Case{15, 15, false, "Fight"},
                         Case{15, 15, true, "Wide"}}) {
        // Both are switched off first, so that the order of enabling below is the only thing that
        // settles a tie. One goes by its component and the other by its object, and both ways have
        // to count.
        wide->SetEnabled(false);
        fight->GetObject().SetActive(false);
        wide->priority = c.widePriority;
        fight->priority = c.fightPriority;
        if (c.enableWideLast) {
            fight->GetObject().SetActive(true);
            wide->SetEnabled(true);
        } else {
            wide->SetEnabled(true);
            fight->GetObject().SetActive(true);
        }
        Step();
        EXPECT_EQ(brain->ActiveCamera()->Name(), c.live) << c.widePriority << " " << c.fightPriority;
        EXPECT_TRUE(brain->ActiveCamera()->IsLive());
    }
}

TEST_F(CameraRigTest, DestroyingTheLiveCameraHandsTheViewToTheNext) {
    fight->GetObject().SetActive(true);
    Advance(1.5);
    EXPECT_EQ(brain->ActiveCamera(), fight);
    fight->GetObject().Destroy();
    Step(2);
    EXPECT_EQ(brain->ActiveCamera(), wide);
    // The camera blended from no longer exists, yet the view still has to glide from where it was
    // rather than jump.
    EXPECT_TRUE(brain->IsBlending());
    Advance(1.5);
    EXPECT_EQ(View(), Vec2(0, 0));
}

TEST_F(CameraRigTest, ActivatingACameraBlendsAndTheBlendAlwaysEnds) {
    struct Case {
        CameraBlend blend;
        Vec2 halfway;
        int framesToEnd;
    };
    for (const Case& c : {Case{{BlendStyle::Linear, 1}, {5, 2}, 60}, Case{{BlendStyle::EaseInOut, 1}, {5, 2}, 60},
                          Case{{BlendStyle::Cut, 1}, {10, 4}, 1}}) {
        fight->GetObject().SetActive(false);
        // Longer than the 60 steps of a one-second blend, so the view is back on "Wide" before the
        // next case begins.
        Step(70);
        ASSERT_EQ(View(), Vec2(0, 0));
        brain->defaultBlend = c.blend;
        fight->GetObject().SetActive(true);
        Step();
        // Holds for a cut too: it counts as a blend for the step in which it begins.
        EXPECT_TRUE(brain->IsBlending());
        Step(30);
        EXPECT_NEAR(View().x, c.halfway.x, 0.2f) << EnumName(c.blend.style);
        EXPECT_NEAR(View().y, c.halfway.y, 0.1f) << EnumName(c.blend.style);
        int frames = 1;
        // The count starts at 1, so a cut, long over by now, stays at 1, and a one-second blend
        // with about 30 steps left reaches about 31. The limit of 200 keeps a blend that never
        // ends from hanging the test.
        while (brain->IsBlending() && frames < 200) {
            Step();
            ++frames;
        }
        EXPECT_NEAR(frames, c.blend.style == BlendStyle::Cut ? 1 : 31, 1) << EnumName(c.blend.style);
        EXPECT_EQ(View(), Vec2(10, 4));
    }
}

TEST_F(CameraRigTest, ABlendOverrideCanTurnEveryBlendIntoACut) {
    // The override belongs to the class and not to this brain, so it stays in force until it is
    // cleared below. After that the default one-second blend applies again.
    CameraBrain::SetBlendOverride([](const VirtualCamera*, const VirtualCamera&, CameraBlend) {
        return CameraBlend{BlendStyle::Cut, 0};
    });
    fight->GetObject().SetActive(true);
    Step();
    EXPECT_EQ(View(), Vec2(10, 4));
    Step();
    EXPECT_FALSE(brain->IsBlending());
    CameraBrain::ClearBlendOverride();
    fight->GetObject().SetActive(false);
    Step(2);
    EXPECT_TRUE(brain->IsBlending());
}

TEST_F(CameraRigTest, FollowIsSmoothedAndKeepsWhatElseMovesTheCamera) {
    Ref<SceneObject> player = SceneObject::Create("Player");
    wide->follow = player;
    wide->damping = {0.2f, 0.2f};
    // Puts the camera on its target at once, so the smoothing measured next starts from 0.
    wide->SnapToTarget();
    Step();
    player->SetPosition(Vec2(6, 0));
    Step();
    const float afterOneFrame = wide->ViewCenter().x;
    EXPECT_GT(afterOneFrame, 0);
    EXPECT_LT(afterOneFrame, 6);
    Advance(2);
    EXPECT_NEAR(wide->ViewCenter().x, 6, 0.01f);

    // The shake moves the camera's object while the follow is also placing it, and must not be
    // overwritten. The player never leaves y = 0, so any movement in y comes from the shake.
    Tweens::Shake(wide->GetObject(), 0.5f, {1, 1, 0});
    bool shook = false;
    for (int i = 0; i < 20; ++i) {
        Step();
        shook = shook || std::abs(View().y) > 0.05f;
    }
    EXPECT_TRUE(shook);
    Advance(1);
    EXPECT_NEAR(View().x, 6, 0.01f);
    EXPECT_NEAR(View().y, 0, 0.01f);
}

TEST_F(CameraRigTest, AMovingParentDoesNotPushAFollowingCamera) {
    Ref<SceneObject> player = SceneObject::Create("Player");
    // The camera is a child of what it follows, so the player's move already carries it along.
    // Without damping it must land exactly on x; adding the follow on top of the carried move
    // would overshoot.
    wide->GetObject().SetParent(player);
    wide->follow = player;
    wide->damping = {0, 0};
    for (float x : {1.0f, 3.0f, 7.0f}) {
        player->SetPosition(Vec2(x, 0));
        Step();
        EXPECT_FLOAT_EQ(wide->ViewCenter().x, x);
    }
}

TEST_F(CameraRigTest, ConfinerKeepsTheViewInsideItsArea) {
    Ref<SceneObject> player = SceneObject::Create("Player");
    wide->follow = player;
    wide->damping = {0, 0};
    Ref<CameraConfiner> confiner = wide->GetObject().AddComponent<CameraConfiner>();
    struct Case {
        Rect area;
        std::vector<Vec2> points;
        Vec2 target;
        Vec2 view;
    };
    // The view reaches 20 to each side and 11.25 up and down. In an area ending at 50 and 20, its
    // centre therefore stops at 30 and 8.75. An area of 20 by 10 is smaller than the view, which
    // is then centred on it at (10, 5). Points confine only the centre: (10, 5) lies inside the
    // triangle and stays, while (0, 20) moves to the nearest point of the slanted edge, (10, 10).
    const Case cases[] = {
        {Rect::FromSize({-50, -20}, {100, 40}), {}, {0, 0}, {0, 0}},
        {Rect::FromSize({-50, -20}, {100, 40}), {}, {60, 30}, {30, 8.75f}},
        {Rect::FromSize({0, 0}, {20, 10}), {}, {60, 30}, {10, 5}},
        {{}, {{0, 0}, {30, 0}, {30, 30}}, {10, 5}, {10, 5}},
        {{}, {{0, 0}, {30, 0}, {30, 30}}, {0, 20}, {10, 10}},
    };
    for (const Case& c : cases) {
        confiner->area = c.area;
        confiner->points = c.points;
        player->SetPosition(c.target);
        Step();
        EXPECT_NEAR(wide->ViewCenter().x, c.view.x, 1e-4f) << c.target.x << "," << c.target.y;
        EXPECT_NEAR(wide->ViewCenter().y, c.view.y, 1e-4f) << c.target.x << "," << c.target.y;
    }
}

TEST_F(CameraRigTest, TargetGroupFollowsTheWeightedCentreOfItsLivingMembers) {
    Ref<CameraTargetGroup> group =
        Spawn<CameraTargetGroup>(R"({"name": "Group", "components": {"CameraTargetGroup": {}}})");
    Ref<SceneObject> a = SceneObject::Create("A");
    Ref<SceneObject> b = SceneObject::Create("B");
    a->SetPosition(Vec2(0, 0));
    b->SetPosition(Vec2(8, 4));
    group->AddMember(a, 1, 5);
    group->AddMember(b, 3, 1);
    // Adding a member again replaces its weight and radius instead of listing it twice.
    group->AddMember(b, 3, 2);
    EXPECT_EQ(group->members.size(), 2u);
    wide->follow = group->GetObject();
    wide->damping = {0, 0};
    Step();
    // Weights 1 and 3 give (0 * 1 + 8 * 3) / 4 = 6 and (0 * 1 + 4 * 3) / 4 = 3.
    EXPECT_EQ(wide->ViewCenter(), Vec2(6, 3));
    // Given as lowest and highest corner, around a circle of radius 5 at (0, 0) and one of radius
    // 2 at (8, 4). The upper corner (10, 6) shows that the second radius given for "B" is in use.
    EXPECT_EQ(group->Bounds(), (Rect{{-5, -5}, {10, 6}}));
    b->Destroy();
    Step(2);
    // Only "A" still counts, so the centre falls back to its position.
    EXPECT_EQ(wide->ViewCenter(), Vec2(0, 0));
    group->RemoveMember(a);
    EXPECT_EQ(group->FindMember(a), -1);
}

} // namespace
} // namespace Velmora
