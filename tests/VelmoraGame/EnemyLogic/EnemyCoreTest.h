#pragma once

#include "Common/Movement/CharacterMovement.h"
#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/Core/Scenes.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Hitboxes/KiAttackHitbox.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"

#include <fmt/format.h>

#include <string>

namespace Velmora::Game {

/// A room with a walkable floor, the player at the origin and one enemy of a test kind at (4, 0): a swordsman's
/// clips, an endurance meter, stats, a trigger bus, a seeker, a player checker of radius 6.5, a shove area of
/// radius 2 and a child "Mirrored" that keeps its look on flips. The test writes the
/// fields of its stances.
class EnemyCoreTest : public GameTest {
protected:
    struct Kind {
        /// The fields of each stance, in order.
        std::vector<std::string> stances{""};
        /// Extra fields of the EnemyConfig.
        std::string config;
        /// Extra fields of the EnemyBody.
        std::string body;
        Vec2 position{4, 0};
        /// Scale x of the enemy's object.
        float scaleX = 1;
        /// Runs the frames in which the enemy starts and finds the player; else it has only woken.
        bool settle = true;
        /// The enemy's logic starts disabled, as an encounter holds the enemies of a fight that has not begun.
        bool held = false;
    };

    void SetUp() override;
    void SpawnEnemy(const Kind& kind);
    void SpawnEnemy() { SpawnEnemy(Kind{}); }

    EnemyImpl& Impl() const { return enemy->Impl(); }
    EnemyBody& Body() const { return Impl().Body(); }
    Blackboard& Board() const { return *Impl().Blackboard; }
    Stamina& Endurance() const { return *Body().enduranceStamina; }
    std::shared_ptr<EnemyState> State() const { return Impl().CurrentState(); }
    template <class T>
    std::shared_ptr<T> StateAs() const {
        return std::dynamic_pointer_cast<T>(State());
    }
    std::string StateName() const { return Impl().CurrentStateDebugName(); }
    /// Puts the enemy in a new state of type T.
    template <class T, class... Args>
    void Enter(Args&&... args) {
        State()->ExitTo(std::make_shared<T>(std::forward<Args>(args)...));
    }
    /// A player attack volume at `position` that pushes away from itself.
    Ref<KiAttackHitbox> Hitter(float damage, float impact, float knockback = 1, Vec2 position = {0, 0});
    /// Counts the calls of an event of the body's callbacks.
    int& Count(Event<>& event);
    /// Counts the firings of an id on the enemy's trigger bus.
    int& CountTrigger(const std::string& id);

    Ref<PlayerCharacter> player;
    Ref<Enemy> enemy;

private:
    std::vector<std::unique_ptr<int>> counters_;
    int spawns_ = 0;
};

} // namespace Velmora::Game
