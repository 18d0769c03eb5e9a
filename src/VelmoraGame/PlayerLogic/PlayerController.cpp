/*
 * Runs the player through two state machines, one for actions and one for control, and ties them
 * to health, energy, input, dialogue and scene changes. Init must run before the rest is used, and
 * Cleanup ends the subscriptions to the shared managers. Combo input passes AcceptsInput and goes
 * to the action-set controller, while hits, shoves and scripted moves go to the current action
 * state. Death, item animations and outside requests to disable control go to the control state.
 * Changes of control arrive in OnHasControlChanged, which brings the flag, animator, health and
 * action state into line.
 */
#include "VelmoraGame/PlayerLogic/PlayerController.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/Movement/HierarchyRotationPivot.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/TimeManipulation/TimeManipulationController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputAction.h"
#include "Generated/VelmoraInput.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/ChargeAttackRunner.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsPort.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/PlayerLogic/PlayerOverridePreset.h"
#include "VelmoraGame/PlayerLogic/PlayerStatsRefresher.h"
#include "VelmoraGame/PlayerLogic/PlayerStatus.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"
#include "VelmoraGame/VelmoraBlackboardIds.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Game {

namespace {

constexpr const char* HasControlParameter = "has_control";
constexpr std::string_view EncounterStartTrigger = "encounter-start";
constexpr const char* AttackAngleParameter = "attack-angle";

// The flags are optional content, so a null one is skipped.
void Force(const Common::FlagVariable* flag, bool up) {
    if (flag)
        flag->ForceValueTo(up);
}

} // namespace

// Sets the starting control value and its flag directly. HasControlChanged is not raised and no
// state is told, as the state machines only begin in Init. The controller keeps references to its
// arguments and a pointer to the move action, so they all have to outlive it.
PlayerController::PlayerController(PlayerCharacter& player, PlayerBody& body, const PlayerConfigs& configs,
                                   Generated::VelmoraInput& input)
    : player_(player), body_(body), configs_(configs), move_(&input.Ingame().Move()) {
    hasControl_ = player.IsActiveAndEnabled();
    Force(configs.hasControlVariable, hasControl_);
}

// Defined here, where the classes that the unique_ptr members delete are complete.
PlayerController::~PlayerController() = default;

void PlayerController::Init() {
    // Remembered before a preset can replace it, because ApplyOverridePreset puts it back when the
    // override ends.
    if (body_.animator)
        defaultAnimationController_ = body_.animator->controller;
    // The action machine begins first, so that a change of control made while the control machine
    // begins can find an action state to tell.
    actionStateMachine_.Begin(this);
    controlStateMachine_.Begin(this);
    // The token is kept so that Cleanup can end this subscription. The callback holds a bare
    // pointer to this controller and must not outlive it.
    if (PlayerUpgrades* upgrades = PlayerUpgrades::Instance())
        actionsChangedToken_ =
            upgrades->ActionsUnlockStatus().ActionsChanged.Subscribe(&player_, [this] { RebuildActionsController(); });
    if (body_.chargeRunner)
        body_.chargeRunner->Initialize(configs_.chargeSettings, body_.inputRunner.Get(), this);
    if (const Ref<Common::DialogueManager> dialogue = Common::DialogueManager::Instance()) {
        dialogue->ChatStarted.Subscribe(&player_, [this] { OnChatStarted(); });
        dialogue->ChatFinished.Subscribe(&player_, [this] { OnChatFinished(); });
    }
    if (const Ref<Common::MonoSceneManager> scenes = Common::MonoSceneManager::Instance())
        scenes->WillExitSceneByPortal.Subscribe(&player_, [this] { OnExitSceneByPortal(); });
    shoveTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
    if (Health* health = body_.health.Get()) {
        // Health is initialized before its events are connected and before the carried status is
        // written into it further down.
        health->Initialize();
        health->Died.Subscribe(&player_, [this](const Ref<Health>&) { OnDeadByHealth(); });
        health->OnTookDamageNonlethal.Subscribe(&player_, [this] { OnTookDamage(); });
    }
    // A timer with infinite elapsed time counts as already run out, so AcceptsInput does not
    // refuse input before StartInputDisable has been called.
    inputDisableTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
    timeController_ = Common::TimeManipulationController::Instance();
    // The port has to exist before the next call, which dereferences it to build the action-set
    // controller.
    actionsPort_ = std::make_unique<PlayerActionsPort>(*this);
    RebuildActionsController();
    InitializeStats();
    // Comes last so that nothing else in Init, the stats setup included, overwrites the restored
    // health and energy.
    SetupStatus(TakeCarriedStatus());
}

