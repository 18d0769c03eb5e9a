/*
 * Provides the fixture that attack tests build on: it registers minimal configs, loads a small
 * scene written as JSON and hands out the enemy's parts. SetUp adds the assets first and then
 * calls BuildScene, which derived tests may call again with another enemy. Run wraps step
 * components in one step under a new root, whose outcome is collected in `results`; from then on
 * time passes only through the Step calls. BuiltBy goes the other way round, from authored JSON to
 * a runtime component.
 */
#pragma once

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/Movement/CharacterMovement.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Common/Movement/Flocking/MovementStyles/MovementStyle.h"
#include "Engine/BehaviourTrees/BehaviourTrees.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Support/GameTest.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/ActionStepComponentNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/HitActionStepComponentBase.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"

namespace Velmora::Game {

/// An enemy on a walkable floor with the player standing 4 units to its right as its target; attack steps run on
/// the enemy's own blackboard and the shared clock, one frame at a time.
class AttackStepTest : public GameTest {
protected:
    // Written into the scene's JSON by BuildScene. FixtureEnemy gives no position of its own, so
    // the gap between the two follows from this value.
    static constexpr Vec2 PlayerPosition{4, 0};

    void SetUp() override {
        AddAsset<Common::CharMovementPresetAsset>("test/walk", R"({"type": "CharMovementPresetAsset"})");
        AddAsset<Common::FlagVariable>("test/still-disarm", R"({"type": "FlagVariable", "_id": "test-still-disarm"})");
        AddAsset<PlayerConfigs>("test/player-configs", R"({"type": "PlayerConfigs", "DefaultMover": "test/walk",
            "stillDisarmEnabledVariable": "test/still-disarm",
            "sprint": {"startingMovement": "test/walk", "targetMovement": "test/walk"}})");
        AddAsset<EnemyStanceAsset>("test/enemy-stance", R"({"type": "EnemyStanceAsset"})");
        AddAsset<EnemyConfig>("test/enemy-config", R"({"type": "EnemyConfig", "stance": "test/enemy-stance"})");
        AddAsset<Common::DirectToTarget>("test/direct", R"({"type": "DirectToTarget"})");
        // Comes last because the player and enemy in the scene refer to the assets above by path.
        BuildScene(FixtureEnemy());
    }

