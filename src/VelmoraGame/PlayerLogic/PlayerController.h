#pragma once

#include "Basics/Count.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/PlayerLogic/ComboInput.h"
#include "VelmoraGame/PlayerLogic/States/PlayerActionStateMachine.h"
#include "VelmoraGame/PlayerLogic/States/PlayerControlStateMachine.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmora {
class AnimatorController;
class Sprite;
class InputAction;
struct ActionContext;
} // namespace Velmora

namespace Velmora::Common {
class CharMovementPresetAsset;
class TimeManipulationController;
} // namespace Velmora::Common

namespace Velmora::Generated {
class VelmoraInput;
}

namespace Velmora::Game {

class CounterableHitbox;
class CounterContext;
class EnemyEnduranceHitEventContext;
class ICounterableUnit;
class IShover;
class Encounter;
class KnockbackPreset;
class PlayerActionsController;
class PlayerActionsPort;
class PlayerBody;
class PlayerCharacter;
class PlayerConfigs;
class PlayerOverridePreset;
class PlayerStatsRefresher;
struct PlayerStatus;
class ScenePortal;

/// The player's logic: its two state machines, the input gate, the counted disable conditions and the override
/// preset. It lives exactly as long as its PlayerCharacter.
class PlayerController {
public:
    /// Seconds after a player-locking chat in which presses do not act.
    static constexpr float InputDisableTime = 0.5f;
    static constexpr const char* DefaultCharacterId = "Kirsa";

    Event<> DeathShown;
    Event<> Died;
    Event<bool> HasControlChanged;
    Event<const std::shared_ptr<CounterContext>&> CounterFinished;
    /// Raised with the new encounter while the old one is still the active one.
    Event<Ref<Encounter>> EncounterChanged;

    PlayerController(PlayerCharacter& player, PlayerBody& body, const PlayerConfigs& configs,
                     Generated::VelmoraInput& input);
    ~PlayerController();
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    void Init();
    void Cleanup();
    /// The starting action sets, then the unlocked ones not among them; runs again whenever the unlocks change.
    void RebuildActionsController();
    void Update();
    void FixedUpdate();

    PlayerCharacter& Player() const { return player_; }
    PlayerBody& Body() const { return body_; }
    /// The fight the player is in; encounters set it when they start and clear it when they end.
    const Ref<Encounter>& ActiveEncounter() const { return activeEncounter_; }
    void SetActiveEncounter(Ref<Encounter> encounter);
    const PlayerConfigs& Configs() const { return configs_; }
    const PlayerOverridePreset* OverridePreset() const { return overridePreset_; }
    bool HasControl() const { return hasControl_; }
    PlayerActionStateMachine& ActionStateMachine() { return actionStateMachine_; }
    std::shared_ptr<PlayerActionStateBase> ActionState() const { return actionStateMachine_.CurrentState(); }
    std::shared_ptr<PlayerControlStateBase> ControlState() const { return controlStateMachine_.CurrentState(); }
    /// Null before Init.
    PlayerActionsController* ActionsController() const { return actions_.get(); }

    /// The input gate: a press reaches the actions only while time runs, no post-dialogue pause is on and the
    /// current action state can act.
    bool AcceptsInput() const;
    void TryReceiveComboInput(const ComboInput& input);
    /// Always true, whether or not the release was passed on.
    bool TryChargeRelease(InputCommand command, float charge);
    void OnDirectInput(const Velmora::ActionContext& context);
    /// Presses do not act for this long, so that the press that closed a dialogue does not also act.
    void StartInputDisable(float seconds) { inputDisableTimer_.StartCountdown(seconds); }

    // Answers of the current action state.
    bool IsCounterActive() const;
    bool HasCounterTag(const std::string& tag) const;
    bool IsBlockActive() const;
    Vec2 DashDirection() const;
    bool IsKnockedBack() const;
    bool IsShoved() const;
    const KiAttack* CurrentAttack() const;
    float SprintTime() const;
    /// The body's health first, then the current action state.
    bool IsInvulnerable() const;

