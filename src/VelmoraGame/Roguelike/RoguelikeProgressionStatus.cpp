/*
 * Leads a run along its generated path, one room per floor, and turns each step into a scene
 * change. Portals, retries and the skip towards the end share one step that advances the floor,
 * uses up the chosen option and updates the active room and tags before the scene manager is
 * called. A path has to be built first, or that step throws. Beyond the last floor the ending
 * scene takes over.
 */
#include "VelmoraGame/Roguelike/RoguelikeProgressionStatus.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/Roguelike/PathGenerators.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"

#include <fmt/format.h>

namespace Velmora::Game {

using Common::HvxDebugging::Log;

// Null outside a roguelike session, so callers have to test it.
RoguelikeProgressionStatus* RoguelikeProgressionStatus::Instance() {
    RoguelikeRunner* runner = RoguelikeRunner::Instance();
    return runner ? &runner->ProgressionStatus() : nullptr;
}

const PathFloor* RoguelikeProgressionStatus::NextFloor() const {
    const int index = NextFloorIndex();
    if (index < 0 || index >= static_cast<int>(path_.size()))
        return nullptr;
    return &path_[static_cast<std::size_t>(index)];
}

void RoguelikeProgressionStatus::RebuildPath() {
    if (!configs_.pathGenerator)
        throw MissingObjectError("The roguelike progression has no path generator");
    path_ = configs_.pathGenerator->GetPath(*this);
    // A flag of its own, because a generator may return an empty path, which still counts as
    // built.
    hasPath_ = true;
}

void RoguelikeProgressionStatus::Reset() {
    // Runs before the rest is cleared: the generator is handed the status with the old room, floor
    // and tags, and if it throws these stay as they were.
    RebuildPath();
    activeRoom_.reset();
    currentFloorIndex_ = -1;
    tags_.clear();
}

void RoguelikeProgressionStatus::RequirePath() const {
    if (!hasPath_)
        throw InvalidOperationError("The run has no path yet: prepare the run first");
}

std::shared_ptr<Room> RoguelikeProgressionStatus::GetNextRoom() {
    RequirePath();
    // Advances before reading, so the -1 left by Reset leads to floor 0. Past the last floor the
    // result is null.
    ++currentFloorIndex_;
    if (currentFloorIndex_ < 0 || currentFloorIndex_ >= static_cast<int>(path_.size()))
        return nullptr;
    const std::vector<std::shared_ptr<Room>>& options = path_[static_cast<std::size_t>(currentFloorIndex_)].RoomOptions;
    // Without a selection the first option is taken. `at` throws for a selection outside the
    // floor's options.
    std::shared_ptr<Room> room = options.at(static_cast<std::size_t>(PathOptionSelection.value_or(0)));
    // A selection serves one floor only; the next one starts again from the default.
    PathOptionSelection.reset();
    return room;
}

std::string RoguelikeProgressionStatus::MoveStateToNextRoom() {
    std::shared_ptr<Room> room = GetNextRoom();
    // Stays in force when the path has ended and also for a room that names no scene. At the end
    // of the path the tags of the last room are kept, while the active room becomes null.
    std::string scene = configs_.endingScene;
    if (room) {
        if (room->scene)
            scene = *room->scene;
        tags_ = room->preset.tags;
    }
    activeRoom_ = std::move(room);
    return scene;
}

void RoguelikeProgressionStatus::GoToNextRoomScene(Callback<> callback) {
    std::string scene = MoveStateToNextRoom();
    Common::MonoSceneManager::Instance()->ExitToByPortal(std::move(scene), std::move(callback));
}

void RoguelikeProgressionStatus::DoRetryRespawn() {
    std::string scene = MoveStateToNextRoom();
    Common::MonoSceneManager::Instance()->RespawnToScene(std::move(scene), false);
}

void RoguelikeProgressionStatus::SkipToFinalBossMinus(int minus) {
    // The step that follows adds one, so the floor entered is size - 1 - minus. With 10 floors,
    // minus 0 sets 8 and enters floor 9, the last; minus 1 enters floor 8. A minus of 10 or more
    // falls before floor 0 and leads to the ending scene.
    currentFloorIndex_ = static_cast<int>(path_.size()) - minus - 2;
    GoToNextRoomScene({});
}

// Looks ahead without advancing the run. The order matters: a position in this list is what
// PathOptionSelection refers to.
std::vector<std::shared_ptr<Room>> RoguelikeProgressionStatus::GetRoomOptions() const {
    RequirePath();
    Log(fmt::format("Getting Options for floor {}", NextFloorIndex()));
    const PathFloor* next = NextFloor();
    if (!next) {
        Log("Last Room! No Room Options");
        return {};
    }
    std::string lines;
    for (const std::shared_ptr<Room>& option : next->RoomOptions) {
        // Compares addresses to find the first option, which works because `option` is a reference
        // into the list.
        if (&option != &next->RoomOptions.front())
            lines += '\n';
        if (option && !option->roomModifiers.empty() && option->roomModifiers.front())
            lines += option->roomModifiers.front()->DebugName();
    }
    Log("Room Options are:\n" + lines);
    return next->RoomOptions;
}

void RoguelikeTransitionBehaviour::PerformTransition(ScenePortal& portal, Ref<PlayerCharacter> player,
                                                     Callback<> callback) {
    (void)portal;
    (void)player;
    RoguelikeProgressionStatus* progression = RoguelikeProgressionStatus::Instance();
    if (!progression)
        throw InvalidOperationError("A roguelike portal was used outside a roguelike session");
    progression->GoToNextRoomScene(std::move(callback));
}

// Always throws: the room is settled only when the transition behaviour advances the run, so there
// is no name to give beforehand.
std::optional<std::string> RoguelikeSceneProvider::GetSceneName() {
    throw InvalidOperationError("Roguelike portals find their room through the roguelike transition behaviour");
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(RoguelikeProgressionStatus::Configs) {
    type.Field("endingScene", &RoguelikeProgressionStatus::Configs::endingScene);
    type.Field("pathGenerator", &RoguelikeProgressionStatus::Configs::pathGenerator);
}

VELMORA_TYPE(RoguelikeTransitionBehaviour, MonoBehaviour) {}

VELMORA_TYPE(RoguelikeSceneProvider, MonoBehaviour) {}

} // namespace Velmora