    /// A bare enemy of the swordsman's clips, without attack volumes.
    static std::string FixtureEnemy(const std::string& animations = "anims/enemies/swordsman",
                                    const std::string& bodyFields = {}) {
        // Doubled braces are literal JSON braces for fmt. `bodyFields` takes bare members without
        // a leading comma: "x": 1 is appended to EnemyBody as , "x": 1, while an empty string adds
        // nothing and keeps the JSON valid.
        return fmt::format(R"({{"name": "Enemy", "components": {{
            "Rigidbody2D": {{"bodyType": "Kinematic"}}, "CircleCollider2D": {{"radius": 0.3}},
            "NavMeshAgent": {{"speed": 4, "acceleration": 20, "radius": 0.1}},
            "FlockingSeeker2D": {{"defaultMovementStyle": "test/direct", "approachStyle": "test/direct"}},
            "CallbackAnimationPlayer": {{"setup": "{}"}},
            "IdTriggerContext": {{}}, "StatsHolder": {{}}, "LocalFreezeFrame": {{}},
            "EnemyBody": {{"animationPlayer": ".:CallbackAnimationPlayer", "rb": ".:Rigidbody2D",
                "seeker": ".:FlockingSeeker2D", "agent": ".:NavMeshAgent", "idTriggerContext": ".:IdTriggerContext",
                "statsHolder": ".:StatsHolder", "freezeFrame": ".:LocalFreezeFrame"{}}},
            "Enemy": {{"Configs": "test/enemy-config"}}}}}})",
                           animations, bodyFields.empty() ? "" : ", " + bodyFields);
    }

    /// A fresh scene: a walkable floor, the player and the enemy written as `enemyObject`, named "Enemy".
    void BuildScene(const std::string& enemyObject) {
        // `enemyObject` is an argument and not part of the format string, so its braces are copied
        // unchanged and must not be doubled.
        LoadScene(fmt::format(R"([{{"name": "Root", "components": {{"MonoScene": {{}}, "SceneStarter": {{}}}}}},
            {{"name": "Room", "components": {{"NavMeshSurface": {{"walkableLayers": ["Default"], "agentRadius": 0.25}}}},
             "children": [{{"name": "Floor", "components": {{"BoxCollider2D": {{"size": [30, 20], "isTrigger": true}}}}}}]}},
            {{"name": "Player", "position": [{}, {}], "components": {{"Rigidbody2D": {{}}, "CircleCollider2D": {{}},
                "StatsHolder": {{}}, "IdTriggerContext": {{}}, "BuffHolder": {{}},
                "PlayerBody": {{"rb": ".:Rigidbody2D", "stats": ".:StatsHolder", "idTrigger": ".:IdTriggerContext",
                    "buffs": ".:BuffHolder"}},
                "PlayerCharacter": {{"configs": "test/player-configs"}}}}}},
            {}])",
                              PlayerPosition.x, PlayerPosition.y, enemyObject));
        // Loading replaces the objects of the scene before, so both references are fetched again
        // on each call. The lookup goes by name, which is why any enemy passed in has to be called
        // "Enemy".
        enemy = Scenes::Find("Enemy")->GetComponent<Enemy>();
        player = Scenes::Find("Player")->GetComponent<PlayerCharacter>();
        Step();
        User().SetTarget(Ref<ICountererUnit>(player.Get()));
    }

    // This and the accessors below go through `enemy`, so they may be used only while it exists;
    // after a scene change, test `enemy` first.
    EnemyImpl& User() { return enemy->Impl(); }
    EnemyBody& Body() { return User().Body(); }
    Blackboard& Board() { return *User().Blackboard; }
    Common::FlockingSeeker2D& Seeker() { return *Body().seeker; }
    Common::CallbackAnimationPlayer& Animations() { return *Body().animationPlayer; }
    Vec3 EnemyPosition() { return User().BodyObject().Position(); }

    /// Starts one step with these components on the enemy's blackboard.
    std::shared_ptr<HitActionStepBTNode> Run(StepComponentList components, float minDuration = 1) {
        step = std::make_shared<HitActionStepBTNode>("Test", User(), AttackHitStepParameters{minDuration},
                                                     std::move(components));
        root = std::make_shared<Root>(User().Blackboard, Clock::Shared(), step);
        // Subscribed before Start so that a step ending during the start is recorded too. Run does
        // not clear `results`, so a second run in the same test appends to it.
        root->Finished.Subscribe(owner, [this](bool success) { results.push_back(success); });
        root->Start();
        return step;
    }
    /// The component that a component node, written as its fields, builds.
    template <class T = HitActionStepComponentBase>
    std::shared_ptr<T> BuiltBy(const std::string& nodeFields) {
        // The counter gives each call its own asset path, starting with "test/component-node-1",
        // so one test can build several components.
        const std::string path = fmt::format("test/component-node-{}", ++componentNodes_);
        const auto* graph = AddAsset<EnemyAttackGraph>(
            path, R"({"type": "EnemyAttackGraph", "nodes": {"component": {)" + nodeFields + "}}}");
        // A node of another kind throws std::bad_cast here, whereas a component that is not a `T`
        // comes back as null from the cast below.
        const auto& node = dynamic_cast<const SingleStepComponentNode&>(*graph->FindNode("component"));
        return std::dynamic_pointer_cast<T>(node.BuildComponent());
    }
    bool Running() const { return step && step->IsRunning(); }
    /// Frames until the step ends, at most `limit`.
    int FramesUntilEnd(int limit = 600) {
        // Returns 0 if no step is running. A result equal to `limit` may mean that the step is
        // still going, which Running() tells.
        int frames = 0;
        while (Running() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    // Rounds up to whole frames, so a time worth 2.5 frames runs 3 and the requested time is not
    // cut short.
    void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds / FrameSeconds))); }

    Ref<Enemy> enemy;
    Ref<PlayerCharacter> player;
    std::shared_ptr<HitActionStepBTNode> step;
    std::shared_ptr<Root> root;
    // One entry for each finished root, in order; true means success.
    std::vector<bool> results;

private:
    int componentNodes_ = 0;
};

} // namespace Velmora::Game
