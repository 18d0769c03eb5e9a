/*
 * Plays projectile, telegraph, area marker, hazard and spawn components on a real enemy and
 * inspects the objects they put into the scene. Nodes are either filled in directly or loaded from
 * a small attack graph when a component has to look up its neighbours, as a telegraph does to find
 * the throw on the next step. BuildComponents turns the node into components, Run starts them on a
 * step, and time is advanced to just before and just after the expected moment. Throws and hazards
 * are found by searching the scene, while telegraphs and markers are reached through their
 * component's Instance and must disappear with the step.
 */
#include "AttackStepTest.h"

#include "Common/Utils/Bezier/BezierCurveTrajectoryDisplay.h"
#include "Engine/Core/Time.h"
#include "VelmoraGame/Combat/Hazards/FallHazard.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/Combat/Projectiles/CurveTrajectoryProjectile.h"
#include "VelmoraGame/Combat/Projectiles/StraightLineProjectile.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Projectiles/ProjectileStepComponentNodes.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Projectiles/TelegraphStepNodes.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/DropHazardStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/TelegraphStepComponents.h"
#include "VelmoraGame/EnemyLogic/Projectiles/CurvedProjectileIndicator.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyAttackProjectile.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"

namespace Velmora::Game {

/// The enemy has a hand pivot up and to the right of its body, and the real telegraph templates.
class ProjectileStepsOnAnEnemyTest : public AttackStepTest {
protected:
    // Off the body's centre on both axes, so a telegraph or shot placed on the body instead of the
    // hand is noticed.
    static constexpr Vec2 HandOffset{0.5f, 1};

    void SetUp() override {
        // Has to come first, because the lines below already use the enemy and its body.
        AttackStepTest::SetUp();
        AddFile("templates/test-shot.json", R"({"name": "Shot", "components": {
            "Rigidbody2D": {"bodyType": "Kinematic"}, "CircleCollider2D": {"radius": 0.1, "isTrigger": true},
            "StraightLineProjectile": {"speed": 10, "range": 20}, "CounterableHitbox": {"actions": 2},
            "EnemyAttackProjectile": {}}})");
        // The lookup size of 7 serves as a marker: a throw replaces the curve's control points,
        // and a later test checks that this value survives.
        AddFile("templates/test-arc-shot.json", R"({"name": "Arc Shot", "components": {
            "Rigidbody2D": {"bodyType": "Kinematic"}, "CircleCollider2D": {"radius": 0.1, "isTrigger": true},
            "CurveTrajectoryProjectile": {"speed": 10, "range": 9, "preset": {"lookupSize": 7}},
            "CounterableHitbox": {"actions": 1}, "EnemyAttackProjectile": {}}})");
        // The base delay of 0 leaves the drop node as the source of the whole delay. A fall lasts
        // 5 s, longer than the tests run, so rocks can be counted without any of them having
        // landed.
        AddFile("templates/test-rock.json", R"({"name": "Rock", "components": {"FallHazard": {
                "hitbox": "Volume:CounterableHitbox", "fallDelayBase": 0, "fallTime": 5}},
            "children": [{"name": "Volume", "components": {"CircleCollider2D": {"isTrigger": true, "radius": 0.5},
                "CounterableHitbox": {}}}]})");
        // Parented to the body, so the hand follows when a test moves or mirrors the enemy.
        hand = Spawn(fmt::format(R"({{"name": "Hand", "position": [{}, {}]}})", HandOffset.x, HandOffset.y),
                     User().BodyObject());
        Body().pivots.Set("hand", hand);
        Body().pivots.Set("torso", User().BodyObject());
        Body().projectileIndicatorTemplate =
            Content::Load<ProjectileIndicator>("templates/enemies/projectile-indicator");
        Body().curvedProjectileIndicatorTemplate =
            Content::Load<CurvedProjectileIndicator>("templates/enemies/curved-projectile-indicator");
        Body().aoeIndicatorTemplate = Content::Load<SceneObject>("templates/enemies/area-marker");
    }

    // Callers pass just the node entries, and the enclosing graph object is added here. A single
    // node is then loaded by its key after the hash sign, as in "attacks/test-throw#tell".
    EnemyAttackGraph& Graph(const std::string& nodes) {
        return *AddAsset<EnemyAttackGraph>("attacks/test-throw",
                                           R"({"type": "EnemyAttackGraph", "nodes": {)" + nodes + "}}");
    }

    static std::vector<Ref<FallHazard>> Rocks() { return Scenes::FindAll<FallHazard>(); }
    // Searches the scene anew on each call, so shots left over from an earlier run would be
    // counted as well.
    static std::vector<Ref<EnemyAttackProjectile>> Thrown() { return Scenes::FindAll<EnemyAttackProjectile>(); }

    Ref<SceneObject> hand;
};

