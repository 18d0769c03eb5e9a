#pragma once

#include "Common/SceneStructure/MonoScene.h"

#include <vector>

namespace Velmora::RilletTools {
class MonoTrigger;
}

namespace Velmora::Game {

class PlayerCharacter;

/// A bundle of scene references that other systems look up by type (a roguelike room's shop, encounter and chest).
class ISceneRefSet {
public:
    virtual ~ISceneRefSet() = default;
};

/// The root of every gameplay scene. It gives a scene started on its own a session, makes sure the scene's
/// services exist, places the player at the touched checkpoint unless a portal's entrance is pending (the entrance
/// then places them), and fades in while the player has no control. It also runs the two roads out: the respawn
/// after a death, and the return to the title.
class IngameScene : public Common::MonoScene {
public:
    bool autoRespawn = true;
    bool isRoguelike = false;
    /// Fired instead of the normal respawn.
    Ref<RilletTools::MonoTrigger> respawnOverride;
    Ref<PlayerCharacter> player;
    std::vector<Ref<ISceneRefSet>> sceneRefSets;
    Event<> PlayerDefeated;

    template <class T>
    Ref<T> GetSceneRefs() const {
        for (const Ref<ISceneRefSet>& set : sceneRefSets)
            if (const Ref<T> found = set.template As<T>())
                return found;
        return {};
    }

    void RunRespawn();
    void GoToTitle();

protected:
    void OnInitialize() override;
    void OnEarlyStart() override;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void WakeServices() const;
    void PlacePlayer() const;
    void FadeIn();
    void OnFadedIn();
    void OnPlayerDied() { PlayerDefeated.Invoke(); }
    void OnDeathShown();
    void OnRespawnFadedOut();

    bool holdsFadeCondition = false;
};

} // namespace Velmora::Game