void PlayerController::InitializeStats() {
    statsRefresher_ = std::make_unique<PlayerStatsRefresher>(*this);
    statsRefresher_->Init();
}

// Fetches the status that the player of the previous scene left on leaving by a portal. Gives null
// when there is no store or nothing was left in it.
std::shared_ptr<PlayerStatus> PlayerController::TakeCarriedStatus() {
    const Ref<Common::BlackboardManager> store = Common::BlackboardManager::Instance();
    if (!store)
        return nullptr;
    auto status = store->GetValueOrCreateDefault<std::shared_ptr<PlayerStatus>>(
        VelmoraBlackboardIds::PlayerStatus, Common::BlackboardScope::Ephemeral, nullptr);
    // Clearing the entry makes the status good for one use. A player that wakes later, without
    // another portal exit in between, finds null and keeps its normal starting values.
    store->SetValue(VelmoraBlackboardIds::PlayerStatus, std::shared_ptr<PlayerStatus>(),
                    Common::BlackboardScope::Ephemeral);
    return status;
}

void PlayerController::SetupStatus(const std::shared_ptr<PlayerStatus>& status) {
    // No carried status is the ordinary case for a player that did not come through a portal.
    // Health and energy then stay as Init set them.
    if (!status)
        return;
    if (body_.health)
        body_.health->ResetTo(status->Health);
    if (body_.energy)
        body_.energy->ResetTo(status->Special);
}

std::shared_ptr<PlayerStatus> PlayerController::GenerateStatus() const {
    auto status = std::make_shared<PlayerStatus>();
    status->Health = body_.health ? body_.health->Current() : 0;
    status->Special = body_.energy ? body_.energy->Current() : 0;
    return status;
}

// Runs before the scene is left, while health and energy can still be read. With
// disableStatusContinuity set, nothing is stored, so the next player gets no status from this one.
void PlayerController::OnExitSceneByPortal() {
    if (body_.disableStatusContinuity)
        return;
    Log::Info("Scene transition status set");
    if (const Ref<Common::BlackboardManager> store = Common::BlackboardManager::Instance())
        store->SetValue(VelmoraBlackboardIds::PlayerStatus, GenerateStatus(), Common::BlackboardScope::Ephemeral);
}

// Only a chat that locks the player takes control away. chatLocked_ records that this chat added a
// condition, so a second start adds no other, and the finish removes exactly the one added,
// whatever PlayerLocked() says by then.
void PlayerController::OnChatStarted() {
    if (chatLocked_ || !Common::DialogueManager::Instance()->PlayerLocked())
        return;
    chatLocked_ = true;
    AddExternalDisableControlCondition();
}

void PlayerController::OnChatFinished() {
    if (!chatLocked_)
        return;
    chatLocked_ = false;
    RemoveExternalDisableControlCondition();
    // Input stays refused for InputDisableTime after control is given back, so a press made as the
    // chat closes does not also start an action.
    StartInputDisable(InputDisableTime);
}

void PlayerController::OnDeadByHealth() {
    if (const auto state = ControlState())
        state->OnDead();
}

void PlayerController::OnTookDamage() {
    if (body_.energy)
        body_.energy->Recover(configs_.energyTookDamageFill);
}

// The managers are fetched only if they still exist, since they may go before the player at
// teardown. Their events were subscribed with the player as the owner, so the same owner removes
// them.
void PlayerController::Cleanup() {
    if (Common::DialogueManager::HasInstance()) {
        const Ref<Common::DialogueManager> dialogue = Common::DialogueManager::Instance();
        dialogue->ChatStarted.UnsubscribeAll(&player_);
        dialogue->ChatFinished.UnsubscribeAll(&player_);
    }
    if (Common::MonoSceneManager::HasInstance())
        Common::MonoSceneManager::Instance()->WillExitSceneByPortal.UnsubscribeAll(&player_);
    // A flag that is not bound to the scene can outlast this player and would stay raised, so it
    // is lowered here.
    if (overridePreset_ && overridePreset_->flag && overridePreset_->flag->scope != Common::BlackboardScope::Scene)
        overridePreset_->flag->Lower();
    if (statsRefresher_)
        statsRefresher_->Cleanup();
    if (PlayerUpgrades* upgrades = PlayerUpgrades::Instance(); upgrades && actionsChangedToken_)
        upgrades->ActionsUnlockStatus().ActionsChanged.Unsubscribe(*actionsChangedToken_);
    actionsChangedToken_.reset();
}

