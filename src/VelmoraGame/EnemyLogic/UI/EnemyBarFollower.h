#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Velmora::Game {

/// Holds the enemy bar's canvas at the enemy's place on the screen. The canvas draws in screen pixels wherever it sits
/// in the scene, so the object that carries it, below the enemy, is moved each frame to the pixel where the main
/// camera shows its parent, `offset` world units away.
///     "EnemyBarFollower": { "offset": [0, -0.25] }
class EnemyBarFollower final : public MonoBehaviour {
public:
    Vec2 offset;

private:
    VELMORA_DESCRIBED;
    void Start() override { LateUpdate(); }
    void LateUpdate() override;
};

} // namespace Velmora::Game
