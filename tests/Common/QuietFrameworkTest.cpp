/*
 * Runs a buff, a looping animation and a UI follower together and requires that 60 settled frames
 * make no allocation. The scene is loaded and the buff added first, a few frames pass to settle,
 * and then the allocation counter is read before and after.
 */
#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Buffs/StatBuffAsset.h"
#include "Common/UI/UIFollowers.h"
#include "Engine/Animation/AnimationClip.h"
#include "Support/Allocations.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using QuietFrameworkTest = GameTest;

TEST_F(QuietFrameworkTest, RunningBuffsClipsAndFollowersAllocateNothingInAQuietFrame) {
    AddAsset<AnimationClip>("anims/idle", R"({"type": "AnimationClip", "length": 10})");
    AddAsset<Common::AnimationSetup>(
        "anims/guard", R"({"type": "AnimationSetup", "entries": [{"id": "idle", "clip": "anims/idle"}]})");
    // The buff has no duration, so it cannot run out and change the work done during the measured
    // frames.
    auto* curse = AddAsset<Common::StatBuffAsset>("buffs/curse", R"({"type": "StatBuffAsset", "statId": "speed",
        "hasDuration": false, "modifier": {"mode": "Multiply", "value": 0.5}})");
    LoadScene(R"([{"name": "Main Camera", "tag": "MainCamera", "components": {"Camera": {}}},
        {"name": "Guard", "components": {"StatsHolder": {}, "BuffHolder": {},
            "CallbackAnimationPlayer": {"autoInit": true, "setup": "anims/guard", "autoPlayLooped": "idle"}}},
        {"name": "Canvas", "components": {"Canvas": {}}, "children": [
            {"name": "Box", "components": {"RectTransform": {"sizeDelta": [20, 20]},
                "UIFollowObject": {"target": "/Guard"}, "ConstrainRectTransformToParent": {}}}]}])");
    Ref<SceneObject> guard = Scenes::Find("Guard");
    guard->GetComponent<Common::StatsHolder>()->CreateStat("speed", 4);
    guard->GetComponent<Common::BuffHolder>()->AddBuff(*curse);
    // These frames take up the one-time allocations of starting up, so that they do not count.
    Step(5);
    const std::size_t before = Testing::AllocationCount();
    Step(60);
    EXPECT_EQ(Testing::AllocationCount(), before);
    // 4 times 0.5 is 2, which shows that the buff was still in force and the frames were not quiet
    // for lack of work.
    EXPECT_EQ(guard->GetComponent<Common::StatsHolder>()->GetStat("speed").Value(), 2);
}

} // namespace
} // namespace Velmora
