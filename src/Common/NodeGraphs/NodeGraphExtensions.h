#pragma once

#include "Engine/Graphs/NodeGraph.h"

#include <optional>
#include <ranges>
#include <vector>

// Typed lookups over node graphs: the nodes of a wanted type on a named port, chains followed port by port, and the
// start node of a graph. "Of type T" includes types derived from T; other nodes on a port are skipped.

namespace Velmora::Common::NodeGraphExtensions {

// Editor tints of nodes that report success, failure or selection.
inline constexpr Color SuccessNodeColor{0.35f, 0.5f, 0.38f, 1};
inline constexpr Color ErrorNodeColor{0.48f, 0.35f, 0.35f, 1};
inline constexpr Color SelectionNodeColor{0.26f, 0.35f, 0.44f, 1};

/// The first node of type T in the graph's order, or null.
template <class T>
T* FindNode(const NodeGraph& graph) {
    for (const auto& node : graph.Nodes())
        if (auto* found = dynamic_cast<T*>(node.get()))
            return found;
    return nullptr;
}

/// Every node of type T in the graph's order.
template <class T>
std::vector<T*> FindNodes(const NodeGraph& graph) {
    std::vector<T*> found;
    for (const auto& node : graph.Nodes())
        if (auto* typed = dynamic_cast<T*>(node.get()))
            found.push_back(typed);
    return found;
}

template <class T, class Predicate>
T* FindNode(const NodeGraph& graph, Predicate predicate) {
    for (const auto& node : graph.Nodes())
        if (auto* found = dynamic_cast<T*>(node.get()); found && predicate(*found))
            return found;
    return nullptr;
}

/// The first T of the graph, or a new one added to it; either way named after the graph.
template <class T>
T& SetupStartingNode(NodeGraph& graph) {
    if (T* existing = FindNode<T>(graph)) {
        existing->SetName(graph.Name());
        return *existing;
    }
    return graph.AddNode<T>(graph.Name());
}

/// The T nodes linked to a port, lazily, in link order.
template <class T>
auto NodesOn(const GraphPort& port) {
    return port.Links() | std::views::transform([](const GraphLink& link) { return dynamic_cast<T*>(link.node); }) |
           std::views::filter([](T* node) { return node != nullptr; });
}

// The port lookups throw MissingKeyError when the node has no such port: a mistake of the graph's author.

/// The first T linked to the output port, or null.
template <class T>
T* GetOutput(const GraphNode& node, std::string_view portName) {
    for (T* found : NodesOn<T>(node.Output(portName)))
        return found;
    return nullptr;
}

template <class T>
std::vector<T*> GetOutputsArray(const GraphNode& node, std::string_view portName) {
    std::vector<T*> nodes;
    for (T* found : NodesOn<T>(node.Output(portName)))
        nodes.push_back(found);
    return nodes;
}

/// The same, computed again each time it is walked.
template <class T>
auto GetOutputsEnumerable(const GraphNode& node, std::string_view portName) {
    return NodesOn<T>(node.Output(portName));
}

template <class T>
T* GetInputNode(const GraphNode& node, std::string_view portName) {
    for (T* found : NodesOn<T>(node.Input(portName)))
        return found;
    return nullptr;
}

template <class T>
auto GetInputNodesEnumerable(const GraphNode& node, std::string_view portName) {
    return NodesOn<T>(node.Input(portName));
}

/// A chain: the first T on `firstPortName` (or on `nextPortName` when there is none), then from each element the
/// first T on `nextPortName`, until there is none. Each step is taken as the walk advances; the start node is not
/// part of it. A chain that loops never ends.
template <class T>
class PathRange {
public:
    class iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        iterator(T* current, const std::string* nextPortName) : current_(current), next_(nextPortName) {}

        T* operator*() const { return current_; }
        iterator& operator++() {
            current_ = GetOutput<T>(*current_, *next_);
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return current_ == nullptr; }

    private:
        T* current_ = nullptr;
        const std::string* next_ = nullptr;
    };

    PathRange(const GraphNode& start, std::string nextPortName, std::optional<std::string> firstPortName)
        : start_(&start), next_(std::move(nextPortName)), first_(std::move(firstPortName)) {}

    iterator begin() const { return {GetOutput<T>(*start_, first_ ? *first_ : next_), &next_}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const GraphNode* start_;
    std::string next_;
    std::optional<std::string> first_;
};

template <class T>
PathRange<T> GetPathEnumerable(const GraphNode& node, std::string nextPortName,
                               std::optional<std::string> firstPortName = std::nullopt) {
    return PathRange<T>(node, std::move(nextPortName), std::move(firstPortName));
}

template <class T>
std::vector<T*> GetPath(const GraphNode& node, std::string nextPortName,
                        std::optional<std::string> firstPortName = std::nullopt) {
    std::vector<T*> path;
    for (T* step : GetPathEnumerable<T>(node, std::move(nextPortName), std::move(firstPortName)))
        path.push_back(step);
    return path;
}

/// There is no editor while the game runs.
inline bool IsNodeOpenInEditor(const GraphNode&) {
    return false;
}

} // namespace Velmora::Common::NodeGraphExtensions
