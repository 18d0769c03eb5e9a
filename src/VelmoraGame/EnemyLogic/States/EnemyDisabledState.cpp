/*
 * Takes the enemy out of combat and starts its idle clip unless a dialogue character is already
 * animating, whose clip is then left running.
 */
#include "VelmoraGame/EnemyLogic/States/EnemyDisabledState.h"

#include "Common/Dialogue/DialogueCharacter.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

void EnemyDisabledState::Begin() {
    Context()->SetIsInCombat(false);
    const Ref<Common::DialogueCharacter>& character = Body().dialogueCharacter;
    wasAnimating_ = character && character->IsAnimating();
    if (!wasAnimating_)
        PlayIdleAnimation();
}

} // namespace Velmora::Game
