/*
 * Moves a world object under a fixed camera and checks how a canvas box follows it: which side of
 * the screen it reports, when it glides or jumps, and how it stays inside the canvas. The
 * fixture's constructor loads the scene, records the side events and steps until the box has
 * reached the speaker, so each follower test starts from a settled position. Expected positions
 * are canvas pixels worked out from world units. The last test is separate and covers the minimum
 * width fitter on rows it spawns itself.
 */
#include "Common/UI/UIFollowers.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using Common::UIFollowObject;

// The camera at the origin shows 40 by 22.5 units on a picture 640 by 360 pixels wide, 16 pixels a unit.
class UIFollowersTest : public GameTest {
protected:
    // The speaker at x -4 is 16 units from the left edge of the view at -20, so the box belongs at
    // 16 * 16 = 256 pixels.
    UIFollowersTest() {
        LoadScene(R"([{"name": "Main Camera", "tag": "MainCamera", "components": {"Camera": {}}},
            {"name": "Speaker", "position": [-4, 0]},
            {"name": "Canvas", "components": {"Canvas": {}}, "children": [
                {"name": "Box", "components": {"RectTransform": {"sizeDelta": [20, 20], "anchorMin": [0, 0],
                    "anchorMax": [0, 0]}, "UIFollowObject": {"target": "/Speaker"}}}]}])");
        speaker = Scenes::Find("Speaker");
        follower = Scenes::Find("Canvas/Box")->GetComponent<UIFollowObject>();
        follower->SetToCanvasLeftSide.Subscribe(owner, [this] { sides.push_back("left"); });
        follower->SetToCanvasRightSide.Subscribe(owner, [this] { sides.push_back("right"); });
        Step(2);
    }
    /// Puts the speaker at this fraction of the screen's width.
    void MoveSpeakerTo(float fraction) {
        // The view runs from -20 to 20, so a fraction of 0.5 gives x 0 and 0.55 gives x 2.
        speaker->SetPosition(Vec2(fraction * 40 - 20, 0));
        Step();
    }
    Vec2 BoxPosition() const { return Vec2(follower->Position()); }

    Ref<SceneObject> speaker;
    Ref<UIFollowObject> follower;
    std::vector<std::string> sides;
};

TEST_F(UIFollowersTest, TheSideHoldsNearTheMiddleUnlessToleranceIsOff) {
    EXPECT_TRUE(follower->IsOnLeftSide());
    // Passing the middle by 0.02 is within the tolerance and by 0.05 is beyond it. Coming back to
    // 0.48 again keeps the side, until Refresh(false) drops the tolerance and the plain comparison
    // with the middle gives left.
    MoveSpeakerTo(0.52f);
    EXPECT_TRUE(follower->IsOnLeftSide());
    MoveSpeakerTo(0.55f);
    EXPECT_FALSE(follower->IsOnLeftSide());
    MoveSpeakerTo(0.48f);
    EXPECT_FALSE(follower->IsOnLeftSide());
    follower->Refresh(false);
    EXPECT_TRUE(follower->IsOnLeftSide());
    // The starting left side is not in the list; the entries are the two changes.
    EXPECT_EQ(sides, (std::vector<std::string>{"right", "left"}));
}

TEST_F(UIFollowersTest, FarTargetsAreJumpedToAndNearOnesGlidedTo) {
    EXPECT_NEAR(BoxPosition().x, 256, 0.5f); // jumped there from the origin
    speaker->SetPosition(Vec2(-2, 0));       // 32 pixels on: it glides
    Step();
    Step();
    // The goal is (-2 + 20) * 16 = 288, so after two steps the box must lie strictly between its
    // old place at 256 and there.
    EXPECT_GT(BoxPosition().x, 257);
    EXPECT_LT(BoxPosition().x, 287);
    // The new goal is (10 + 20) * 16 = 480, more than 190 pixels from wherever the glide has got
    // to.
    speaker->SetPosition(Vec2(10, 0)); // far: it jumps
    Step(2);
    EXPECT_NEAR(BoxPosition().x, 480, 0.5f);
}

TEST_F(UIFollowersTest, WithoutATargetItKeepsGoingToTheLastPositionAndStaysInside) {
    speaker->SetPosition(Vec2(-2, 0));
    // This step lets the follower see the new position before its target is cleared; the 30 steps
    // after that give the glide time to finish at 288.
    Step();
    follower->target = {};
    Step(30);
    EXPECT_NEAR(BoxPosition().x, 288, 0.5f);
    follower->offset = {0, 1000};
    follower->target = speaker;
    Step(3);
    // The canvas is 360 high and the box 20, so its centre can go no higher than 360 - 10 = 350.
    EXPECT_NEAR(BoxPosition().y, 350, 0.5f); // pushed down inside the canvas
    EXPECT_TRUE(follower->IsForcedUnder());
}

TEST_F(UIFollowersTest, AChildThatIsWideEnoughKeepsItsWidth) {
    // The label prefers 150, above the minimum of 120, so the group goes on controlling widths.
    Ref<SceneObject> row = Spawn(R"({"name": "Row", "components": {"RectTransform": {"sizeDelta": [300, 40]},
        "HorizontalLayoutGroup": {"childControlWidth": true, "childForceExpandWidth": false}},
        "children": [{"name": "Label", "components": {"RectTransform": {}, "LayoutElement": {"preferredWidth": 150}}},
                     {"name": "Fitter", "components": {"UIMinSizeFitter": {"minSize": 120, "group": "/Row",
                         "scalableChild": "/Row/Label"}}}]})");
    Step(2);
    EXPECT_TRUE(row->GetComponent<HorizontalLayoutGroup>()->childControlWidth);
    EXPECT_EQ(row->Find("Label")->GetComponent<RectTransform>()->Size().x, 150);
    // Here the label prefers 50, below 120, so the group's width control is switched off and the
    // label is set to 120. The root needs a name of its own because the paths are absolute and Row
    // still exists.
    Ref<SceneObject> narrow = Spawn(R"({"name": "Narrow", "components": {"RectTransform": {"sizeDelta": [300, 40]},
        "HorizontalLayoutGroup": {"childControlWidth": true, "childForceExpandWidth": false}},
        "children": [{"name": "Label", "components": {"RectTransform": {}, "LayoutElement": {"preferredWidth": 50}}},
                     {"name": "Fitter", "components": {"UIMinSizeFitter": {"minSize": 120, "group": "/Narrow",
                         "scalableChild": "/Narrow/Label"}}}]})");
    Step(2);
    EXPECT_FALSE(narrow->GetComponent<HorizontalLayoutGroup>()->childControlWidth);
    EXPECT_EQ(narrow->Find("Label")->GetComponent<RectTransform>()->Size().x, 120);
}

} // namespace
} // namespace Velmora
