#pragma once

#include "VelmoraGame/EnemyLogic/ResponseActions/EnemyResponse.h"

namespace Velmora::Game {

class PlayerCharacter;
class Stamina;

class AlwaysTrueResponseAction : public TargetedEnemyResponse<PlayerCharacter> {
public:
    using TargetedEnemyResponse::TargetedEnemyResponse;

protected:
    bool Check(PlayerCharacter&) override { return true; }
};

class AttackMissedResponseAction : public TargetedEnemyResponse<PlayerCharacter> {
public:
    using TargetedEnemyResponse::TargetedEnemyResponse;

protected:
    bool Check(PlayerCharacter& player) override;
};

class KnockbackResponseAction : public TargetedEnemyResponse<PlayerCharacter> {
public:
    using TargetedEnemyResponse::TargetedEnemyResponse;

protected:
    bool Check(PlayerCharacter& player) override;
};

class NoStaminaResponseAction : public TargetedEnemyResponse<Stamina> {
public:
    using TargetedEnemyResponse::TargetedEnemyResponse;

protected:
    bool Check(Stamina& stamina) override;
};

class RangeResponseAction : public EnemyResponseOf {
public:
    using EnemyResponseOf::EnemyResponseOf;
    /// Throws NotImplementedError for a distance mode outside the two.
    bool Check() override;

private:
    Ref<PlayerCharacter> player_;
};

class ShoveResponseAction : public EnemyResponseOf {
public:
    using EnemyResponseOf::EnemyResponseOf;
    bool Check() override;
};

class StanceStartResponseAction : public EnemyResponseOf {
public:
    using EnemyResponseOf::EnemyResponseOf;
    bool Check() override { return !triggered_; }

protected:
    void OnTriggered() override { triggered_ = true; }

private:
    bool triggered_ = false;
};

} // namespace Velmora::Game
