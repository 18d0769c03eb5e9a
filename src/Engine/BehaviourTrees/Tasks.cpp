#include "Engine/BehaviourTrees/Tasks.h"

namespace Velmora {

void Action::DoStart() {
    if (action_)
        action_();
    // The action may have stopped its own tree.
    if (GetState() == State::Active)
        Stopped(true);
}

void Wait::DoStart() {
    GetClock().AddTimer(seconds_, 0, {this, &Wait::Elapsed});
}

void Wait::DoStop() {
    GetClock().RemoveTimer({this, &Wait::Elapsed});
    Stopped(false);
}

} // namespace Velmora