TEST_F(ProjectileStepsOnAnEnemyTest, AThrowComesOnceAtItsMomentOrWhenItsStepIsCutShort) {
    ThrowProjectileComponentNode node;
    node.parameters.projectile = Content::Load<EnemyAttackProjectile>("templates/test-shot");
    node.parameters.howMany = 3;
    node.parameters.throwTime = 0.5f;
    node.parameters.pivotOverride = "hand";

    Run(node.BuildComponents(), 1);
    // The throw is due at 0.5 of a 1 s step, so 0.4 s falls before it and the 0.2 s that follow
    // carry the step past it.
    StepSeconds(0.4);
    EXPECT_TRUE(Thrown().empty()) << "before its moment";
    StepSeconds(0.2);
    ASSERT_EQ(Thrown().size(), 3u);
    FramesUntilEnd();
    EXPECT_EQ(Thrown().size(), 3u) << "once per step";
    for (const Ref<EnemyAttackProjectile>& shot : Thrown()) {
        EXPECT_TRUE(shot->Projectile().As<StraightLineProjectile>()->Traveling());
        EXPECT_EQ(shot->Hitbox()->Owner().Get(), shot.Get()) << "the counterable unit of its own volume";
    }
    std::vector<float> angles;
    // The angle is measured from the hand to where each shot has flown, so it covers starting
    // point and direction together. The list is sorted afterwards because the order of the scene
    // search carries no meaning.
    for (const Ref<EnemyAttackProjectile>& shot : Thrown())
        angles.push_back(SignedAngle({1, 0}, shot->Position2D() - HandOffset));
    std::sort(angles.begin(), angles.end());
    EXPECT_NEAR(angles[0], -45, 1);
    EXPECT_NEAR(angles[1], 0, 1);
    EXPECT_NEAR(angles[2], 45, 1);
    // Clears the first volley, so that the three shots counted after the second run can come from
    // that run alone.
    for (const Ref<EnemyAttackProjectile>& shot : Thrown())
        shot->GetObject().Destroy();
    Step();

    Run(node.BuildComponents(), 1);
    StepSeconds(0.2);
    root->Stop();
    EXPECT_EQ(Thrown().size(), 3u) << "a step stopped before the moment still throws, in Finish";

    EnemyAttackProjectile& countered = *Thrown().front();
    int blocked = 0;
    countered.Projectile()->BlockedEvent.Subscribe(owner, [&] { ++blocked; });
    // Being countered stops the shot at once and disables its attacks, but the blocked event waits
    // until FinishCounter is called on the returned context. The second argument shows up as the
    // critical flag.
    const std::shared_ptr<CounterContext> counter = countered.OnCounterHitBy(*player, true);
    EXPECT_TRUE(countered.AttacksDisabled());
    EXPECT_TRUE(countered.Projectile()->Stopped());
    EXPECT_TRUE(counter->succeeded);
    EXPECT_TRUE(counter->critical);
    EXPECT_EQ(blocked, 0);
    counter->FinishCounter();
    EXPECT_EQ(blocked, 1) << "the projectile hears when the counter has played out";
}

