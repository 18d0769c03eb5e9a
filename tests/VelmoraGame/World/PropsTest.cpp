/*
 * Checks small scene props one at a time: thrown swords, selectors, trails, material and sprite
 * switches, tweens, magnets, and props that follow or avoid the player. A test usually spawns its
 * object from JSON, moves time on with Step or Advance, and compares the result with numbers
 * worked out from the JSON fields. PlayerPropsTest first loads a scene with a player in it, which
 * its props need. HeldSign is a test-only inspectable, registered as a type so that JSON can name
 * it.
 */
#include "Common/ObjectInspection/MonoInspectableBase.h"
#include "Common/ObjectInspection/ObjectInspector.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Content/Type.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/SortingGroup.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture.h"
#include "Support/GameTest.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/World/Props/FlyingSword.h"
#include "VelmoraGame/World/Props/PlayerLines.h"
#include "VelmoraGame/World/Props/RendererSwitches.h"
#include "VelmoraGame/World/Props/SceneHelpers.h"
#include "VelmoraGame/World/Props/Selectors.h"
#include "VelmoraGame/World/Props/Wobbles.h"

namespace Velmora::Game {

/// A sign whose inspection lasts until the test finishes it.
class HeldSign : public Common::MonoInspectableBase {
public:
    // Holds the inspector's completion callback once OnInspect has run; calling it ends the
    // inspection. A test must therefore start the inspection before it uses this.
    Callback<> finish;

private:
    // Stores the callback without calling it, which is what keeps the inspection open.
    void OnInspect(Callback<> finished) override { finish = std::move(finished); }
};

} // namespace Velmora::Game

namespace Velmora {
using Game::HeldSign;
// The body lists no fields, so the inspectOverride entry used in the JSON below comes from the
// base type.
VELMORA_TYPE(HeldSign, Common::MonoInspectableBase) {}
} // namespace Velmora

namespace Velmora::Game {
namespace {

using PropsTest = GameTest;

TEST_F(PropsTest, AFlyingSwordArcsUpAndLandsBesideWhereItWasThrown) {
    // The checks are ranges, not exact values, because the flight may differ from throw to throw;
    // eight throws sample it. Starting points lie 10 apart, far more than the 2.5 a sword may
    // travel.
    for (int i = 0; i < 8; ++i) {
        const Vec2 start(static_cast<float>(i) * 10, 0);
        const Ref<FlyingSword> sword = Spawn<FlyingSword>(fmt::format(R"({{"name": "Sword", "position": [{}, 0],
            "components": {{"FlyingSword": {{"height": 1.7, "destroyOnHitGround": true, "rotateSpeed": 720,
                                             "groundPivot": "Shadow", "resetGroundPivotAtEnd": true}}}},
            "children": [{{"name": "Shadow"}}]}})",
                                                                      start.x));
        int landed = 0;
        sword->onHitGround.Subscribe(owner, [&] { ++landed; });
        float peak = 0;
        Vec2 last = start;
        // The Ref turns false once the sword is destroyed, which can happen within a Step. Testing
        // it again before reading the position avoids using a destroyed object, and last then
        // keeps the position from the step before.
        while (sword && landed == 0) {
            Step();
            if (!sword)
                break;
            last = sword->Position2D();
            peak = std::max(peak, last.y);
        }
        EXPECT_EQ(landed, 1);
        // The limits lie 0.3 on either side of the height of 1.7, with 0.01 of slack.
        EXPECT_GE(peak, 1.4f - 0.01f);
        EXPECT_LE(peak, 2.0f + 0.01f);
        EXPECT_LE(std::abs(last.y), 0.6f + 0.05f);
        // The absolute value accepts a landing on either side. The slack is there because last may
        // have been read one step before the landing.
        EXPECT_GE(std::abs(last.x - start.x), 1.5f - 0.1f);
        EXPECT_LE(std::abs(last.x - start.x), 2.5f + 0.05f);
        Step();
        EXPECT_FALSE(sword) << "it was destroyed as it landed";
    }
}