    // Notifications for the current action state.
    void OnBlocked(CounterableHitbox& hitbox, ICounterableUnit& unit);
    void OnHitBy(CounterableHitbox& hitbox, ICounterableUnit& unit, bool tookDamage);
    void OnEnduranceHit(const std::shared_ptr<EnemyEnduranceHitEventContext>& context);
    void OnCountered(const std::shared_ptr<CounterContext>& context);
    /// After the state, the body's Shoved event.
    void OnShovedBy(IShover& shover, const KnockbackPreset* knockback);
    void MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip, std::string animation);
    void OnTouchedScenePortal(const ScenePortal& portal);
    /// The current action state is a scripted move.
    bool IsDialogueMoving() const;
    /// Raised by the counter state once a counter has been finished.
    void OnCounterFinished(const std::shared_ptr<CounterContext>& context);

    bool CanBeShoved() const { return shoveTimer_.CoutdownOver() && IsCounterActive(); }
    void StartShoveInterval(float seconds) { shoveTimer_.StartCountdown(seconds); }
    float TimeSinceLastMiss() const { return missTimer_.ElapsedSeconds(); }
    void OnMiss() { missTimer_.Restart(); }
    bool IsEnabled() const { return !disableControlConditions_.IsUp(); }
    int DisableControlCount() const { return disableControlConditions_.Value(); }
    bool HasControlDisableCondition() const { return disableControlConditions_.IsUp(); }
    bool IsInCombat() const;
    bool IsPerfectDisarmEnabled() const;

    /// The movement input now.
    Vec2 DirectionInput() const;
    const Common::CharMovementPresetAsset* DefaultMover() const;
    float BaseMoveAnimationSpeed() const;
    std::string DebugActionStateName() const;
    std::string DebugControlStateName() const;

    void OnCounterKeyframe();
    void OnShootKeyframe();
    void OnDeathAnimationOver();

    void FireDeathEvent() { Died.Invoke(); }
    void FireDeathAnimationOverEvent() { DeathShown.Invoke(); }
    void FireHitboxPing();
    /// Called by the control states when control is gained or lost.
    void OnHasControlChanged(bool value);

    void AddExternalDisableControlCondition();
    void RemoveExternalDisableControlCondition();
    /// Turns the body and its upper half toward a direction.
    void SetTorsoDirection(Vec2 direction);
    void ApplyOverridePreset(const PlayerOverridePreset* preset);
    void RefreshBaseStats();
    /// Health back to its maximum and the energy meter full.
    void HealFromCheckpoint();
    /// Plays the receive-item animation and calls back when it is over.
    void ShowReceiveItemAnimation(const Sprite* sprite, std::string itemName, Callback<> callback,
                                  std::string sfxOverride, std::string extraTextLine);
    /// Stores health and energy for the next scene's player, unless the body keeps no status across portals.
    void OnExitSceneByPortal();
    void OnChatStarted();
    void OnChatFinished();
    std::shared_ptr<PlayerStatus> GenerateStatus() const;

private:
    /// The status a portal left for this scene, which no later player will find.
    static std::shared_ptr<PlayerStatus> TakeCarriedStatus();
    /// Creates the player's stats and fills health and energy to their maxima.
    void InitializeStats();
    void SetupStatus(const std::shared_ptr<PlayerStatus>& status);
    void OnDeadByHealth();
    /// Non-lethal damage fills the energy meter a little.
    void OnTookDamage();

    PlayerCharacter& player_;
    PlayerBody& body_;
    const PlayerConfigs& configs_;
    InputAction* move_ = nullptr;
    const PlayerOverridePreset* overridePreset_ = nullptr;
    bool hasControl_ = false;
    Ref<Encounter> activeEncounter_;
    /// The condition that a player-locking chat added.
    bool chatLocked_ = false;
    RilletTools::Timer missTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
    RilletTools::Timer shoveTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
    RilletTools::Timer inputDisableTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
    PlayerActionStateMachine actionStateMachine_;
    PlayerControlStateMachine controlStateMachine_;
    Basics::Count disableControlConditions_;
    std::unique_ptr<PlayerStatsRefresher> statsRefresher_;
    /// Cached when the controller starts; input waits while it freezes time.
    Ref<Common::TimeManipulationController> timeController_;
    std::unique_ptr<PlayerActionsPort> actionsPort_;
    std::unique_ptr<PlayerActionsController> actions_;
    std::optional<Subscription> actionsChangedToken_;
    AnimatorController* defaultAnimationController_ = nullptr;
};

} // namespace Velmora::Game
