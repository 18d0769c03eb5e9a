#pragma once

#include "Engine/Content/Asset.h"

#include <memory>
#include <vector>

namespace Velmora::Game {

class IEncounterWave;
class RoguelikeEnemyTable;

/// A recipe for an encounter's waves, filled from an enemy table when a room is set up. The waves it returns are
/// owned by the encounter that asked.
class EncounterPresetAssetBase : public Asset {
public:
    virtual std::vector<std::shared_ptr<const IEncounterWave>> GetWaves(const RoguelikeEnemyTable& table) const = 0;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
