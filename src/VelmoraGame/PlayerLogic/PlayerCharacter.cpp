#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "VelmoraGame/Traversal/ScenePortal.h"

namespace Velmora::Game {

void PlayerBody::FireTrigger(std::string_view id) const {
    if (triggerContext)
        triggerContext->FireTrigger(id);
}

void PlayerCharacter::OnAwake() {
    if (!body)
        body = GetComponentInChildren<PlayerBody>(Inactive::Include);
}

void PlayerCharacter::MoveTo(Vec2 target, Callback<bool> callback, std::optional<float> speed, bool /*flip*/,
                             std::string /*animation*/) {
    // TODO(player-states): the scripted-move state plays `animation` and faces the walk unless `flip` says otherwise.
    if (move.IsRunning()) {
        move.Stop();
        std::exchange(moveDone, {})(false);
    }
    moveDone = std::move(callback);
    move = StartRoutine(WalkTo(target, speed.value_or(moveToSpeed)));
}

Routine PlayerCharacter::WalkTo(Vec2 target, float speed) {
    while (Position2D() != target) {
        GetObject().SetPosition(MoveTowards(Position2D(), target, speed * Time::Delta()));
        co_await NextFrame();
    }
    std::exchange(moveDone, {})(true);
}

void PlayerCharacter::OnTouchedScenePortal(const ScenePortal& portal) {
    // TODO(player-states): the walk-out state moves along portal.ExitDirection(), or the current direction input.
    if (body)
        for (const std::string& tag : portal.portalEventTags)
            body->FireTrigger(tag);
}

std::string PlayerCharacter::PositionText() const {
    const Vec3 at = Position();
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
}

void PlayerCharacter::SetFloor(int value) {
    // TODO(floors): the stairs walker writes the floor variable and recomputes the height.
    floor = value;
}

} // namespace Velmora::Game

namespace Velmora {
using Common::SceneComponent;
using Game::PlayerBody;
using Game::PlayerCharacter;

VELMORA_TYPE(PlayerBody, MonoBehaviour) {
    type.Field("triggerContext", &PlayerBody::triggerContext);
}

VELMORA_TYPE(PlayerCharacter, SceneComponent) {
    type.Field("body", &PlayerCharacter::body);
    type.Field("moveToSpeed", &PlayerCharacter::moveToSpeed);
}
} // namespace Velmora
