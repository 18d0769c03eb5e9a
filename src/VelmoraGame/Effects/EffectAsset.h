#pragma once

#include "Engine/Graphs/NodeGraph.h"

#include <vector>

// Item effect graphs: a base node linked to effect nodes, each with a world part (global state that outlives scenes)
// and a player part (applied to the player character of the current scene):
//
//     { "type": "EffectAsset", "nodes": {
//         "base":  {"type": "EffectBaseNode", "effects": ["tough", "heal"]},
//         "tough": {"type": "ModifyStat", "id": "MaxHealth", "modifier": {"mode": "Add", "value": 1}},
//         "heal":  {"type": "TriggerViaIDTrigger", "id": "counter-success", "triggerResult": ["mend"]},
//         "mend":  {"type": "HealPlayerTrigger", "amount": 1} } }
//
// Nodes are shared by every activation of their graph, so the state that a node keeps is the graph's.

namespace Velmora::Game {

class PlayerCharacter;

namespace EffectConnection {
/// The kind of the ports that link effect nodes.
inline constexpr const char* Effect = "EffectAsset.GraphConnection.Effect";
/// The kind of the ports that link trigger origins to their results.
inline constexpr const char* TriggerResult = "PlayerEffectTriggerResultNodeBase.Connection";
} // namespace EffectConnection

/// One change that an effect makes. The player given to the player part may be null when the scene has none.
class EffectNode : public GraphNode {
public:
    InputPort parent{EffectConnection::Effect};

    virtual void ApplyToWorld() = 0;
    virtual void RemoveFromWorld() = 0;
    virtual void ApplyToPlayer(PlayerCharacter* player) = 0;
    virtual void RemoveFromPlayer(PlayerCharacter* player) = 0;
    /// Forgets what the node keeps between calls, as at load, for a new session.
    virtual void ResetRuntimeState() {}

private:
    VELMORA_DESCRIBED;
};

/// The start of an effect graph: the effect nodes linked to "effects" make up the effect, in link order.
class EffectBaseNode : public GraphNode {
public:
    OutputPort effects{EffectConnection::Effect};

    const std::vector<EffectNode*>& TrinketEffects() const { return trinketEffects_; }

private:
    VELMORA_DESCRIBED;
    void Init() override;

    std::vector<EffectNode*> trinketEffects_;
};

/// An authored effect, switched on and off by the effect runner.
class EffectAsset : public NodeGraph {
public:
    EffectBaseNode* BaseNode() const { return baseNode_; }

    /// The world part, then the player part when the scene has a player.
    void OnActivated();
    /// The world part's removal, then the player part's when the scene has a player.
    void OnDeactivated();
    /// The player part on a new player instance; nothing without one.
    void OnPlayerInstanceRefresh(PlayerCharacter* player);

    void ApplyToWorld();
    void RemoveFromWorld();
    void ApplyToPlayer(PlayerCharacter* player);
    void RemoveFromPlayer(PlayerCharacter* player);
    /// Every effect node of the graph forgets its run-time state.
    void ResetRuntimeState();

private:
    VELMORA_DESCRIBED;
    void OnLoaded() override;

    EffectBaseNode* baseNode_ = nullptr;
};

} // namespace Velmora::Game
