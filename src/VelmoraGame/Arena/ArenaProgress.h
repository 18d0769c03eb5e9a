#pragma once

#include "Common/UI/Items/DisplayableItem.h"
#include "Engine/Core/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Common {
class FlagVariable;
}

namespace Velmora::Game {

class ArenaFightAsset;

/// An arena fight as menus show it.
class IArenaFight : public Common::IDisplayableItem {
public:
    virtual const ArenaFightAsset& Asset() const = 0;
    /// The player holds the fight's idol.
    virtual bool IsUnlocked() const = 0;
    virtual bool IsCompletedAny() const = 0;
};

/// The session's record of the arena: the known fights with their completion, the fight being fought, the fight a
/// retry points at, and the flags that say whether the regular and the golden sets are complete and whether a fight
/// is under way.
class ArenaProgress {
public:
    enum class Character { Kirsa = 0, Bannai = 1 };

    struct Setup {
        const Common::FlagVariable* regularsCompletedVariable = nullptr;
        const Common::FlagVariable* goldenCompleteddVariable = nullptr;
        const Common::FlagVariable* fightInProgressVariable = nullptr;
    };

    struct ArenaFightProgress {
        std::string arenaKey;
        bool completedKirsa = false;
    };

    struct SaveData {
        static constexpr std::string_view RecordKey = "Harrowdeck.VelmoraGame.Arena.ArenaProgress+SaveData";

        std::vector<ArenaFightProgress> fightProgresses;
    };

    class ArenaFight final : public IArenaFight, public std::enable_shared_from_this<ArenaFight> {
    public:
        ArenaFight(const ArenaFightAsset& asset, ArenaFightProgress progress);

        const ArenaFightAsset& Asset() const override { return *asset_; }
        bool IsUnlocked() const override;
        bool IsCompletedAny() const override { return progress.completedKirsa; }
        std::string Name() const override;
        std::vector<std::string> Description() const override { return {}; }
        std::string LocalizationId() const override;
        Sprite* Icon() const override;
        bool IsSelectable() const override { return true; }
        /// "asset" is the asset; any other id is the asset's data.
        Common::DataValue GetData(std::string_view id) const override;

        ArenaFightProgress progress;

    private:
        const ArenaFightAsset* asset_;
    };

    /// Loads every fight asset of "Arena Fights", each with a new progress.
    explicit ArenaProgress(Setup setup);

    /// The fight of the asset; one is made and kept when the asset was not among the loaded ones.
    std::shared_ptr<ArenaFight> GetFightByAsset(const ArenaFightAsset& asset);
    /// The fights of the loaded assets, in load order.
    std::vector<std::shared_ptr<ArenaFight>> GetAllFights();
    const std::shared_ptr<ArenaFight>& ActiveFight() const { return activeFight_; }
    const std::shared_ptr<ArenaFight>& RetryMarkedFight() const { return retryMarkedFight_; }

    void OnArenaFightStart(const ArenaFightAsset& asset);
    void OnArenaFightCanceled();
    void OnArenaFightLost();
    /// Throws InvalidOperationError without an active fight.
    void OnArenaFightBeat();
    /// The arena menu closed: the retry mark goes unless a fight is active.
    void OnArenaPanelClosed();

    SaveData GetSaveData() const;
    /// A saved key that names no loaded asset keeps its progress as it was saved, so that a later save still holds it.
    void LoadSaveData(const SaveData& saveData);

private:
    void RefreshCompletionFlags() const;
    void SetInProgress(bool inProgress) const;

    OrderedMap<std::string, std::shared_ptr<ArenaFight>> fightsById_;
    /// Progress of saved keys without an asset.
    std::vector<ArenaFightProgress> orphanProgress_;
    std::vector<const ArenaFightAsset*> allFightAssets_;
    std::shared_ptr<ArenaFight> activeFight_;
    std::shared_ptr<ArenaFight> retryMarkedFight_;
    Setup setup_;
};

} // namespace Velmora::Game