// Builds a new action-set controller from the starting sets plus the unlocked ones, without
// duplicates: starting sets 1 and 2 with unlocked sets 2 and 3 give 1, 2, 3. It runs once in Init
// and again whenever the unlocked actions change. The old controller is replaced whole, so what it
// held, such as progress in a combo, is lost.
void PlayerController::RebuildActionsController() {
    std::vector<const PlayerActionSetGraph*> sets = configs_.startingActions;
    if (const PlayerUpgrades* upgrades = PlayerUpgrades::Instance())
        for (const PlayerActionSetGraph* unlocked : upgrades->ActionsUnlockStatus().UnlockedActions())
            if (std::ranges::find(sets, unlocked) == sets.end())
                sets.push_back(unlocked);
    actions_ = std::make_unique<PlayerActionsController>(*actionsPort_, std::move(sets));
}

void PlayerController::Update() {
    if (const auto state = ActionState())
        state->Tick();
    if (actions_)
        actions_->CheckReset();
}

void PlayerController::FixedUpdate() {
    if (const auto state = ActionState())
        state->FixedTick();
}

// Input counts only when time is not frozen, the input-disable timer has run out, and there is an
// action state that says it can act. The time controller is the one cached in Init, or is looked
// up on the spot if none was cached.
bool PlayerController::AcceptsInput() const {
    const auto state = ActionState();
    const bool frozen =
        timeController_ ? timeController_->IsFrozen() : Common::TimeManipulationController::Instance()->IsFrozen();
    return !frozen && inputDisableTimer_.CoutdownOver() && state && state->CanAct();
}

void PlayerController::TryReceiveComboInput(const ComboInput& input) {
    if (AcceptsInput() && actions_)
        actions_->OnInput(input);
}

// The result is true even when the input is refused, so it does not tell the caller whether an
// action followed.
bool PlayerController::TryChargeRelease(InputCommand command, float charge) {
    if (AcceptsInput() && actions_)
        actions_->OnChargeRelease(command, charge);
    return true;
}

// The input callback's context, not the action graphs' selection context of the same name.
void PlayerController::OnDirectInput(const Velmora::ActionContext& context) {
    // AcceptsInput is not asked here, so unlike combo input these reach the actions during a
    // freeze, after a chat or while the state cannot act. The action is passed on by name only.
    if (actions_ && context.action)
        actions_->OnDirectInput(context.action->Name());
}

bool PlayerController::IsCounterActive() const {
    const auto state = ActionState();
    return state && state->IsCounterActive();
}

bool PlayerController::HasCounterTag(const std::string& tag) const {
    const auto state = ActionState();
    return state && state->HasCounterTag(tag);
}

bool PlayerController::IsBlockActive() const {
    const auto state = ActionState();
    return state && state->IsBlockActive();
}

Vec2 PlayerController::DashDirection() const {
    const auto state = ActionState();
    return state ? state->DashDirection() : Vec2(0);
}

bool PlayerController::IsKnockedBack() const {
    const auto state = ActionState();
    return state && state->IsKnockedBack();
}

bool PlayerController::IsShoved() const {
    const auto state = ActionState();
    return state && state->IsShoved();
}

const KiAttack* PlayerController::CurrentAttack() const {
    const auto state = ActionState();
    return state ? state->CurrentAttack() : nullptr;
}

float PlayerController::SprintTime() const {
    const auto state = ActionState();
    return state ? state->SprintTime() : 0;
}

// Either source is enough: the health, which OnHasControlChanged makes invulnerable while control
// is lost, or the current action state.
bool PlayerController::IsInvulnerable() const {
    if (body_.health && body_.health->IsInvulnerable())
        return true;
    const auto state = ActionState();
    return state && state->IsInvulnerable();
}

void PlayerController::OnBlocked(CounterableHitbox& hitbox, ICounterableUnit& unit) {
    if (const auto state = ActionState())
        state->OnBlocked(hitbox, unit);
}