TEST_F(ProjectileStepsOnAnEnemyTest, AStraightTelegraphFindsItsThrowFollowsTheHandAndGoesWithTheStep) {
    // The telegraph sits on the prep step and the throw on the swing step, so the component has to
    // follow nextStep to learn the count, arc and range it displays. The range of 20 comes from
    // the projectile template and not from the graph.
    Graph(R"("prep": {"type": "PrepHitStepNode", "aimLockTimeNormalized": 0.75, "stepComponents": ["tell"],
                 "nextStep": "swing"},
             "tell": {"type": "ShowProjectilePrepStepNode", "normalizedStart": 0.25},
             "swing": {"type": "SwingHitStepNode", "stepComponents": ["throw"]},
             "throw": {"type": "ThrowProjectileComponentNode", "parameters": {"projectile": "templates/test-shot",
                 "howMany": 2, "angleSpread": 30}})");
    const auto* tell = Content::Load<ShowProjectilePrepStepNode>("attacks/test-throw#tell");
    // Over 2 s, the start at 0.25 falls at 0.5 s and the aim lock at 0.75 falls at 1.5 s. The
    // indicator therefore has 1 s of preparation, the prepTime checked below.
    Run(tell->BuildComponents(), 2);
    const auto component = std::dynamic_pointer_cast<ShowProjectilePrepStepComponent>(step->StepComponents()[0]);
    ASSERT_TRUE(component);
    const IProjectileIndicatorThrowParams* thrown = component->FindThrowParameters();
    ASSERT_TRUE(thrown) << "the throw on the next step";
    EXPECT_EQ(thrown->Count(), 2);
    EXPECT_TRUE(thrown->TakesCounter());
    EXPECT_EQ(thrown->Range(), 20);

    StepSeconds(0.4);
    EXPECT_FALSE(component->Instance()) << "not before its moment";
    StepSeconds(0.2);
    const Ref<ProjectileIndicator> indicator = component->Instance();
    ASSERT_TRUE(indicator);
    EXPECT_EQ(Board().Get<Ref<SceneObject>>(AttackKeys::ProjectilePrepInstance).Get(), &indicator->GetObject());
    EXPECT_EQ(indicator->RunParameters().howMany, 2);
    EXPECT_EQ(indicator->RunParameters().arc, 30);
    EXPECT_EQ(indicator->RunParameters().preset, ColorPreset::White) << "a counterable throw";
    EXPECT_NEAR(indicator->RunParameters().prepTime, 1, 1e-4f) << "from its moment to the aim lock";
    EXPECT_NEAR(glm::distance(indicator->Position2D(), hand->Position2D()), 0, 1e-4f) << "on the enemy's hand";

    // Puts the player straight above the body, at 90 degrees. Seen from the hand the direction
    // would be about 7 degrees off, more than the tolerance of 5, so the rotation has to follow
    // the body's aim while the position follows the hand.
    User().BodyObject().SetPosition(Vec2(-2, 0));
    player->GetObject().SetPosition(Vec2(-2, 5));
    Step(2);
    EXPECT_NEAR(glm::distance(indicator->Position2D(), hand->Position2D()), 0, 1e-4f) << "the hand moved";
    EXPECT_NEAR(DeltaAngle(indicator->GetObject().Rotation(), 90), 0, 5) << "toward the player before the lock";

    FramesUntilEnd();
    // One more frame after the end, before checking that the object is gone and its board entry is
    // empty.
    Step();
    EXPECT_FALSE(indicator) << "gone with its step";
    EXPECT_FALSE(Board().Get<Ref<SceneObject>>(AttackKeys::ProjectilePrepInstance));
}

TEST_F(ProjectileStepsOnAnEnemyTest, ACurvedTelegraphShowsTheArcsOfItsThrowUntilTheAimLocks) {
    Graph(R"("prep": {"type": "PrepHitStepNode", "aimLockTimeNormalized": 0.5, "stepComponents": ["tell"],
                 "nextStep": "swing"},
             "tell": {"type": "ShowCurvedProjectilePrepStepNode"},
             "swing": {"type": "SwingHitStepNode", "stepComponents": ["throw"]},
             "throw": {"type": "ThrowCurvedProjectileNode", "parameters": {"projectile": "templates/test-arc-shot",
                 "howMany": 4}})");
    Run(Content::Load<ShowCurvedProjectilePrepStepNode>("attacks/test-throw#tell")->BuildComponents(), 2);
    const auto component = std::dynamic_pointer_cast<ShowCurvedProjectilePrepStepComponent>(step->StepComponents()[0]);
    const Ref<CurvedProjectileIndicator> indicator = component->Instance();
    ASSERT_TRUE(indicator) << "shown from the step's start";
    EXPECT_EQ(Board().Get<Ref<SceneObject>>(AttackKeys::ProjectilePrepInstance).Get(), &indicator->GetObject());
    Step();
    ASSERT_EQ(indicator->Curves().size(), 4u);
    const float c0y[] = {0.1f, -0.1f, 0.2f, -0.2f};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(indicator->Curves()[i]->preset.c0.y, c0y[i], 1e-5f) << "the arcs the projectiles will fly";
    EXPECT_EQ(Vec2(indicator->targetPos), PlayerPosition);
    EXPECT_NEAR(glm::distance(indicator->Position2D(), hand->Position2D()), 0, 1e-4f);

    // The lock needs both a finished aim and its moment, here 0.5 of 2 s = 1 s. Setting the aim
    // early lets the lock close as soon as that moment has passed.
    Board().Set(AttackKeys::HasAimed, true);
    Board().Set(AttackKeys::AttackPosition, Vec3(4, 1, 0));
    StepSeconds(1.1);
    // Moved after the lock, to a place far from the aimed spot, so a telegraph still following the
    // player would be caught.
    player->GetObject().SetPosition(Vec2(-3, -3));
    Step(2);
    EXPECT_EQ(Vec2(indicator->targetPos), Vec2(4, 1)) << "locked on the aimed spot";
    FramesUntilEnd();
    Step();
    EXPECT_FALSE(indicator);
}

