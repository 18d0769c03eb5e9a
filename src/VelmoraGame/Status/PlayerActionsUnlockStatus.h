#pragma once

#include "Common/Ids/AssetWithGUID.h"
#include "Engine/Core/Event.h"

#include <string>
#include <vector>

namespace Velmora::Game {

class PlayerActionSetGraph;

/// The id table through which saved action-set ids become action sets again.
class PlayerActionSetRefs : public Common::GUIDAssetDatabase<PlayerActionSetGraph> {
private:
    VELMORA_DESCRIBED;
};

/// Which player action sets are unlocked. New unlocks stay pending until the next checkpoint commits them, and only
/// committed ones are saved, so a reload forgets what was unlocked since.
class PlayerActionsUnlockStatus {
public:
    struct SaveData {
        /// The ids of the committed action sets, in unlock order.
        std::vector<std::string> unlockedActions;
    };

    Event<> ActionUnlocked;
    /// After every unlock and after a reset; the player's actions are rebuilt from UnlockedActions.
    Event<> ActionsChanged;

    /// The committed sets, then the pending ones, each once.
    std::vector<const PlayerActionSetGraph*> UnlockedActions() const;
    bool IsUnlocked(const PlayerActionSetGraph& actionSet) const;
    const std::vector<const PlayerActionSetGraph*>& NonSavedActions() const { return nonSavedActions_; }

    /// Pending until the next commit; a set unlocked twice is kept twice.
    void UnlockAction(const PlayerActionSetGraph& actionSet);
    /// Moves the pending unlocks to the committed ones, without an event.
    void CommitProgress();
    void Reset();

    SaveData GetSaveData() const;
    /// The committed sets become the saved ones; pending ones stay. No event. Throws MissingKeyError for an id the
    /// table lacks.
    void LoadSaveData(const SaveData& saveData, const PlayerActionSetRefs& database);

private:
    std::vector<const PlayerActionSetGraph*> savedActions_;
    std::vector<const PlayerActionSetGraph*> nonSavedActions_;
};

} // namespace Velmora::Game
