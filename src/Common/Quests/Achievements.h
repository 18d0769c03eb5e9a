#pragma once

#include "Engine/Graphs/NodeGraph.h"

#include <string>
#include <vector>

namespace Velmora::Common {

/// What the game knows of an achievement: its platform-wide id, the asset it was authored in and the object behind it.
class IAchievement {
public:
    virtual ~IAchievement() = default;
    virtual const std::string& IdGeneral() const = 0;
    /// The name of the asset that defines it.
    virtual const std::string& AchievementName() const = 0;
    virtual const Object& Carrier() const = 0;
};

/// One achievement of an achievement set. Quests and their steps name the node that they unlock.
class AchievementNode : public GraphNode, public IAchievement {
public:
    std::string idGeneral;
    /// Unlocked by completing every other achievement; each game has exactly one.
    bool isFinal = false;

    const std::string& IdGeneral() const override { return idGeneral; }
    const std::string& AchievementName() const override { return Graph().Name(); }
    const Object& Carrier() const override { return *this; }
    /// "Achievement", or "Achievement - " and the id once it has one.
    std::string DisplayName() const;

private:
    VELMORA_DESCRIBED;
};

/// A graph of achievements, loaded from the "Achievements/" folder.
class AchievementSetGraph : public NodeGraph {
public:
    /// In node order.
    std::vector<AchievementNode*> GetAchievements() const;

private:
    VELMORA_DESCRIBED;
};

/// The platform achievement service. This game connects none, so every operation is a quiet no-op; the calls stay
/// where a platform build would need them.
namespace AchievementOperations {
inline void MarkComplete(const AchievementNode&) {}
inline void RegisterAsFinalAchievement(const AchievementNode&) {}
inline void ClearAll() {}
inline int GetLockedAchievementCount() {
    return 0;
}
} // namespace AchievementOperations

} // namespace Velmora::Common
