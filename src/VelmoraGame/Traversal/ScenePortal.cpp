/*
 * Moves the player to another scene behind a fade to black. A contact or FireManually leads to
 * Transition, which stores the target entrance and starts the fade; OnFadedOut then changes the
 * scene or hands over to the behaviour override. The stored entrance name is what SceneEntrance
 * compares with its id in the next scene. SceneChangeTrigger takes a shorter path that names no
 * entrance.
 */
#include "VelmoraGame/Traversal/ScenePortal.h"

#include "Common/Rendering/PaletteSystem.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/Traversal/SceneEntrance.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"

#include <algorithm>

namespace Velmora::Game {

using Common::MonoSceneManager;

namespace {
/// A walk-in direction shorter than this gives no walk-out direction.
constexpr float MinDirectionLength = 0.1f;

void SetPaletteLock(bool up) {
    // So that the palette is not re-chosen during the fade.
    Common::PaletteSystem::SetLock(up);
}
} // namespace

// Zero and none differ: zero asks for no movement, none expresses no wish. A closest entrance that
// walks in along (0, 1) gives (0, -1, 0), back the way its arrivals come.
std::optional<Vec3> ScenePortal::ExitDirection() const {
    if (forceNoMovement)
        return Vec3(0.0f);
    if (closestEntrance && glm::length(closestEntrance->arriveMovementDirection) > MinDirectionLength)
        return Vec3(-closestEntrance->arriveMovementDirection, 0.0f);
    return std::nullopt;
}

void ScenePortal::Start() {
    if (isToIndoor && std::ranges::find(portalEventTags, DoorTag) == portalEventTags.end())
        portalEventTags.emplace_back(DoorTag);
}

// Skips the control check that a contact goes through, and does nothing in a scene without a
// player.
void ScenePortal::FireManually() {
    if (const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>())
        Transition(player);
}

void ScenePortal::OnTriggered(const Ref<PlayerCharacter>& player) {
    // An animated arrival takes control away, so a player who crosses a portal while walking in is
    // not sent off again.
    if (player->HasControl())
        Transition(player);
    else
        Reset();
}

void ScenePortal::Transition(Ref<PlayerCharacter> player) {
    if (lockPalette)
        SetPaletteLock(true);
    MonoSceneManager::Instance()->PortalEntrance = targetEntrance;
    player->OnTouchedScenePortal(*this);
    FadeOutOverlay::Instance()->FadeShow({this, [this, player] { OnFadedOut(player); }}, std::nullopt, true);
}

void ScenePortal::OnFadedOut(Ref<PlayerCharacter> player) {
    // Held since Transition and released only now that the fade has finished.
    if (lockPalette)
        SetPaletteLock(false);
    SetEnabled(false);
    // The override gets the whole scene change, so targetScene and its provider are not consulted
    // here.
    if (behaviourOverride) {
        behaviourOverride->PerformTransition(*this, player, {});
        return;
    }
    MonoSceneManager::Instance()->ExitToByPortal(SceneName());
}

std::string ScenePortal::SceneName() const {
    // A provider that returns none falls back to targetScene, just as no provider does.
    if (targetSceneOverride)
        if (std::optional<std::string> name = targetSceneOverride->GetSceneName())
            return *std::move(name);
    return targetScene;
}

void SceneChangeTrigger::OnTriggered() {
    const Ref<FadeOutOverlay> fade = FadeOutOverlay::Instance();
    // With the overlay already up there is no fade to wait for.
    if (fade->IsShown()) {
        ChangeScene();
        return;
    }
    fade->FadeShow({this, &SceneChangeTrigger::ChangeScene}, fadeInstant ? std::optional(0.0f) : std::nullopt, true);
}

void SceneChangeTrigger::ChangeScene() {
    MonoSceneManager::Instance()->SpawnAt(targetScene);
    SetEnabled(false);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::SceneChangeTrigger;
using Game::ScenePortal;
using RilletTools::MonoTrigger;

VELMORA_TYPE(ScenePortal, MonoBehaviour) {
    // The base named above is MonoBehaviour, so the trigger's own fields are added by this call.
    Common::ObjectTrigger<Game::PlayerCharacter>::DescribeFields(type);
    type.Field("targetScene", &ScenePortal::targetScene);
    type.Field("forceNoMovement", &ScenePortal::forceNoMovement);
    type.Field("targetSceneOverride", &ScenePortal::targetSceneOverride);
    type.Field("behaviourOverride", &ScenePortal::behaviourOverride);
    type.Field("portalEventTags", &ScenePortal::portalEventTags);
    type.Field("sceneIndex", &ScenePortal::sceneIndex);
    type.Field("targetEntrance", &ScenePortal::targetEntrance);
    type.Field("isToIndoor", &ScenePortal::isToIndoor);
    type.Field("lockPalette", &ScenePortal::lockPalette);
    type.Field("closestEntrance", &ScenePortal::closestEntrance);
    type.Method("FireManually", &ScenePortal::FireManually);
}

VELMORA_TYPE(SceneChangeTrigger, MonoTrigger) {
    type.Field("targetScene", &SceneChangeTrigger::targetScene);
    type.Field("fadeInstant", &SceneChangeTrigger::fadeInstant);
}
} // namespace Velmora