TEST_F(PropsTest, AnObjectSelectorShowsOneOptionAndWrapsBothWays) {
    // The JSON leaves A and C active and B inactive, the opposite of what startingIndex 1 asks
    // for, so the selector has to correct all three.
    const Ref<ObjectSelector> selector = Spawn<ObjectSelector>(R"({"name": "Signs", "components": {
        "ObjectSelector": {"optionsAreChildren": true, "startingIndex": 1}},
        "children": [{"name": "A"}, {"name": "B", "active": false}, {"name": "C"}]})");
    // Joins the names of all active children, so two options shown at once would read as "AB" and
    // fail the comparison.
    const auto shown = [&] {
        std::string names;
        for (const auto& child : selector->GetObject().Children())
            if (child->ActiveSelf())
                names += child->Name();
        return names;
    };
    EXPECT_EQ(shown(), "B");
    // Starting from B, the steps go back to A, wrap to C, wrap forward to A and go on to B, so
    // both ends are crossed.
    const struct {
        void (ObjectSelector::*step)();
        std::string shown;
    } steps[] = {{&ObjectSelector::SelectPrevious, "A"},
                 {&ObjectSelector::SelectPrevious, "C"},
                 {&ObjectSelector::SelectNext, "A"},
                 {&ObjectSelector::SelectNext, "B"}};
    for (const auto& [step, expected] : steps) {
        (selector.Get()->*step)();
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(PropsTest, AComponentSelectorFollowsItsAnimatedSelection) {
    const Ref<ComponentSelectorForAnimation> selector = Spawn<ComponentSelectorForAnimation>(R"({"name": "Lamp",
        "components": {"ComponentSelectorForAnimation": {"options": ["Off:SpriteRenderer", "On:SpriteRenderer"]}},
        "children": [{"name": "Off", "components": {"SpriteRenderer": {}}},
                     {"name": "On", "components": {"SpriteRenderer": {}}}]})");
    const auto on = [&](const char* name) {
        return selector->GetObject().Find(name)->GetComponent<SpriteRenderer>()->IsEnabled();
    };
    EXPECT_TRUE(on("Off"));
    EXPECT_FALSE(on("On"));
    // The field is written directly, with no method call to announce it, so a Step has to pass
    // before the change is checked.
    selector->selection = 1;
    Step();
    EXPECT_EQ(selector->ActiveSelection(), 1);
    EXPECT_FALSE(on("Off"));
    EXPECT_TRUE(on("On"));
}

TEST_F(PropsTest, ASpriteTrailStretchesBackToWhereItBeganAndIgnoresSmallMoves) {
    const Ref<SpriteLineTrail> trail = Spawn<SpriteLineTrail>(R"({"name": "Streak", "position": [0, 0],
        "components": {"SpriteRenderer": {"drawMode": "Sliced", "size": [1, 0.25]},
                       "SpriteLineTrail": {"extraSize": 0.5}}})");
    const Ref<SpriteRenderer> sprite = trail->GetComponent<SpriteRenderer>();
    EXPECT_FALSE(sprite->IsEnabled());
    Step();
    EXPECT_TRUE(sprite->IsEnabled());
    // Nothing has moved yet, so the length is the extraSize of 0.5 alone and the 1 from the JSON
    // is replaced.
    EXPECT_FLOAT_EQ(sprite->size->x, 0.5f);

    trail->GetObject().SetPosition(Vec2(-2, 0));
    Step();
    // The distance of 2 from the start plus the extraSize of 0.5 gives 2.5.
    EXPECT_FLOAT_EQ(sprite->size->x, 2.5f);
    EXPECT_NEAR(trail->GetObject().Rotation(), 180, 0.01f) << "its negative x axis points back to the start";
    EXPECT_FLOAT_EQ(sprite->size->y, 0.25f);

    // This is 0.05 further on; following it would make the length 2.55.
    trail->GetObject().SetPosition(Vec2(-2.05f, 0));
    Step();
    EXPECT_FLOAT_EQ(sprite->size->x, 2.5f) << "a move within the tolerance keeps the shape";
}

TEST_F(PropsTest, ASortingOrderSetterRestoresTheOrderItFoundOnWaking) {
    const Ref<SortingGroup> group = Spawn<SortingGroup>(R"({"name": "Tree",
        "components": {"SortingGroup": {"orderInLayer": 3}},
        "children": [{"name": "Front", "components": {"SortingGroupOrderSetter": {"sortingOrder": 9}}}]})");
    const Ref<SortingGroupOrderSetter> setter = group->GetComponentInChildren<SortingGroupOrderSetter>();
    EXPECT_EQ(group->orderInLayer, 9);
    // This change, made while the setter is active, must not be taken for the original: disabling
    // brings back 3, not 5.
    group->orderInLayer = 5;
    setter->SetEnabled(false);
    EXPECT_EQ(group->orderInLayer, 3);
    setter->SetEnabled(true);
    EXPECT_EQ(group->orderInLayer, 9);
}