void PlayerController::OnHitBy(CounterableHitbox& hitbox, ICounterableUnit& unit, bool tookDamage) {
    if (const auto state = ActionState())
        state->OnHitBy(hitbox, unit, tookDamage);
}

void PlayerController::OnEnduranceHit(const std::shared_ptr<EnemyEnduranceHitEventContext>& context) {
    if (const auto state = ActionState())
        state->OnEnduranceHit(context);
}

void PlayerController::OnCountered(const std::shared_ptr<CounterContext>& context) {
    if (const auto state = ActionState())
        state->OnCountered(context);
}

void PlayerController::OnShovedBy(IShover& shover, const KnockbackPreset* knockback) {
    if (const auto state = ActionState())
        state->OnShovedBy(shover, knockback);
    // Fires even if there is no action state to take the shove.
    body_.triggers.Shoved.Invoke();
}

void PlayerController::MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                              std::string animation) {
    if (const auto state = ActionState())
        state->MoveTo(target, std::move(callback), speed, flip, std::move(animation));
}

void PlayerController::OnTouchedScenePortal(const ScenePortal& portal) {
    if (const auto state = ActionState())
        state->OnTouchedScenePortal(portal);
}

bool PlayerController::IsDialogueMoving() const {
    const auto state = ActionState();
    return state && state->IsDoingDialogueMovement();
}

void PlayerController::OnCounterFinished(const std::shared_ptr<CounterContext>& context) {
    CounterFinished.Invoke(context);
}

bool PlayerController::IsInCombat() const {
    return configs_.isInCombatVariable && configs_.isInCombatVariable->IsUp();
}

bool PlayerController::IsPerfectDisarmEnabled() const {
    return configs_.perfectDisarmEnabledVariable && configs_.perfectDisarmEnabledVariable->IsUp();
}

Vec2 PlayerController::DirectionInput() const {
    return move_->ReadVector();
}

// An override preset replaces the mover outright. If its own mover is null, null is returned, with
// no fallback to the configs.
const Common::CharMovementPresetAsset* PlayerController::DefaultMover() const {
    return overridePreset_ ? overridePreset_->mover : configs_.DefaultMover;
}

// A multiplier, so 1 leaves the animation speed as it is.
float PlayerController::BaseMoveAnimationSpeed() const {
    return overridePreset_ ? overridePreset_->moveSpeedAnimationMultiplier : 1;
}

std::string PlayerController::DebugActionStateName() const {
    const auto state = ActionState();
    return state ? state->DebugName() : "null";
}

std::string PlayerController::DebugControlStateName() const {
    const auto state = ControlState();
    return state ? state->DebugName() : "null";
}

void PlayerController::OnCounterKeyframe() {
    if (const auto state = ActionState())
        state->OnCounterKeyframe();
}

void PlayerController::OnShootKeyframe() {
    if (const auto state = ActionState())
        state->OnShootKeyframe();
}

// Goes to the control state, which also receives OnDead, whereas the other animation events go to
// the action state.
void PlayerController::OnDeathAnimationOver() {
    if (const auto state = ControlState())
        state->OnDeathAnimationOver();
}

void PlayerController::FireHitboxPing() {
    player_.FireHitboxPing();
}

// Setting the encounter that is already active does nothing. Going straight from one encounter to
// another fires the start triggers again without EncounterOver, which fires only when the new
// value is null.
void PlayerController::SetActiveEncounter(Ref<Encounter> encounter) {
    if (encounter == activeEncounter_)
        return;
    // Listeners get the new encounter as the argument while activeEncounter_ still holds the
    // previous one.
    EncounterChanged.Invoke(encounter);
    if (encounter) {
        body_.FireIdTrigger(std::string(EncounterStartTrigger));
        body_.triggers.EnteredEncounter.Invoke();
    } else {
        body_.triggers.EncounterOver.Invoke();
    }
    activeEncounter_ = std::move(encounter);
    Force(configs_.hasEncounterVariable, static_cast<bool>(activeEncounter_));
}

// There is no test for an unchanged value, so a repeated call repeats all the effects, including
// the one on the health. Call it only when control really changes.
void PlayerController::OnHasControlChanged(bool value) {
    hasControl_ = value;
    HasControlChanged.Invoke(value);
    Force(configs_.hasControlVariable, value);
    // Reset both on losing and on regaining control, so a charge begun before the change does not
    // carry over it.
    if (body_.chargeRunner)
        body_.chargeRunner->Reset();
    if (body_.animator)
        body_.animator->SetBool(HasControlParameter, value);
    if (Health* health = body_.health.Get())
        value ? health->RemoveInvulnerable() : health->AddInvulnerable();
    // The action state is told last, when the flag, the animator and the invulnerability already
    // match the new value.
    if (const auto state = ActionState()) {
        if (value)
            state->OnControlEnabled();
        else
            state->OnControlDisabled();
    }
}

