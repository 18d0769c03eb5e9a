/*
 * Gives Set a reference to assign through, adding missing keys.
 */
#include "Engine/BehaviourTrees/Blackboard.h"

namespace Velmora {

std::any& Blackboard::Slot(std::string_view key) {
    return values_[key];
}

} // namespace Velmora
