#pragma once

#include "Common/Interactables/ObjectTrigger.h"
#include "RilletTools/Interactables/MonoTrigger.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Game {

class PlayerCharacter;
class SceneEntrance;
class ScenePortal;

/// Names the target scene at run time (the roguelike's next room); none to keep the portal's own.
class ISceneProvider {
public:
    virtual ~ISceneProvider() = default;
    virtual std::optional<std::string> GetSceneName() = 0;
};

/// Takes over the scene change of a portal once the screen is black.
class IPortalTransitionBehaviour {
public:
    virtual ~IPortalTransitionBehaviour() = default;
    virtual void PerformTransition(ScenePortal& portal, Ref<PlayerCharacter> player, Callback<> callback) = 0;
};

/// Takes the player who walks in to another scene, where the entrance named `targetEntrance` places them. A portal
/// fires once; a contact while the player has no control re-arms it instead.
class ScenePortal : public Common::ObjectTrigger<PlayerCharacter> {
public:
    static constexpr std::string_view DoorTag = "portal-door";

    std::string targetScene;
    bool forceNoMovement = false;
    Ref<ISceneProvider> targetSceneOverride;
    Ref<IPortalTransitionBehaviour> behaviourOverride;
    std::vector<std::string> portalEventTags;
    int sceneIndex = 0;
    std::string targetEntrance;
    bool isToIndoor = false;
    bool lockPalette = false;
    Ref<SceneEntrance> closestEntrance;

    /// Zero without movement; else away from the closest entrance's walk-in direction; none to keep the input's.
    std::optional<Vec3> ExitDirection() const;
    /// Runs the transition for the current scene's player, without a contact.
    void FireManually();

protected:
    void OnTriggered(const Ref<PlayerCharacter>& player) override;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void Transition(Ref<PlayerCharacter> player);
    void OnFadedOut(Ref<PlayerCharacter> player);
    std::string SceneName() const;
};

/// Loads a scene on any trigger source, behind the fade.
class SceneChangeTrigger : public RilletTools::MonoTrigger {
public:
    std::string targetScene;
    bool fadeInstant = false;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;

    void ChangeScene();
};

} // namespace Velmora::Game
