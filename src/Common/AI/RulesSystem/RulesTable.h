#pragma once

#include "Common/NodeGraphs/GraphContext.h"
#include "Engine/Graphs/NodeGraph.h"

namespace Velmora::Common {

class RulesTableBaseNode;

/// A graph that chooses one result per named layer by rules checked in a fixed order. Its nodes read the context
/// that a selector sets while it evaluates; none otherwise.
class RulesTableBase : public NodeGraph, public IContextProvider {
public:
    /// The graph's first base node; null for a graph without one.
    RulesTableBaseNode* BaseNode() const { return baseNode_; }
    Object* Context() const override { return context_; }
    void SetContextObject(Object* context) { context_ = context; }
    void Evaluate() {}

private:
    void OnLoaded() override;

    RulesTableBaseNode* baseNode_ = nullptr;
    Object* context_ = nullptr;
};

/// A rules table whose nodes read a TContext.
template <class TContext>
class RulesTable : public RulesTableBase {
public:
    void SetContext(TContext* context) { SetContextObject(context); }
};

} // namespace Velmora::Common
