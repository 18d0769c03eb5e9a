#pragma once

#include "Engine/Core/Component.h"

#include <memory>
#include <string>

namespace Velmora {

class Root;

/// Shows the tree that an object runs now: its nodes, indented by depth, each with its state. It holds the tree
/// weakly, so a tree that ended and was dropped shows as none.
class BehaviourTreeDebugger final : public Component {
public:
    void SetTree(const std::shared_ptr<Root>& tree) { tree_ = tree; }
    std::shared_ptr<Root> Tree() const { return tree_.lock(); }
    /// One line per node, "name (state)", two blanks of indent per level; empty without a tree.
    std::string Describe() const;

private:
    VELMORA_DESCRIBED;

    std::weak_ptr<Root> tree_;
};

} // namespace Velmora
