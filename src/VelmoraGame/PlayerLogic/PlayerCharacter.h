#pragma once

#include "Common/Interactables/InteractionUtils.h"
#include "Common/SceneStructure/MonoScene.h"
#include "VelmoraGame/PlayerLogic/IComboInputReceiver.h"

#include <memory>
#include <string>

namespace Velmora::Game {

class PlayerBody;
class PlayerConfigs;
class PlayerController;

/// The player avatar that the rest of the game finds and talks to. It owns no logic: it builds its PlayerController
/// when it wakes and hands it every frame, physics step, query and animation event.
class PlayerCharacter final : public Common::SceneComponent, public IComboInputReceiver, public Common::IPinger {
public:
    const PlayerConfigs* configs = nullptr;

    PlayerController* Impl() const { return impl_.get(); }
    Ref<PlayerBody> Body() const { return body_; }

    void TryReceiveComboInput(const ComboInput& input) override;
    void OnDirectInput(const Velmora::ActionContext& context) override;

    bool HasControl() const;
    bool IsCounterActive() const;
    bool IsBlockActive() const;
    float TimeSinceLastMiss() const;
    bool CanBeShoved() const;
    bool IsShoved() const;
    bool IsKnockedBack() const;
    Vec2 DashDirection() const;
    void AddDisableControlCondition();
    void RemoveDisableControlCondition();
    /// The debug names of the current states; "null" without one.
    std::string ActionState() const;
    std::string ControlState() const;

    // Animation events.
    void OnDashKeyframe();
    void OnShootKeyframe();
    void OnDeathAnimationOver();

    /// Pings the checks it touches.
    void FireHitboxPing();
    /// Moves it at once; without applyZ the depth stays.
    void WarpTo(Vec3 position, bool applyZ);
    void LookAtDirection(Vec2 direction);

private:
    VELMORA_DESCRIBED;
    void OnAwake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    Ref<PlayerBody> body_;
    std::unique_ptr<PlayerController> impl_;
};

} // namespace Velmora::Game
