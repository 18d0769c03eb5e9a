#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/ActionNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/_Legacy/NodeBased/LegacyHitSettings.h"

namespace Velmora::Game {

struct AttackHit;

/// An attack as one graph node, run as three tasks in a row: the preparation (telegraph, aim, an optional dash), the
/// hit (its animation, a dash, optional projectiles) and the recovery. The first of a layer gets a shove version
/// and walks into range first; the others strike from where the enemy stands.
class LegacyHitNode : public ActionNodeBase, public LegacyHitSettings {
public:
    /// The heavy telegraph colour and sound.
    bool isHeavy = false;
    /// Show the telegraph.
    bool usePrepFx = true;

    /// Marks graph nodes that are no hit.
    struct Empty {};

    std::shared_ptr<Node> BuildIndividualNode(EnemyImpl& user, bool isFirst, bool isLast) const override;

    /// The hit that the editor's copy commands left, shared by the whole run.
    static AttackHit& Clipboard();
    /// Takes the clipboard's hit: its id as the node's name and its settings.
    void PasteFromClipboard();

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