// Conditions are counted so that several sources can overlap. If a chat and an outside caller each
// add one, the count is 2, and removing one leaves 1, which still disables control. Each add
// therefore needs exactly one matching remove. The control state hears of it only when CountUp()
// returns true.
void PlayerController::AddExternalDisableControlCondition() {
    Log::Info("Adding Disable Condition, count was {}", disableControlConditions_.Value());
    if (disableControlConditions_.CountUp())
        if (const auto state = ControlState())
            state->OnExternalDisableChanged(true);
}

void PlayerController::RemoveExternalDisableControlCondition() {
    Log::Info("Removing Disable Condition, count was {}", disableControlConditions_.Value());
    if (disableControlConditions_.CountDown())
        if (const auto state = ControlState())
            state->OnExternalDisableChanged(false);
}

// Expects a direction of unit length, because the angle comes from y alone: y of 0.5 gives 30
// degrees and y of -1 gives -90. Left and right give the same angle, as the body flip tells them
// apart. A zero direction keeps the last look vector and sets the angle to 0.
void PlayerController::SetTorsoDirection(Vec2 direction) {
    if (glm::length(direction) > 0)
        body_.SetLookVector(direction);
    body_.UpdateBodyFlip();
    // The clamp keeps asin in its domain, since rounding can push y of a unit vector just past 1,
    // and asin would then give NaN.
    const float angle = std::asin(std::clamp(direction.y, -1.0f, 1.0f)) * RadiansToDegrees;
    if (body_.animator)
        body_.animator->SetFloat(AttackAngleParameter, angle);
    if (body_.baseRotationPivot)
        body_.baseRotationPivot->rotationTarget = angle;
}

// Null ends the override: the default character id and the animation controller remembered by Init
// come back. Applying the current preset again does nothing.
void PlayerController::ApplyOverridePreset(const PlayerOverridePreset* preset) {
    if (preset == overridePreset_)
        return;
    // The old flag goes down before the new one goes up, so if both presets use the same flag it
    // ends raised.
    if (overridePreset_ && overridePreset_->flag)
        overridePreset_->flag->Lower();
    overridePreset_ = preset;
    if (body_.dialogueCharacter)
        body_.dialogueCharacter->SetId(preset ? preset->characterId : std::string(DefaultCharacterId));
    if (preset) {
        if (body_.animator)
            body_.animator->controller = preset->animationController;
        if (preset->flag)
            preset->flag->Raise();
    } else if (body_.animator) {
        body_.animator->controller = defaultAnimationController_;
    }
    // Comes after overridePreset_ is set, so that the refresher works with the new preset.
    if (statsRefresher_)
        statsRefresher_->OnPlayerPresetOverrideRefresh();
}

// Fills health and energy and fires the heal trigger once if either was short. Health at 2 of 5
// heals 3. With both already full, nothing fires.
void PlayerController::HealFromCheckpoint() {
    bool refilled = false;
    if (Health* health = body_.health.Get(); health && health->Current() < health->Max()) {
        health->Heal(health->Max() - health->Current());
        refilled = true;
    }
    if (Stamina* energy = body_.energy.Get(); energy && !energy->IsFull()) {
        energy->RecoverToMax();
        refilled = true;
    }
    if (refilled)
        body_.FireTrigger(PlayerTriggerIds::CheckpointHeal);
}

void PlayerController::ShowReceiveItemAnimation(const Sprite* sprite, std::string itemName, Callback<> callback,
                                                std::string sfxOverride, std::string extraTextLine) {
    // Without a control state the request is dropped and the callback is not called.
    if (const auto state = ControlState())
        state->OnItemAnimationRequest(sprite, std::move(itemName), std::move(callback), std::move(sfxOverride),
                                      std::move(extraTextLine));
}

void PlayerController::RefreshBaseStats() {
    // Does nothing until InitializeStats has created the refresher.
    if (statsRefresher_)
        statsRefresher_->RefreshBaseStats();
}

} // namespace Velmora::Game
