#pragma once

#include "VelmoraGame/Persistence/VelmoraGameMode.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Velmora::Game {

struct VelmoraSaveRoguelikeData {
    /// -2 while no run was won, -1 when only runs without a challenge were won, else the highest tier won.
    std::int32_t maxDefeatedChallenge = 0;

    bool operator==(const VelmoraSaveRoguelikeData&) const = default;
};

/// The summary of one save slot, kept in the user-information file so that the title can list slots without opening
/// their files. The computed texts are written beside the fields for readers of the file, and ignored on reading.
struct VelmoraSaveSlotInfo {
    enum class EndingStatus {
        NotComplete = 0,
        /// The ending was reached.
        Complete = 1,
        /// The title has shown the ending message.
        Notified = 2,
    };

    /// The highest challenge tier; a roguelike slot that won it counts as cleared.
    static constexpr std::int32_t MaxRoguelikeChallengeIndex = 5;

    std::int32_t slotIndex = 0;
    bool hasSave = false;
    /// Seconds since 1970-01-01 UTC.
    std::int64_t timestamp = 0;
    float playedTime = 0;
    std::optional<std::string> currentScene;
    std::int32_t varodi = 0;
    std::int32_t skillPoints = 0;
    std::int32_t statsHealth = 0;
    std::int32_t statsStamina = 0;
    std::int32_t statsMana = 0;
    EndingStatus endingStatus = EndingStatus::NotComplete;
    VelmoraGameMode gameMode = VelmoraGameMode::Regular;
    VelmoraSaveRoguelikeData roguelikeData;
    VelmoraDifficultySetting difficultySetting = VelmoraDifficultySetting::Regular;

    /// The record of a slot that holds no save.
    static VelmoraSaveSlotInfo Empty(std::int32_t index, VelmoraGameMode mode);

    bool cleared() const;
    bool IsEasyMode() const { return difficultySetting == VelmoraDifficultySetting::Easy; }
    /// Whole hours (not wrapped at a day) and minutes: "125:00".
    std::string GetPlayedTimeString() const;
    /// The save's local date and time, in the pattern that the selected locale's "GameStrings" give.
    std::string GetTimestampAsLocalString() const;
    std::int32_t SlotNumber() const { return slotIndex + 1; }

    /// The record as log lines; the location only when asked.
    std::string StringifySlotInfo(bool includeLocation) const;

    bool operator==(const VelmoraSaveSlotInfo&) const = default;
};
VELMORA_ENUM(VelmoraSaveSlotInfo::EndingStatus, NotComplete, Complete, Notified);

} // namespace Velmora::Game
