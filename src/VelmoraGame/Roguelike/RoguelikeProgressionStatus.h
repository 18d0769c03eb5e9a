#pragma once

#include "Engine/Core/Callback.h"
#include "VelmoraGame/Roguelike/Room.h"
#include "VelmoraGame/Traversal/ScenePortal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Game {

class IPathGenerator;

/// The run under way: the path of floors built for it, the floor last entered, the option chosen for the next floor
/// and the room now entered. It moves the state first and then changes the scene, so a room's scene finds its room
/// in ActiveRoom when it starts.
class RoguelikeProgressionStatus {
public:
    struct Configs {
        /// Where the run goes after the last floor.
        std::string endingScene;
        std::shared_ptr<IPathGenerator> pathGenerator;
    };

    explicit RoguelikeProgressionStatus(Configs configs) : configs_(std::move(configs)) {}

    /// The session's run's progression, or null outside a roguelike session.
    static RoguelikeProgressionStatus* Instance();

    std::optional<int> PathOptionSelection;

    const std::shared_ptr<Room>& ActiveRoom() const { return activeRoom_; }
    const std::vector<std::string>& Tags() const { return tags_; }
    /// Null past the last floor, or before a path was built.
    const PathFloor* NextFloor() const;
    int NextFloorIndex() const { return currentFloorIndex_ + 1; }
    int LastEnteredFloorIndex() const { return currentFloorIndex_; }
    const std::string& EndingScene() const { return configs_.endingScene; }
    const std::vector<PathFloor>& Path() const { return path_; }

    /// A fresh path; the floor, the selection and the room stay.
    void PrepareRun() { RebuildPath(); }
    void RebuildPath();
    /// A fresh path, no room, floor -1 and no tags: the state before a run's first room.
    void Reset();

    /// Steps onto the next floor and takes the selected option (the first when none was chosen), clearing the
    /// selection; null past the last floor. Throws InvalidOperationError before any path was built.
    std::shared_ptr<Room> GetNextRoom();
    /// Enters the next room and returns the scene to load: the room's, or the ending when there is no room or it has
    /// no scene.
    std::string MoveStateToNextRoom();
    void GoToNextRoomScene(Callback<> callback);
    /// Enters the first room again, as a respawn into its scene.
    void DoRetryRespawn();
    /// Jumps to the floor `minus` places before the last and enters it.
    void SkipToFinalBossMinus(int minus);
    /// The options of the next floor, or none after the last.
    std::vector<std::shared_ptr<Room>> GetRoomOptions() const;

private:
    void RequirePath() const;

    Configs configs_;
    std::vector<PathFloor> path_;
    bool hasPath_ = false;
    int currentFloorIndex_ = -1;
    std::shared_ptr<Room> activeRoom_;
    std::vector<std::string> tags_;
};

/// The portal hook that leaves a room into the next room of the run instead of the portal's own target.
class RoguelikeTransitionBehaviour : public MonoBehaviour, public IPortalTransitionBehaviour {
public:
    void PerformTransition(ScenePortal& portal, Ref<PlayerCharacter> player, Callback<> callback) override;

private:
    VELMORA_DESCRIBED;
};

/// Roguelike portals change scenes through RoguelikeTransitionBehaviour; this provider has no scene to give.
class RoguelikeSceneProvider : public MonoBehaviour, public ISceneProvider {
public:
    std::optional<std::string> GetSceneName() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
