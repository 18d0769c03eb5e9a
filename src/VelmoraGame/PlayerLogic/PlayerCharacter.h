#pragma once

#include "Common/SceneStructure/MonoScene.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"

#include <memory>

namespace Velmora::Common {
class IdTriggerContext;
}

namespace Velmora::Game {

class ScenePortal;

/// The player's bundle of components: the id-trigger bus that the character's own effects and the world's doors
/// listen on.
class PlayerBody : public MonoBehaviour {
public:
    Ref<Common::IdTriggerContext> triggerContext;

    /// Fires the id on the body's bus; nothing when it has none.
    void FireTrigger(std::string_view id) const;

private:
    VELMORA_DESCRIBED;
};

/// The player in a gameplay scene, found by the scene's services through its root:
///
///     if (const auto player = Common::GetSceneComponent<PlayerCharacter>()) player->AddDisableControlCondition();
class PlayerCharacter : public Common::SceneComponent {
public:
    Ref<PlayerBody> body;
    /// The walk speed of scripted moves, in units per second.
    float moveToSpeed = 3.0f;

    PlayerController& Impl() { return *impl; }
    const PlayerController& Impl() const { return *impl; }

    bool HasControl() const { return impl->HasControl(); }
    void AddDisableControlCondition() { impl->AddExternalDisableControlCondition(); }
    void RemoveDisableControlCondition() { impl->RemoveExternalDisableControlCondition(); }

    /// Walks to `target` and calls back with whether it got there; a later move replaces this one, which then
    /// calls back with false.
    void MoveTo(Vec2 target, Callback<bool> callback, std::optional<float> speed = {}, bool flip = false,
                std::string animation = {});
    /// The player walks out of the scene and fires the portal's event tags on its body.
    void OnTouchedScenePortal(const ScenePortal& portal);
    /// The floor index that the stairs walker holds.
    void SetFloor(int floor);
    int Floor() const { return floor; }
    /// The position as log lines print it: "(1.00, -2.50, 0.00)".
    std::string PositionText() const;

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
    Routine WalkTo(Vec2 target, float speed);

    std::unique_ptr<PlayerController> impl = std::make_unique<PlayerController>();
    RoutineHandle move;
    Callback<bool> moveDone;
    int floor = 0;
};

} // namespace Velmora::Game
