/*
 * Picks the energy cost out of an action's costs once, at construction, so that each later Check
 * only asks the meter.
 */
#include "VelmoraGame/UI/Touch/SpecialAttackUsableChecker.h"

#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/ActionCosts/ActionCostNodes.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ActionNodes.h"

namespace Velmora::Game {

SpecialAttackUsableChecker::SpecialAttackUsableChecker(const SpecialAttackActionNode* action, Ref<Stamina> energy)
    : specialAction_(action), playerEnergy_(std::move(energy)) {
    if (!specialAction_)
        return;
    allCosts_ = specialAction_->Costs;
    // The first energy cost found is the one that counts; later ones are ignored.
    for (IActionCost* cost : allCosts_)
        if (const auto* energyCost = dynamic_cast<const EnergyCostNode*>(cost)) {
            energyCost_ = energyCost;
            break;
        }
}

bool SpecialAttackUsableChecker::Check() const {
    // An action without an energy cost counts as unusable, not as free.
    if (DisabledByStaminaKi || !energyCost_ || !playerEnergy_)
        return false;
    return playerEnergy_->CanSpend(static_cast<float>(energyCost_->cost));
}

} // namespace Velmora::Game
