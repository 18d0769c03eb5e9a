#pragma once

#include "Engine/BehaviourTrees/Node.h"

namespace Velmora::Game {

/// Gives a subtree a name for the tree's log and debugger; it runs its child and ends as the child does.
class NameDecorator : public Decorator {
public:
    NameDecorator(std::string name, std::shared_ptr<Node> child) : Decorator(std::move(name), std::move(child)) {}
};

} // namespace Velmora::Game
