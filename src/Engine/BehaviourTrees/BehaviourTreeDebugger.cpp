/*
 * Prints a behaviour tree as indented text, walking depth first from the root and going down only
 * into nodes that are containers.
 */
#include "Engine/BehaviourTrees/BehaviourTreeDebugger.h"

#include "Engine/BehaviourTrees/Node.h"
#include "Engine/Content/Type.h"

namespace Velmora {
namespace {

const char* StateName(Node::State state) {
    switch (state) {
    case Node::State::Inactive:
        return "inactive";
    case Node::State::Active:
        return "active";
    case Node::State::StopRequested:
        return "stopping";
    }
    // Only a value outside the enumerators gets here; with no default case, compilers can warn
    // when a state is added.
    return "?";
}

void DescribeNode(const Node& node, int depth, std::string& text) {
    text.append(static_cast<std::size_t>(depth) * 2, ' ');
    text += node.Name() + " (" + StateName(node.GetState()) + ")\n";
    if (const auto* container = dynamic_cast<const Container*>(&node))
        for (const std::shared_ptr<Node>& child : container->Children())
            DescribeNode(*child, depth + 1, text);
}

} // namespace

std::string BehaviourTreeDebugger::Describe() const {
    std::string text;
    // Tree() returns a shared pointer, which keeps the tree alive for the whole walk.
    if (const std::shared_ptr<Root> tree = Tree())
        DescribeNode(*tree, 0, text);
    return text;
}

VELMORA_TYPE(BehaviourTreeDebugger, Component) {}

} // namespace Velmora
