#pragma once

#include "Engine/Content/Asset.h"
#include "VelmoraGame/EnemyLogic/ActionPlanning/ComboOptionScoreFactor.h"
#include "VelmoraGame/EnemyLogic/Attacks/_Legacy/NodeBased/LegacyHitSettings.h"

#include <string>
#include <vector>

// The older attack assets. Nothing runs them any more: they hold hits whose settings the editor copies onto
// LegacyHitNodes.

namespace Velmora::Game {

/// A legacy hit as an asset keeps it, named by `id`.
struct AttackHit : LegacyHitSettings {
    std::string id;
};

class EnemyAttackAsset : public Asset {
private:
    VELMORA_DESCRIBED;
};

class BasicAttackAsset : public EnemyAttackAsset {
public:
    bool shoveCancel = false;
    AttackHit hit;

    /// Puts the hit, named for this asset, on the clipboard.
    void CopyToClipboard() const;

private:
    VELMORA_DESCRIBED;
};

class ShoveAttackAsset : public EnemyAttackAsset {
public:
    bool hasFollowup = false;
    AttackHit hit;

    void CopyToClipboard() const;

private:
    VELMORA_DESCRIBED;
};

/// One step of a combo and the options that may follow it.
struct ComboAttackStep {
    AttackHit hit;
    std::vector<ComboOptionScoreFactor> myScoreFactors;
    float nextScoreRequirement = 0;
    std::vector<ComboAttackStep> nextOptions;
};

class ComboAttackAsset : public EnemyAttackAsset {
public:
    ComboAttackStep firstStep;
    /// The hit ids of every step, breadth first from `firstStep`, as the last validation found them.
    std::vector<std::string> allIds;
    /// The step whose hit the copy command takes.
    std::string id;

    /// Every step, breadth first from `firstStep`.
    std::vector<const ComboAttackStep*> Steps() const;
    /// Refreshes `allIds`.
    void Validate();
    /// Puts the hit of the step named `id`, named for this asset, on the clipboard; nothing when no step has it.
    void CopyToClipboard() const;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
