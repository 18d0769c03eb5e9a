/*
 * Brings the player in at the entrance whose id matches the scene manager's PortalEntrance when
 * the scene starts. A very short direction means placing at once; otherwise AnimatedArrival runs a
 * walk or a still animation between SetUp and Finish. SetUp takes the player's control, raises the
 * entrance flag and may lock the palette, and Finish reverts all of it, so the two must stay
 * paired. PlayerSpawnedHereEvent comes one frame after the start and does not wait for the
 * animation to end.
 */
#include "VelmoraGame/Traversal/SceneEntrance.h"

#include "Common/Dialogue/DialogueCharacter.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Rendering/PaletteSystem.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/Traversal/ScenePortal.h"
#include "VelmoraGame/VelmoraGlobalVarRefs.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <limits>

namespace Velmora::Game {

namespace {
/// A shorter walk-in direction places the player at once.
constexpr float MinDirectionLength = 0.1f;
constexpr std::string_view DoorExitStart = "portal-door-exit-start";
constexpr std::string_view DoorExitFinished = "portal-door-exit-finished";

void SetPaletteLock(bool up) {
    // So that the palette is not re-chosen during the arrival.
    Common::PaletteSystem::SetLock(up);
}

void SetEntranceInProgress(bool up) {
    const auto& flag =
        VelmoraGlobalVarRefs::Instance()->GetVar<Common::FlagVariable>(VelmoraGlobalVarRefs::SceneEntranceInProgress);
    if (up)
        flag.Raise();
    else
        flag.Lower();
}
} // namespace

void SceneEntrance::Start() {
    // Two entrances of one scene with the same id would both place the player, so ids have to be
    // unique within a scene.
    if (Common::MonoSceneManager::Instance()->PortalEntrance != id)
        return;
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    if (!player)
        return;
    // The entrance mode is read only past this test, so a still animation needs a direction too,
    // although the player does not move along it.
    if (glm::length(arriveMovementDirection) > MinDirectionLength)
        StartRoutine(AnimatedArrival(player));
    else
        Place(*player);
    Log::Info("SceneEntrance - Set player position to {}", player->PositionText());
    RilletTools::Wait::OneFrameThenDo({this, [this] { PlayerSpawnedHereEvent.Invoke(); }});
}

void SceneEntrance::Place(PlayerCharacter& player) const {
    player.GetObject().SetPosition(Position());
    player.SetFloor(floor);
}

Routine SceneEntrance::AnimatedArrival(Ref<PlayerCharacter> player) {
    Log::Info("Start Called on SceneEntrance ({})", Name());
    SetUp(*player);
    switch (entranceMode) {
    case EntranceMode::Movement:
        co_await WalkIn(player);
        break;
    case EntranceMode::StillAnimation:
        co_await PlayStillAnimation(player);
        break;
    default:
        // Returns control, flag and palette before the throw, which would otherwise leave the
        // player without control.
        Finish(*player);
        throw OutOfRangeError("{}: entrance mode {} is neither Movement nor StillAnimation", GetObject().Path(),
                              static_cast<int>(entranceMode));
    }
    if (player)
        Finish(*player);
}

void SceneEntrance::SetUp(PlayerCharacter& player) const {
    if (lockPalette)
        SetPaletteLock(true);
    SetEntranceInProgress(true);
    player.AddDisableControlCondition();
    if (fromIndoor && player.body)
        player.body->FireTrigger(DoorExitStart);
}

void SceneEntrance::Finish(PlayerCharacter& player) const {
    if (lockPalette)
        SetPaletteLock(false);
    if (fromIndoor && player.body)
        player.body->FireTrigger(DoorExitFinished);
    SetEntranceInProgress(false);
    player.RemoveDisableControlCondition();
}

Routine SceneEntrance::WalkIn(Ref<PlayerCharacter> player) {
    const Vec3 here = Position();
    // Normalizing leaves the length of the walk to arriveDistance alone, and Start has already
    // ruled out a zero direction. For an entrance at (10, 4), direction (1, 0) and distance 5, the
    // player starts at (5, 4) and walks to (10, 4).
    const Vec2 start = Vec2(here) - glm::normalize(arriveMovementDirection) * arriveDistance;
    // Keeps the player's own z, whereas Place takes over that of the entrance.
    player->GetObject().SetPosition(Vec3(start, player->Position().z));
    player->SetFloor(floor);
    bool arrived = false;
    player->MoveTo(Vec2(here), {this, [&arrived] { arrived = true; }}, std::nullopt, false, arriveAnimationOverride);
    // A player who is gone cannot report the arrival, so that ends the wait as well.
    Until done([&arrived, &player] { return arrived || !player; });
    co_await done;
}

Routine SceneEntrance::PlayStillAnimation(Ref<PlayerCharacter> player) {
    // The animation plays where the entrance stands, so the player is placed first.
    Place(*player);
    // Without an animation of its own the arrival is only the stay.
    const Ref<Common::DialogueCharacter> character = player->body && !arriveAnimationOverride.empty()
                                                         ? player->body->dialogueCharacter
                                                         : Ref<Common::DialogueCharacter>();
    if (character) {
        bool ended = false;
        character->Animate(arriveAnimationOverride, false, true, {this, [&ended] { ended = true; }});
        Until over([&ended, &character] { return ended || !character; });
        co_await over;
    }
    // Added to the length of the animation: 1 s of animation and a stayTime of 0.5 hold the player
    // for 1.5 s.
    co_await Seconds(stayTime);
    // Tested again because the character may have gone during the waits.
    if (character)
        character->ResetToIdle();
}

void SceneEntrance::CaluclateArriveDirection() {
    Ref<ScenePortal> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    // Inactive portals count too, and of two at the same distance the first one found is kept.
    for (const Ref<ScenePortal>& portal : Scenes::FindAll<ScenePortal>(Inactive::Include)) {
        const float distance = glm::distance(portal->Position2D(), Position2D());
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = portal;
        }
    }
    if (!nearest)
        return;
    const Vec2 away = Position2D() - nearest->Position2D();
    const float degrees = glm::degrees(std::atan2(away.y, away.x));
    // With the portal at (7, 3) and the entrance at (10, 4), away is (3, 1), about 18.4 degrees.
    // That is 1.23 steps of 15, rounded to 1, so the direction becomes 15 degrees, about (0.97,
    // 0.26). Its length of 1 passes the test in Start.
    const float snapped = std::nearbyint(degrees / SnapAngle) * SnapAngle;
    const float radians = glm::radians(snapped);
    arriveMovementDirection = Vec2(std::cos(radians), std::sin(radians));
}

} // namespace Velmora::Game

namespace Velmora {
using Common::SceneComponent;
using Game::SceneEntrance;

VELMORA_TYPE(SceneEntrance, SceneComponent) {
    // Required because Start recognizes the entrance by it alone.
    type.Field("id", &SceneEntrance::id).Required();
    type.Field("floor", &SceneEntrance::floor);
    type.Field("entranceMode", &SceneEntrance::entranceMode);
    type.Field("arriveMovementDirection", &SceneEntrance::arriveMovementDirection);
    type.Field("arriveDistance", &SceneEntrance::arriveDistance);
    type.Field("stayTime", &SceneEntrance::stayTime);
    type.Field("arriveAnimationOverride", &SceneEntrance::arriveAnimationOverride);
    type.Field("lockPalette", &SceneEntrance::lockPalette);
    type.Field("fromIndoor", &SceneEntrance::fromIndoor);
    type.Field("PlayerSpawnedHereEvent", &SceneEntrance::PlayerSpawnedHereEvent);
}
} // namespace Velmora
