#pragma once

#include "Support/GameTest.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

#include <string>

namespace Velmora {

/// A scene with one bare enemy whose kind starts in the stance "enemies/test/stance", written by the test.
class EnemyFixture : public GameTest {
protected:
    /// The stance graph's JSON; `objectsBefore` are scene objects that come first, each followed by a comma.
    void SpawnEnemy(const std::string& stance, const std::string& objectsBefore = {});
    /// The same enemy at (`x`, 0) with a seeker on a walkable room, and a player at the origin whom it does not
    /// notice, so that its own states stay out of the way.
    void SpawnEnemyInRoom(const std::string& stance, float x);
    Game::EnemyImpl& Impl() const { return enemy->Impl(); }
    Blackboard& Board() const { return *Impl().Blackboard; }

    Ref<Game::Enemy> enemy;
};

} // namespace Velmora
