/*
 * Checks how an enemy's detector picks, keeps and loses its target: by a circle that widens on
 * detection, by a timed or open-ended global lock, and with a second unit in reach. The fixture
 * records reported changes in a list, and PlacePlayer moves the player along the x axis and lets
 * two frames pass before a test looks. Distances are measured from the enemy at x = 4.
 */
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/Colliders.h"
#include "VelmoraGame/EnemyLogic/PlayerChecker.h"

namespace Velmora::Game {

/// A counterer unit that only stands there.
class StandingUnit final : public MonoBehaviour, public ICountererUnit {
public:
    // The answers are constants: alive, enabled and not invulnerable, but without counter, block
    // or shove. The reactions to hits are empty, so nothing that happens to the unit changes how
    // it appears to the checker.
    bool HasCounter() const override { return false; }
    bool HasCounterTag(const std::string&) const override { return false; }
    bool HasBlock() const override { return false; }
    bool IsCriticalEnabled() const override { return false; }
    SceneObject& Transform() const override { return GetObject(); }
    bool IsInvulnerable() const override { return false; }
    Vec3 Direction() const override { return Vec3(0); }
    bool IsUnitAlive() const override { return true; }
    bool CanBeShoved() const override { return false; }
    bool IsUnitEnabled() const override { return true; }
    SceneObject& GetSceneObject() const override { return GetObject(); }
    void OnShovedBy(IShover&, const KnockbackPreset*) override {}
    void OnHitCounter(const std::shared_ptr<CounterContext>&) override {}
    void OnBlocked(CounterableHitbox&, ICounterableUnit&) override {}
    void OnHitBy(CounterableHitbox&, ICounterableUnit&, bool) override {}

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game

namespace Velmora {
using Game::StandingUnit;
// Registers the type so that a scene's JSON can create it by name; the empty body describes no
// fields.
VELMORA_TYPE(StandingUnit, MonoBehaviour) {}
} // namespace Velmora

namespace Velmora::Game {
namespace {

/// The enemy stands at (4, 0) and the player, at first, at the origin, inside its checker of radius 6.5.
class PlayerCheckerTest : public EnemyCoreTest {
protected:
    void SetUp() override {
        EnemyCoreTest::SetUp();
        SpawnEnemy();
        checker = Body().playerChecker;
        // The player is already the target when this subscription is made, so the list starts
        // empty and holds only later changes.
        checker->TargetChanged.Subscribe(owner,
                                         [this](const Ref<ICountererUnit>& target) { changes.push_back(target); });
    }
    // The scene outlives the fixture's members; its last exits must not reach them.
    void TearDown() override { checker->TargetChanged.Clear(); }
    void PlacePlayer(float x) {
        // The frames after the move let the checker notice that the player has entered or left its
        // circle.
        player->GetObject().SetPosition(Vec2(x, 0));
        Step(2);
    }

    Ref<PlayerChecker> checker;
    std::vector<Ref<ICountererUnit>> changes;
};

TEST_F(PlayerCheckerTest, WidensOnDetectionSoThePlayerIsLostOnlyFartherAway) {
    ASSERT_TRUE(checker->HasTarget());
    EXPECT_EQ(checker->Target(), Ref<ICountererUnit>(player));
    // Detection has already widened the circle from 6.5 to 12.
    EXPECT_FLOAT_EQ(checker->dynamicCollider->Radius(), 12);
    PlacePlayer(-7);
    EXPECT_TRUE(checker->HasTarget()) << "11 away, within the widened 12";
    EXPECT_TRUE(changes.empty());
    // From x = 4 to -9 is 13, outside the widened circle. Losing the target shrinks it back to
    // 6.5, so the player must come closer to be seen again than to stay seen.
    PlacePlayer(-9);
    EXPECT_FALSE(checker->HasTarget());
    EXPECT_FALSE(checker->Target());
    EXPECT_FLOAT_EQ(checker->dynamicCollider->Radius(), 6.5f);
    // The loss is reported once, with an empty reference.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(changes.back());
    EXPECT_FALSE(Impl().Target()) << "the enemy takes its target from the checker";
}

TEST_F(PlayerCheckerTest, AGlobalLockReportsThePlayerAnywhereUntilItEnds) {
    // That is 34 away, far outside either radius, so only the lock can supply the target.
    PlacePlayer(-30);
    ASSERT_FALSE(checker->HasTarget());
    checker->LockToPlayerGlobally(1);
    EXPECT_TRUE(checker->HasTarget());
    EXPECT_EQ(checker->Target(), Ref<ICountererUnit>(player));
    // The lock was set for 1 s, and once it runs out the target goes with it.
    Advance(1.1);
    EXPECT_FALSE(checker->HasTarget());
    EXPECT_FALSE(checker->Target());
    // Called without a duration, the lock still holds after 2 s and lasts until it is removed,
    // which clears the target at once.
    enemy->LockToPlayerGlobally();
    Advance(2);
    EXPECT_TRUE(checker->HasTarget());
    checker->RemovePlayerGlobalLock();
    EXPECT_FALSE(checker->HasTarget());
}

TEST_F(PlayerCheckerTest, ASecondUnitDoesNotTakeTheTarget) {
    // At (3, 1) the unit stands about 1.4 from the enemy, nearer than the player at 4, so this
    // also shows that being closer does not win the target.
    const Ref<StandingUnit> second = Spawn<StandingUnit>(R"({"name": "Second", "position": [3, 1],
        "components": {"Rigidbody2D": {}, "CircleCollider2D": {"radius": 0.3}, "StandingUnit": {}}})");
    Step(2);
    EXPECT_EQ(checker->Target(), Ref<ICountererUnit>(player));
    EXPECT_TRUE(changes.empty());
    // With the player 24 away, the unit that was inside all along takes over without having to
    // enter again.
    PlacePlayer(-20);
    EXPECT_EQ(checker->Target(), Ref<ICountererUnit>(second));
}

} // namespace
} // namespace Velmora::Game
