#pragma once

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Quests/QuestRunner.h"
#include "VelmoraGame/Persistence/SaveRecordKey.h"
#include "VelmoraGame/Persistence/VelmoraSaveSceneData.h"
#include "VelmoraGame/Persistence/VelmoraSaveSlotInfo.h"

namespace Velmora::Common {
class CurrencyRefs;
class InventoryItemRefs;
class QuestAssetRefs;
} // namespace Velmora::Common

namespace Velmora::Game {

class PlayerActionSetRefs;
class TeaItemRefs;

template <>
inline constexpr std::string_view SaveRecordKey<Common::BlackboardManager::SaveData> =
    "Harrowdeck.Blackboards.BlackboardManager+SaveData";
template <>
inline constexpr std::string_view SaveRecordKey<Common::QuestRunner::SaveData> =
    "Harrowdeck.Common.Quests.QuestRunner+SaveData";

/// Turns the play session into one slot file and back. A slot file holds one record per session object, always in
/// this order, each under its record's key:
///
///     1 scene data   2 dialogue    3 blackboard   4 inventories   5 economy    6 upgrades   7 teas
///     8 specials     9 trinkets   10 quests      11 map progress 12 arena     13 roguelike run (roguelike only)
///
/// A load reads them back in the same order, except the arena's, which comes last and may be missing. It also keeps
/// the play-time clock of the session, which counts game time only, so pauses do not add to it.
class VelmoraPersistenceOperationsRunner {
public:
    /// The id tables that turn saved ids back into assets.
    struct References {
        const Common::InventoryItemRefs* items = nullptr;
        const PlayerActionSetRefs* actions = nullptr;
        const TeaItemRefs* tea = nullptr;
        const Common::QuestAssetRefs* questAssets = nullptr;
        const Common::CurrencyRefs* currencies = nullptr;
    };

    explicit VelmoraPersistenceOperationsRunner(References refs) : refs_(refs) {}

    /// Writes the session to the active slot and refreshes its summary. A failure anywhere keeps the old files,
    /// lowers "save-in-progress" and reaches the caller.
    void PerformSave();
    /// Reads the active slot into the session objects. Leaves the slot table and the clock alone.
    void PerformPersistenceLoad();
    /// Starts the play-time clock from the slot's played time.
    void OnGameplaySessionStarted();
    bool HasSeenEnding() const;

    VelmoraSaveSceneData GenerateSceneData() const;
    void ApplySceneData(const VelmoraSaveSceneData& data) const;
    VelmoraSaveSlotInfo GenerateSaveSlotInfo() const;

private:
    void WriteBlocks() const;
    void ReadBlocks();

    References refs_;
    float startClockTime_ = 0;
    float previousPlayedTime_ = 0;
};

} // namespace Velmora::Game
