/*
 * Checks that a pool hands a released copy out again once, and that it destroys objects which did
 * not come from it.
 */
#include "Engine/Pooling/ObjectPool.h"

#include "Support/GameTest.h"

namespace Velmora {
namespace {

using ObjectPoolTest = GameTest;

TEST_F(ObjectPoolTest, AReleasedCopyIsReusedOnceAndOthersAreDestroyed) {
    AddFile("templates/ball.json", R"({"name": "Ball"})");
    const auto* ball = Content::Load<SceneObject>("templates/ball");
    const Ref<SceneObject> first = ObjectPool::Spawn(ball);
    ObjectPool::Release(*first);
    // A second release of the same copy must not queue it twice, or two later spawns would share
    // one object.
    ObjectPool::Release(*first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(ObjectPool::WaitingCount(ball), 1);

    const Ref<SceneObject> again = ObjectPool::Spawn(ball, {.position = Vec3(2, 3, 0)});
    const Ref<SceneObject> fresh = ObjectPool::Spawn(ball);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->Position2D(), Vec2(2, 3));
    EXPECT_NE(fresh, first);

    const Ref<SceneObject> stranger = SceneObject::Create("Stranger");
    ObjectPool::Release(*stranger);
    // The reference is checked after a frame has run.
    Step();
    EXPECT_FALSE(stranger);
}

} // namespace
} // namespace Velmora
