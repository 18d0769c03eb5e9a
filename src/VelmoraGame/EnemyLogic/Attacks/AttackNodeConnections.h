#pragma once

namespace Velmora::Game {

/// The port kinds of attack graphs and step libraries: a port links only with ports of its own kind.
namespace AttackNodeConnections {

/// From a start node or an action node to the next layer of action nodes.
inline constexpr const char* AttackConnection = "AttackConnection";
/// From an action node to the behaviour nodes that run alongside it.
inline constexpr const char* AttackBehaviourConnection = "AttackBehaviourConnection";
/// From an action node or a preset to its property nodes.
inline constexpr const char* AttackPropertyConnection = "AttackPropertyConnection";
/// From an attack or a preset to its first step, and from a step to the next.
inline constexpr const char* AttackStepConnection = "AttackStepConnection";
/// From a step, or an extra-behaviours property, to its step component nodes.
inline constexpr const char* StepComponentConnection = "StepComponentConnection";

} // namespace AttackNodeConnections
} // namespace Velmora::Game