TEST_F(PropsTest, AMaterialSwitchLastsWhileEnabled) {
    const Ref<SwitchMaterialWhileEnabled> swap = Spawn<SwitchMaterialWhileEnabled>(R"({"name": "Ghost",
        "components": {"SpriteRenderer": {"material": "materials/world"},
                       "SwitchMaterialWhileEnabled": {"target": ".:SpriteRenderer", "material": "materials/unlit"}}})");
    const Ref<SpriteRenderer> sprite = swap->GetComponent<SpriteRenderer>();
    Step();
    EXPECT_EQ(sprite->material, Content::Load<Material>("materials/unlit"));
    // No Step follows SetEnabled, so the material has to change within the call itself. The second
    // round shows that the original is still remembered after being restored once.
    for (int round = 0; round < 2; ++round) {
        swap->SetEnabled(false);
        EXPECT_EQ(sprite->material, Content::Load<Material>("materials/world"));
        swap->SetEnabled(true);
        EXPECT_EQ(sprite->material, Content::Load<Material>("materials/unlit"));
    }
}

TEST_F(PropsTest, ATextureSetterGivesItsRendererItsOwnTextureUnderTheShadersName) {
    const Ref<SpriteRenderer> sprite = Spawn<SpriteRenderer>(R"({"name": "Wall", "components": {"SpriteRenderer": {},
        "ManualPropertyBlockTextureSetter": {"texture": "sprites/bank.png"}}})");
    // The JSON gives no property name, so this relies on _NormalMap being the setter's default.
    const ShaderValue* normals = sprite->Values().Find("_NormalMap");
    ASSERT_NE(normals, nullptr);
    EXPECT_EQ(std::get<Texture*>(*normals), Content::Load<Texture>("sprites/bank.png"));
}

TEST_F(PropsTest, ASpriteFadeSwitchFadesTheChosenEntryInAndTheOthersOut) {
    const Ref<SpriteFadeSwitch> fade = Spawn<SpriteFadeSwitch>(R"({"name": "Roof", "components": {"SpriteFadeSwitch": {
            "states": [{"sprites": ["Outside:SpriteRenderer", "Chimney:SpriteRenderer"]}, {"sprites": ["Inside:SpriteRenderer"]}]}},
        "children": [{"name": "Outside", "components": {"SpriteRenderer": {}}},
                     {"name": "Chimney", "components": {"SpriteRenderer": {}}},
                     {"name": "Inside", "components": {"SpriteRenderer": {}}}]})");
    const auto alpha = [&](const char* name) {
        return fade->GetObject().Find(name)->GetComponent<SpriteRenderer>()->color.a;
    };
    Advance(0.3);
    EXPECT_EQ(fade->CurrentIndex(), 0);
    EXPECT_EQ((std::vector<float>{alpha("Outside"), alpha("Chimney"), alpha("Inside")}), (std::vector<float>{1, 1, 0}));
    fade->SetState(1);
    // The fade must still be running after 0.1 seconds and be over after 0.3, so a change to its
    // default duration can break these checks.
    Advance(0.1);
    EXPECT_GT(alpha("Outside"), 0);
    EXPECT_LT(alpha("Outside"), 1) << "fading, not cut";
    Advance(0.2);
    EXPECT_EQ((std::vector<float>{alpha("Outside"), alpha("Chimney"), alpha("Inside")}), (std::vector<float>{0, 0, 1}));
}

TEST_F(PropsTest, ATweenToTargetReplaysFromTheStartAtEachEnable) {
    const Ref<SceneObject> root = Spawn(R"({"name": "Boat", "children": [
        {"name": "Dock", "position": [4, 0]},
        {"name": "Hull", "position": [0, 0], "components": {"TweenToTargetOnEnable": {"targetRef": "../Dock",
                                                                                      "duration": 1}}}]})");
    const Ref<SceneObject> hull = root->Find("Hull");
    for (int round = 0; round < 2; ++round) {
        // The hull covers 4 units in one second, so it is near x = 2 at half time and exactly at 4
        // after 1.1 seconds.
        Advance(0.5);
        EXPECT_NEAR(hull->Position2D().x, 2, 0.1f) << round;
        Advance(0.6);
        EXPECT_EQ(hull->Position2D(), Vec2(4, 0)) << round;
        // Switching the hull off must put it back at its start at once. Switching it on again
        // begins the tween that the next round measures.
        hull->SetActive(false);
        EXPECT_EQ(hull->Position2D(), Vec2(0, 0));
        hull->SetActive(true);
    }
}

