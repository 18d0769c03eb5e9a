/*
 * Applies a play or fade-out action to the scene's ExtraAmbienceSoundLoopPlayer, either when
 * Fire() is called or by itself one frame after Start(), which looks the player up.
 */
#include "VelmoraGame/Audio/ExtraAmbienceTrigger.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Engine/Content/Type.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Audio/UniqueSoundLoopPlayer.h"

namespace Velmora::Game {

void ExtraAmbienceTrigger::Start() {
    player_ = Common::GetSceneComponent<ExtraAmbienceSoundLoopPlayer>();
    RilletTools::Wait::OneFrameThenDo({this, &ExtraAmbienceTrigger::FireOnStart});
}

void ExtraAmbienceTrigger::FireOnStart() {
    // An explicit Fire() in the waiting frame wins over the authored action.
    if (IsActiveAndEnabled() && !fired_)
        Fire(action);
}

void ExtraAmbienceTrigger::Fire(Action newAction) {
    // Stored before the player check, so a Fire() that comes before Start() only logs a warning,
    // yet its action is the one FireOnStart() uses later.
    action = newAction;
    if (!player_) {
        Common::HvxDebugging::LogWarning("Trying to Fire() ExtraAmbienceTrigger before ExtraAmbiencePlayer is set",
                                         this);
        return;
    }
    fired_ = true;
    if (action == Action::Play)
        player_->Play();
    else
        player_->FadeOut();
}

} // namespace Velmora::Game

namespace Velmora {
using Common::SceneComponent;
using Game::ExtraAmbienceTrigger;

VELMORA_TYPE(ExtraAmbienceTrigger, SceneComponent) {
    type.Field("action", &ExtraAmbienceTrigger::action);
    type.Method("Fire", &ExtraAmbienceTrigger::Fire);
}
} // namespace Velmora