TEST_F(ProjectileStepsOnAnEnemyTest, CurvedProjectilesFlyInMirroredPairsKeepingTheirLookup) {
    ThrowCurvedProjectileNode node;
    node.parameters.projectile = Content::Load<EnemyAttackProjectile>("templates/test-arc-shot");
    node.parameters.howMany = 4;
    Run(node.BuildComponents(), 1);
    Step(2);
    ASSERT_EQ(Thrown().size(), 4u);
    std::vector<float> bulges;
    for (const Ref<EnemyAttackProjectile>& shot : Thrown()) {
        const auto curved = shot->GetComponent<CurveTrajectoryProjectile>();
        // The template's own value, kept although the throw gives each shot new control points.
        EXPECT_EQ(curved->preset.lookupSize, 7);
        bulges.push_back(curved->preset.c0.y);
    }
    std::sort(bulges.begin(), bulges.end());
    const float expected[] = {-0.2f, -0.1f, 0.1f, 0.2f};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(bulges[i], expected[i], 1e-5f);
}

TEST_F(ProjectileStepsOnAnEnemyTest, ATelegraphWithoutAnAimLockFollowsUntilItIsCancelled) {
    ShowProjectilePrepStepNode node;
    // The numbers come from the node itself, so no throw has to be found. The node belongs to no
    // graph either, so there is no prep step to supply a lock time and the preparation counts as
    // infinite.
    node.useCustomParameters = true;
    node.parameters.count = 3;
    Run(node.BuildComponents(), 2);
    Step();
    const auto component = std::dynamic_pointer_cast<ShowProjectilePrepStepComponent>(step->StepComponents()[0]);
    const Ref<ProjectileIndicator> indicator = component->Instance();
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->RunParameters().prepTime, Infinity);
    EXPECT_EQ(indicator->RunParameters().preset, ColorPreset::Red);
    // Even a finished aim must not freeze this telegraph, because its lock moment never arrives.
    Board().Set(AttackKeys::HasAimed, true);
    StepSeconds(1);
    // Straight below the enemy, hence the -90 degrees expected next.
    player->GetObject().SetPosition(Vec2(0, -4));
    Step();
    EXPECT_NEAR(DeltaAngle(indicator->GetObject().Rotation(), -90), 0, 5) << "it never locks";
    root->Stop();
    Step();
    EXPECT_FALSE(indicator);
}

TEST_F(ProjectileStepsOnAnEnemyTest, AnAreaMarkerLandsOnTheTargetOrWhereTheDashEndsAndLocksWithTheAim) {
    struct Case {
        const char* what;
        ShowAOEPrepNode::Mode mode;
        Vec2 expected;
    };
    // For the dash result, the enemy starts at the origin and goes 2 units toward the player,
    // which gives {2, 0}. The manual offset then lowers either spot by 0.5.
    for (const Case& c : {Case{"on the target", ShowAOEPrepNode::Mode::TargetPosition, PlayerPosition},
                          Case{"where the dash ends", ShowAOEPrepNode::Mode::DashResult, {2, 0}}}) {
        SCOPED_TRACE(c.what);
        ShowAOEPrepNode node;
        node.parameters.mode = c.mode;
        node.parameters.dashDistance = 2;
        node.parameters.manualOffset = {0, -0.5f, 0};
        Run(node.BuildComponents(), 1);
        const auto component = std::dynamic_pointer_cast<ShowAOEStepComponent>(step->StepComponents()[0]);
        const Ref<SceneObject> marker = component->Instance();
        ASSERT_TRUE(marker) << "its moment is the start";
        EXPECT_EQ(marker->LocalScale(), Vec3(2, 0.5f, 1));
        Step();
        EXPECT_NEAR(glm::distance(marker->Position2D(), c.expected + Vec2(0, -0.5f)), 0, 1e-3f);
        FramesUntilEnd();
        Step();
        EXPECT_FALSE(marker);
    }
}

