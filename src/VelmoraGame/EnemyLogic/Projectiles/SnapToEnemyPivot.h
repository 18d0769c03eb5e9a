#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Velmora::Game {

class EnemyImpl;

/// Keeps a telegraph on a pivot of its enemy's body, once everything else has moved this frame.
class SnapToEnemyPivot final : public MonoBehaviour {
public:
    /// Set by the telegraph that shows it.
    Ref<EnemyImpl> enemy;
    std::string pivot = "hand";

private:
    VELMORA_DESCRIBED;
    void LateUpdate() override;
};

} // namespace Velmora::Game
