#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Routine.h"

#include <string>

namespace Velmora {
class Animator;
}

namespace Velmora::Common::AnimatorExtensions {

/// Plays a state and completes once it has played to its end: it waits a frame, then until the layer shows the
/// state, then until its normalised time reaches 1 (a looping state passes 1 too). A later Play on the layer before
/// the state showed ends the wait at once. Await it in a routine; a destroyed animator ends it with an error.
Routine PlayAsync(Ref<Animator> animator, std::string stateName, int layer = 0);

/// The same, then `onComplete`, on a routine of the animator; nothing is called when the animator goes first.
void PlayWithCallback(Ref<Animator> animator, std::string stateName, Callback<> onComplete, int layer = 0);

} // namespace Velmora::Common::AnimatorExtensions
