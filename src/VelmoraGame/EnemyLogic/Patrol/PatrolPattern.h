#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora::Game {

class PatrolSpot;

/// A patrol route: its spots in the order they are walked; the last one leads back to the first.
///     "PatrolPattern": { "spots": ["Patrol Point 1/PatrolSpot", "Patrol Point 2/PatrolSpot"] }
class PatrolPattern final : public MonoBehaviour {
public:
    std::vector<Ref<PatrolSpot>> spots;

    /// Adds a child "Patrol Point N" (N counting from 1) with a spot at the pattern's place, at the route's end.
    Ref<PatrolSpot> CreateSpot();

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
