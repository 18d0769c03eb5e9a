#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Common {
class FlagVariable;
class IntegerVariable;
} // namespace Velmora::Common

namespace Velmora::Game {

class FastTravelInfoGraph;
class FastTravelSceneInfoNode;
class VelmoraMapProgress;

/// A station as the fast-travel screens see it.
class FastTravelSceneInfo {
public:
    FastTravelSceneInfo(class VelmoraMapProgressFastTravel& fastTravelProgress, const FastTravelSceneInfoNode& infoNode)
        : fastTravelProgress_(fastTravelProgress), infoNode_(infoNode) {}

    const std::string& SceneId() const;
    bool StartsUnlocked() const;
    std::int32_t UnlockPrice() const;
    bool IsUnlocked() const;
    std::string SceneDisplayName() const;
    bool IsActiveScene() const;
    bool CanTravel() const;

private:
    VelmoraMapProgressFastTravel& fastTravelProgress_;
    const FastTravelSceneInfoNode& infoNode_;
};

/// The session's unlocked fast-travel stations. Nested in the map progress as `VelmoraMapProgress::FastTravel`.
class VelmoraMapProgressFastTravel {
public:
    /// Reads the station graph and unlocks the stations that start unlocked.
    explicit VelmoraMapProgressFastTravel(VelmoraMapProgress& owner);
    VelmoraMapProgressFastTravel(const VelmoraMapProgressFastTravel&) = delete;

    std::string ActiveSceneId() const;
    /// More than one station is unlocked, so there is somewhere to go.
    bool HasTarget() const { return enabledScenes_.size() > 1; }
    /// The station graph's fast-travel quest is complete in the session's quest runner; false without one.
    bool FastTravelQuestComplete() const;

    bool IsSceneUnlocked(std::string_view sceneId) const;
    bool IsActiveSceneUnlocked() const { return IsSceneUnlocked(ActiveSceneId()); }
    /// Logs an error naming the graph and throws MissingKeyError for a scene without a station.
    FastTravelSceneInfo& GetSceneInfo(std::string_view sceneId);
    std::vector<FastTravelSceneInfo*> GetAllSceneInfos() const;

    /// Also for a scene that has no station; unlocking one again raises the event again.
    void UnlockFor(const std::string& sceneId);
    void RefreshFastTravelsVar() const;

    std::vector<std::string> GetSaveData() const { return enabledScenes_; }
    void LoadSaveData(std::vector<std::string> scenes) { enabledScenes_ = std::move(scenes); }

    Event<const std::string&> AnyFastTravelUnlocked;

private:
    void Initialize();

    VelmoraMapProgress& owner_;
    std::vector<std::string> enabledScenes_;
    OrderedMap<std::string, std::shared_ptr<FastTravelSceneInfo>> sceneInfoDict_;
};

/// The session's progress on the world map: the scenes entered, the sub-area where the player's pin stands, whether
/// every map area was visited, the quest pins and the fast-travel stations. Saved as one record.
class VelmoraMapProgress {
public:
    using FastTravel = VelmoraMapProgressFastTravel;

    struct Setup {
        struct AreaSetup {
            /// For authors only.
            std::string debugName;
            std::vector<std::string> scenes;
        };

        FastTravelInfoGraph* fastTravelInfoGraph = nullptr;
        /// Forced to whether every area was visited. (The spelling is that of the saved settings.)
        Common::FlagVariable* visistedAllScenesVariable = nullptr;
        Common::IntegerVariable* unlockedFastTravelStationsVariable = nullptr;
        std::vector<AreaSetup> areas;
    };

    struct QuestPin {
        /// The map spot: a scene or an authored marker.
        std::string placement;
        bool isSide = false;
        bool isStart = false;

        bool operator==(const QuestPin&) const = default;
    };

    /// The saved record. The order of each list carries no meaning.
    struct SaveData {
        static constexpr std::string_view RecordKey = "Harrowdeck.VelmoraGame.VelmoraMapProgress+SaveData";

        std::vector<std::string> visitedScenes;
        std::vector<std::string> enabledFastTravelScenes;
        std::vector<std::pair<std::string, QuestPin>> activeQuestPinsInfo;
        std::vector<std::string> canceledPinQuests;
    };

    explicit VelmoraMapProgress(Setup setup);
    VelmoraMapProgress(const VelmoraMapProgress&) = delete;

    const std::vector<std::string>& VisitedScenes() const { return visitedScenes_; }
    bool HasVisitedScene(std::string_view id) const;
    /// None before the first visit, empty after each: then the map points at the scene itself.
    const std::optional<std::string>& SceneAreaId() const { return sceneAreaId_; }
    void SetSceneAreaId(std::string id) { sceneAreaId_ = std::move(id); }

    /// The active scene was entered.
    void OnSceneVisited();
    void OnSceneVisited(const std::string& scene, bool triggerRefresh);
    void RefreshAllAreasCheck();
    bool VisitedAllAreas() const { return visitedAllAreas_; }

    /// Replaces any earlier pin of the quest.
    void SetQuestPin(const std::string& id, std::string markerId, bool isSide, bool isStart);
    void DisableQuestPin(std::string_view id);
    /// Hides the quest's pins for good, also those it is given later.
    void CancelPinsOfQuest(const std::string& questGuid);
    /// The pins shown: not canceled, and with a placement.
    std::vector<std::pair<std::string, QuestPin>> ActiveQuestPinIds() const;

    FastTravel& fastTravel() { return *fastTravel_; }
    const Setup& GetSetup() const { return setup_; }

    SaveData GetSaveData() const;
    /// Replaces the sets; the all-areas flag and the station counter keep what the blackboard holds.
    void LoadSaveData(const SaveData& data);

private:
    std::vector<std::string> visitedScenes_;
    OrderedMap<std::string, QuestPin> activeQuestPins_;
    std::vector<std::string> canceledPinQuests_;
    Setup setup_;
    std::unique_ptr<FastTravel> fastTravel_;
    bool visitedAllAreas_ = false;
    std::optional<std::string> sceneAreaId_;
};

} // namespace Velmora::Game
