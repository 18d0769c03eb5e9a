#pragma once

#include "Common/SceneStructure/MonoScene.h"
#include "RilletTools/Interactables/ITriggerProvider.h"

namespace Velmora::Game {

class PlayerCharacter;

/// Where a portal's player arrives: when the scene manager's pending entrance is this id, it places the player,
/// at once, or with a walk-in or an arrival animation while the player has no control. Every entrance needs a
/// non-empty id, since the pending entrance is empty after any entry that does not name one.
class SceneEntrance : public Common::SceneComponent, public RilletTools::ITriggerProvider {
public:
    enum class EntranceMode { Movement = 0, StillAnimation = 1 };

    /// The arrival direction snaps to multiples of this many degrees.
    static constexpr float SnapAngle = 15.0f;

    std::string id;
    int floor = 0;
    EntranceMode entranceMode = EntranceMode::Movement;
    Vec2 arriveMovementDirection{0.0f};
    float arriveDistance = 5.0f;
    float stayTime = 0.0f;
    std::string arriveAnimationOverride;
    bool lockPalette = true;
    bool fromIndoor = false;
    /// One frame after the player was placed here.
    Event<> PlayerSpawnedHereEvent;

    Event<>& Trigger() override { return PlayerSpawnedHereEvent; }
    /// Authoring aid: points the walk-in away from the nearest portal, snapped to SnapAngle.
    void CaluclateArriveDirection();

private:
    VELMORA_DESCRIBED;

    void OnAwake() override {}
    void Start() override;
    void Place(PlayerCharacter& player) const;
    Routine AnimatedArrival(Ref<PlayerCharacter> player);
    Routine WalkIn(Ref<PlayerCharacter> player);
    Routine PlayStillAnimation(Ref<PlayerCharacter> player);
    void SetUp(PlayerCharacter& player) const;
    void Finish(PlayerCharacter& player) const;
};

VELMORA_ENUM(SceneEntrance::EntranceMode, Movement, StillAnimation);

} // namespace Velmora::Game
