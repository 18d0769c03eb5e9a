#pragma once

#include "Support/GameTest.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

#include <string>

namespace Velmora {

/// A walkable room with one enemy at (`x`, 0) that has a seeker but no eyes, so that its own states leave it alone;
/// its kind starts in the stance "enemies/test/stance", written by the test. With `withPlayer`, a player stands at
/// the origin.
class EnemyFixture : public GameTest {
protected:
    void SpawnEnemy(const std::string& stance, float x = 4, bool withPlayer = false);
    Game::EnemyImpl& Impl() const { return enemy->Impl(); }
    Blackboard& Board() const { return *Impl().Blackboard; }

    Ref<Game::Enemy> enemy;
};

} // namespace Velmora