TEST_F(PropsTest, APunchFixateHoldsItsWorldPoseWhileItsParentShakes) {
    const Ref<PunchSpriteFixate> fixate = Spawn<PunchSpriteFixate>(R"({"name": "Sign", "children": [
        {"name": "Face", "position": [1, 0], "components": {"PunchSpriteFixate": {}}}]})");
    SceneObject& parent = *fixate->GetObject().Parent();
    Step();
    // Without the fixate the face would move along to (1.3, 0.2). To stay at (1, 0) it needs a
    // local offset of (0.7, -0.2), and disabling must restore the local (1, 0).
    parent.SetPosition(Vec2(0.3f, 0.2f));
    Step();
    EXPECT_EQ(fixate->Position2D(), Vec2(1, 0));
    fixate->SetEnabled(false);
    EXPECT_EQ(fixate->GetObject().LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(PropsTest, AMagnetPullsItsMoverToTheFirstTaggedColliderOnly) {
    const Ref<MagnetTrigger> magnet = Spawn<MagnetTrigger>(R"({"name": "Coin", "position": [0, 0], "components": {
        "MagnetTrigger": {"requiredTag": "Player", "smoothPullTime": 0.1},
        "CircleCollider2D": {"isTrigger": true, "radius": 2}}})");
    // The rock overlaps the magnet's circle but has no tag, so it must not become the target.
    Spawn(R"({"name": "Rock", "position": [1, 0], "components": {"Rigidbody2D": {"bodyType": "Kinematic"},
        "CircleCollider2D": {"radius": 0.3}}})");
    Step(3);
    EXPECT_FALSE(magnet->Target());
    const Ref<SceneObject> hand = Spawn(R"({"name": "Hand", "tag": "Player", "position": [-1.5, 0.5],
        "components": {"Rigidbody2D": {"bodyType": "Kinematic"}, "CircleCollider2D": {"radius": 0.3}}})");
    Step(2);
    // This lies well outside the radius of 2, so the pull has to go on after the contact has
    // ended.
    hand->SetPosition(Vec2(-8, 0.5f));
    Advance(2);
    EXPECT_LE(glm::distance(magnet->Position2D(), Vec2(-8, 0.5f)), 0.05f) << "pulled on for good";
}

TEST_F(PropsTest, PropagatedSizesFollowTheTiledSource) {
    const Ref<PropagateSpriteSize> propagate = Spawn<PropagateSpriteSize>(R"({"name": "Bridge", "components": {
        "SpriteRenderer": {"sprite": "sprites/world/ground", "drawMode": "Tiled", "size": [4, 2]},
        "BoxCollider2D": {"size": [1, 1]},
        "PropagateSpriteSize": {"self": ".:SpriteRenderer",
            "colliderTargets": [{"target": ".:BoxCollider2D", "scaling": [1, 0.5], "margin": [0.5, 0],
                                 "autoOffset": true, "scaledOffset": [0, -0.25]}]}}})");
    propagate->Refresh();
    const Ref<BoxCollider2D> box = propagate->GetComponent<BoxCollider2D>();
    // The source measures 4 by 2. The width is 4 * 1 - 0.5 = 3.5 and the height 2 * 0.5 - 0 = 1;
    // the offset's y is 2 * -0.25 = -0.5.
    EXPECT_EQ(box->Size(), Vec2(3.5f, 1));
    EXPECT_EQ(box->Offset(), Vec2(0, -0.5f));
}

class PlayerPropsTest : public GameTest {
public:
    PlayerPropsTest() {
        // The scene gets one step to start before the player is looked up, and the tests rely on
        // player being set from then on.
        LoadScene(R"([{"name": "Root", "components": {"IngameScene": {}, "SceneStarter": {}}},
                      {"name": "Player", "template": "templates/player", "position": [0, 0]}])");
        Step();
        player = Common::GetSceneComponent<PlayerCharacter>();
    }
    Ref<PlayerCharacter> player;
};

TEST_F(PlayerPropsTest, AFireflyKeepsItsDistanceFromThePlayerAndGoesHomeAfter) {
    const Ref<Firefly> firefly = Spawn<Firefly>(R"({"name": "Firefly", "position": [6, 0], "components": {
        "Firefly": {"smoothTime": 0.2}, "CircleCollider2D": {"isTrigger": true, "radius": 5}},
        "children": [{"name": "Glow", "components": {"DynamicWobble": {"range": 0.1}, "SpriteRenderer": {}}}]})");
    Step(2);
    EXPECT_EQ(firefly->TargetWorldPosition(), Vec2(6, 0)) << "the player stands inside its area but beyond its range";

    player->GetObject().SetPosition(Vec2(5, 0));
    Step(2);
    const Vec2 centre = player->Body()->rb->Position();
    // At x = 5 the player is only about 1 from the firefly's home, so the target has to move out
    // until it is 2.5 from the body. The distance is taken from the rigid body's position, not the
    // object's.
    EXPECT_NEAR(glm::distance(firefly->TargetWorldPosition(), centre), 2.5f, 0.01f);
    EXPECT_GT(firefly->TargetWorldPosition().x, centre.x) << "away from the player";

    player->GetObject().SetPosition(Vec2(-20, 0));
    Advance(3);
    EXPECT_EQ(firefly->TargetWorldPosition(), Vec2(6, 0));
    // The target is home exactly, but the firefly itself eases towards it. Three seconds are 15
    // times its smoothTime, enough to come within 0.2.
    EXPECT_LE(glm::distance(firefly->Position2D(), Vec2(6, 0)), 0.2f);
}

