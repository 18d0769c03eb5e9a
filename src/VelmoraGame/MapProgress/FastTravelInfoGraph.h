#pragma once

#include "Engine/Graphs/NodeGraph.h"

#include <memory>
#include <vector>

namespace Velmora::Common {
class QuestAsset;
}

namespace Velmora::Game {

class FastTravelSceneInfo;
class VelmoraMapProgressFastTravel;

/// One fast-travel station, keyed by its scene.
class FastTravelSceneInfoNode : public GraphNode {
public:
    std::string scene;
    /// The scene's place in the project's scene list, kept in step with `scene` by the content check.
    std::int32_t sceneIndex = 0;
    /// The station's name: a key of the "GameStrings" table.
    std::string displayName;
    std::int32_t unlockPrice = 50;
    bool startUnlocked = false;
};

/// The world's fast-travel stations.
class FastTravelInfoGraph : public NodeGraph {
public:
    /// Until it is complete no bird arrives at a locked station.
    const Common::QuestAsset* fastTravelQuest = nullptr;

    /// The station nodes, in the graph's order.
    std::vector<FastTravelSceneInfoNode*> AllInfoNodes() const;
    /// One new info per station, in the graph's order.
    std::vector<std::shared_ptr<FastTravelSceneInfo>> GenerateSceneInfo(VelmoraMapProgressFastTravel& fastTravel) const;
};

} // namespace Velmora::Game
