#pragma once

#include "Engine/Core/Ref.h"

#include <vector>

namespace Velmora::Game {

class EnergyCostNode;
class IActionCost;
class SpecialAttackActionNode;
class Stamina;

/// Whether the player could use a special now: it needs an energy cost that the energy meter can pay, and no stun
/// that keeps specials from being paid with energy.
class SpecialAttackUsableChecker {
public:
    SpecialAttackUsableChecker(const SpecialAttackActionNode* action, Ref<Stamina> energy);

    bool DisabledByStaminaKi = false;

    bool Check() const;

private:
    const SpecialAttackActionNode* specialAction_;
    Ref<Stamina> playerEnergy_;
    std::vector<IActionCost*> allCosts_;
    const EnergyCostNode* energyCost_ = nullptr;
};

} // namespace Velmora::Game