TEST_F(PlayerPropsTest, ALineRunsFromItsObjectToThePlayersPivot) {
    const Ref<LineToPlayer> line = Spawn<LineToPlayer>(R"({"name": "Tether", "position": [3, 2], "components": {
        "LineRenderer": {"positions": [[0, 0, 0], [0, 0, 0]]}, "LineToPlayer": {}}})");
    Step();
    const Ref<LineRenderer> renderer = line->GetComponent<LineRenderer>();
    EXPECT_EQ(renderer->positions[0], Vec3(3, 2, 0));
    // The pivot is compared in two dimensions, and the z of the line's end is checked on its own
    // because it must be 0.
    EXPECT_EQ(Vec2(renderer->positions[1]), player->Body()->GetPivot("throw")->Position2D());
    EXPECT_EQ(renderer->positions[1].z, 0);
}

TEST_F(PlayerPropsTest, AnInspectMarkerRestsOnTheTargetedThingsPointAndHoldsStillDuringTheInspection) {
    const Ref<HeldSign> sign = Spawn<HeldSign>(R"({"name": "Sign", "position": [1, 0], "components": {
        "HeldSign": {"inspectOverride": "Point"}, "BoxCollider2D": {"isTrigger": true, "size": [0.5, 0.5]}},
        "children": [{"name": "Point", "position": [0, 1.5]}]})");
    // The marker starts far from the sign, so reaching the point at (1, 0) + (0, 1.5) = (1, 1.5)
    // takes a real move.
    const Ref<FollowPlayerInspectPoint> marker = Spawn<FollowPlayerInspectPoint>(
        R"({"name": "Marker", "position": [9, 9], "components": {"FollowPlayerInspectPoint": {}}})");
    const Ref<Common::ObjectInspector> inspector = player->Body()->inspect;
    Step(2);
    // The target is held as the interface, whose address inside the sign may differ from the
    // sign's own. The cast makes both sides point at the same part.
    ASSERT_EQ(inspector->Target().Get(), static_cast<Common::IInspectable*>(sign.Get()));
    EXPECT_EQ(marker->Position(), Vec3(1, 1.5f, 0));

    inspector->Inspect({});
    const Ref<SceneObject> point = sign->GetObject().Find("Point");
    // Moves the point during the inspection, so that a held marker can be told from one that still
    // follows. Once finish has been called, the marker must catch up with it.
    point->SetPosition(Vec2(1, 3));
    Step();
    EXPECT_EQ(marker->Position(), Vec3(1, 1.5f, 0)) << "held while the sign is being inspected";
    sign->finish();
    Step();
    EXPECT_EQ(marker->Position(), Vec3(1, 3, 0));

    sign->GetObject().Destroy();
    Step(2);
    EXPECT_EQ(marker->Position(), Vec3(1, 3, 0)) << "with nothing targeted it stays where it was";
}

TEST_F(PlayerPropsTest, AFollowCamFollowsThePlayerOnlyWithTheConfinerItRequires) {
    const struct {
        const char* confiner;
        bool requireConfiner;
        bool follows;
    } cases[] = {
        {"", true, false},
        {R"(, "CameraConfiner": {"area": [-10, -10, 20, 20]})", true, true},
        {"", false, true},
    };
    for (const auto& [confiner, requireConfiner, follows] : cases) {
        // The confiner text goes after the PlayerFollowCam entry as a further component, which is
        // why it starts with a comma.
        const Ref<PlayerFollowCam> cam = Spawn<PlayerFollowCam>(fmt::format(R"({{"name": "Cam", "components": {{
            "VirtualCamera": {{}}, "PlayerFollowCam": {{"requireConfiner": {}}}{}}}}})",
                                                                            requireConfiner, confiner));
        Step();
        EXPECT_EQ(cam->GetComponent<VirtualCamera>()->follow == &player->GetObject(), follows) << confiner;
        // The camera has to be gone before the next case spawns its own, so that the cases stay
        // apart.
        cam->GetObject().Destroy();
        Step();
    }
}

} // namespace
} // namespace Velmora::Game
