/*
 * Declares the conditions that can set off an enemy's reactive attack, each as a small class that
 * supplies Check to a shared response base. Those that judge a target derive from
 * TargetedEnemyResponse, which finds it and passes it in; the others derive from EnemyResponseFor
 * and look at the enemy, the scene or their own state.
 */
#pragma once

#include "VelmoraGame/EnemyLogic/ResponseActions/EnemyResponse.h"

namespace Velmora::Game {

class AlwaysTrueResponseNode;
class AttackMissedResponseNode;
class KnockbackResponseNode;
class NoStaminaResponseNode;
class PlayerCharacter;
class RangeResponseNode;
class ShoveResponseNode;
class Stamina;
class StanceStartResponseNode;

class AlwaysTrueResponseAction : public TargetedEnemyResponse<PlayerCharacter, AlwaysTrueResponseNode> {
public:
    using TargetedEnemyResponse::TargetedEnemyResponse;

protected:
    // Reached only once the base has found a PlayerCharacter, so the response still needs a
    // target.
    bool Check(PlayerCharacter&) override { return true; }
};

class AttackMissedResponseAction : public TargetedEnemyResponse<PlayerCharacter, AttackMissedResponseNode> {
public:
    using TargetedEnemyResponse::TargetedEnemyResponse;

protected:
    bool Check(PlayerCharacter& player) override;
};

class KnockbackResponseAction : public TargetedEnemyResponse<PlayerCharacter, KnockbackResponseNode> {
public:
    using TargetedEnemyResponse::TargetedEnemyResponse;

protected:
    bool Check(PlayerCharacter& player) override;
};

// Its target is the Stamina meter, not the character, so FindTarget is overridden to pick the
// right one.
class NoStaminaResponseAction : public TargetedEnemyResponse<Stamina, NoStaminaResponseNode> {
public:
    using TargetedEnemyResponse::TargetedEnemyResponse;

protected:
    bool Check(Stamina& stamina) override;
    /// The player's meters live on children of its object: its dash stamina is the one that empties.
    Ref<Stamina> FindTarget(const ICountererUnit& unit) const override;
};

class RangeResponseAction : public EnemyResponseFor<RangeResponseNode> {
public:
    using EnemyResponseFor::EnemyResponseFor;
    /// Throws NotImplementedError for a distance mode outside the two.
    bool Check() override;

private:
    // Kept between checks to avoid searching the scene each time.
    Ref<PlayerCharacter> player_;
};

class ShoveResponseAction : public EnemyResponseFor<ShoveResponseNode> {
public:
    using EnemyResponseFor::EnemyResponseFor;
    bool Check() override;
};

class StanceStartResponseAction : public EnemyResponseFor<StanceStartResponseNode> {
public:
    using EnemyResponseFor::EnemyResponseFor;
    // Stays true until the response is built; a check whose result is dropped does not use it up.
    bool Check() override { return !triggered_; }

protected:
    void OnTriggered() override { triggered_ = true; }

private:
    // Never set back, so triggering again takes a new instance.
    bool triggered_ = false;
};

} // namespace Velmora::Game