TEST_F(ProjectileStepsOnAnEnemyTest, HazardsDropAtTheStartAndEveryRepeatOnThePlayer) {
    DropHazardNode node;
    node.projectile = Content::Load<FallHazard>("templates/test-rock");
    node.repeats = 2;
    node.repeatInterval = 0.25f;
    Run(node.BuildComponents(), 2);
    // The interval is a share of the step: 0.25 of 2 s puts drops at 0, 0.5 and 1 s, so two
    // repeats make three rocks. The waits add up to 0.1, 0.45, 0.55, 0.95, 1.05 and 2.25 s, which
    // brackets each drop and ends after the step is over.
    const std::pair<double, std::size_t> counts[] = {{0.1, 1}, {0.35, 1}, {0.1, 2}, {0.4, 2}, {0.1, 3}, {1.2, 3}};
    for (const auto& [seconds, expected] : counts) {
        StepSeconds(seconds);
        EXPECT_EQ(Rocks().size(), expected) << Time::Now();
    }
    for (const Ref<FallHazard>& rock : Rocks())
        EXPECT_NEAR(glm::distance(rock->Position2D(), PlayerPosition), 0, 1e-3f);
}

TEST_F(ProjectileStepsOnAnEnemyTest, APatternDropDelaysEachPointByItsShareOfThePattern) {
    Graph(R"("drop": {"type": "DropHazardNode", "projectile": "templates/test-rock", "positionMode": "Pattern",
                 "fallDelay": 0.2, "patternDuration": 0.5, "pattern": "cone"},
             "cone": {"type": "SmartConeNode", "spawnCurve": [[0, 0], [0.6666667, 1]]})");
    const auto* drop = Content::Load<DropHazardNode>("attacks/test-throw#drop");
    // Taken before Run, since the drop happens at the start of the step and the delays count from
    // there.
    const float start = Time::Now();
    Run(drop->BuildComponents(), 2);
    ASSERT_EQ(Rocks().size(), 3u) << "from the torso toward the player, on open ground";
    std::vector<float> delays;
    // All three rocks exist right away and differ in when they begin to fall. The earliest does so
    // after 0.2 s, so subscribing now misses none.
    for (const Ref<FallHazard>& rock : Rocks())
        rock->fallStartedEvent.Subscribe(owner, [&] { delays.push_back(Time::Now() - start); });
    StepSeconds(1);
    std::sort(delays.begin(), delays.end());
    ASSERT_EQ(delays.size(), 3u);
    // Each delay is the fixed 0.2 s plus the point's share of the 0.5 s pattern: shares of 0, 0.5
    // and 1 give 0.2, 0.45 and 0.7.
    const float expected[] = {0.2f, 0.45f, 0.7f};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(delays[i], expected[i], 1.5f * static_cast<float>(FrameSeconds)) << i;
}

TEST_F(ProjectileStepsOnAnEnemyTest, ASpawnedObjectTakesItsPlaceAtTheStartWhenAskedAndMirrorsTheBody) {
    AddFile("templates/test-flash.json", R"({"name": "Flash", "scale": [2, 1, 1]})");
    SpawnTemplateStepComponentNode node;
    node.template_ = Content::Load<SceneObject>("templates/test-flash");
    node.normalizedStart = 0.5f;
    node.pivotOverride = "hand";
    node.storePositionAtStart = true;
    node.inheritFlip = true;
    User().BodyObject().SetLocalScale(Vec3(-1, 1, 1));
    // Read after the body is mirrored, because the flip also carries the hand to the other side.
    const Vec2 handAtStart = hand->Position2D();
    Run(node.BuildComponents(), 1);
    Step();
    // The body leaves before the spawn at 0.5 s, which separates the position stored at the start
    // from the hand's current one.
    User().BodyObject().SetPosition(Vec2(3, 3));
    StepSeconds(0.6);
    Ref<SceneObject> flash = Scenes::Find("Flash");
    ASSERT_TRUE(flash);
    EXPECT_NEAR(glm::distance(flash->Position2D(), handAtStart), 0, 1e-4f) << "where the hand was at the start";
    EXPECT_EQ(flash->LocalScale(), Vec3(-2, 1, 1)) << "mirrored as the body is";
}

} // namespace Velmora::Game
