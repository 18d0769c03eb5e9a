/*
 * Creates empty slot summaries, decides whether a slot counts as cleared, and turns the stored
 * numbers into text for display and logs. The texts are computed from the fields at each call and
 * nothing is cached, so they follow the record. The type descriptions at the end list the stored
 * fields and the computed values under their names.
 */
#include "VelmoraGame/Persistence/VelmoraSaveSlotInfo.h"

#include "Engine/Content/Type.h"
#include "Engine/Localization/Localization.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace Velmora::Game {
namespace {

constexpr std::int64_t SecondsPerHour = 3600;
constexpr std::int64_t SecondsPerMinute = 60;
// One below the top tier, for use with a strict comparison: with a maximum of 5 this is 4, so a
// won tier 5 counts as cleared and tier 4 does not.
constexpr std::int32_t ClearedChallengeAbove = VelmoraSaveSlotInfo::MaxRoguelikeChallengeIndex - 1;
constexpr std::string_view TimestampTable = "GameStrings";
constexpr std::string_view TimestampPatternKey = "save_timestamp_format";
constexpr std::string_view FallbackTimestampPattern = "yyyy-MM-dd HH:mm:ss";

} // namespace

// The other fields keep their defaults; hasSave stays false, so Continue passes the slot over.
VelmoraSaveSlotInfo VelmoraSaveSlotInfo::Empty(std::int32_t index, VelmoraGameMode mode) {
    VelmoraSaveSlotInfo info;
    info.slotIndex = index;
    info.gameMode = mode;
    return info;
}

// A reached ending clears a slot in either mode, while the challenge tier is looked at only for
// roguelike slots.
bool VelmoraSaveSlotInfo::cleared() const {
    return endingStatus != EndingStatus::NotComplete ||
           (gameMode == VelmoraGameMode::Roguelike && roguelikeData.maxDefeatedChallenge > ClearedChallengeAbove);
}

// Drops fractions and leftover seconds. For 3725.9 the floor is 3725: 3725 / 3600 gives 1 hour,
// the remainder 125 / 60 gives 2 minutes, and the text is "01:02".
std::string VelmoraSaveSlotInfo::GetPlayedTimeString() const {
    const auto seconds = static_cast<std::int64_t>(std::floor(playedTime));
    return fmt::format("{:02}:{:02}", seconds / SecondsPerHour, seconds % SecondsPerHour / SecondsPerMinute);
}

std::string VelmoraSaveSlotInfo::GetTimestampAsLocalString() const {
    const std::optional<std::string> pattern = Localization::Find(TimestampTable, TimestampPatternKey);
    const std::chrono::system_clock::time_point date{std::chrono::seconds(timestamp)};
    // A missing or empty pattern selects the fallback. The conditional yields a string view, which
    // may point into `pattern`; that local outlives the call.
    return FormatDate(date, pattern && !pattern->empty() ? *pattern : FallbackTimestampPattern);
}

std::string VelmoraSaveSlotInfo::StringifySlotInfo(bool includeLocation) const {
    std::string text = "Save date: " + GetTimestampAsLocalString() + "\n";
    text += "Time played: " + GetPlayedTimeString() + "\n";
    // A record without a scene still gets its location line, with nothing after the label.
    if (includeLocation)
        text += "Location: " + currentScene.value_or("") + "\n";
    text += fmt::format("Varodi: {}\n", varodi);
    text += fmt::format("Skill points: {}\n", skillPoints);
    text += fmt::format("Health upgrades: {}\n", statsHealth);
    text += fmt::format("Stamina upgrades: {}\n", statsStamina);
    text += fmt::format("Mana upgrades: {}\n", statsMana);
    return text;
}

} // namespace Velmora::Game

namespace Velmora {

using Game::VelmoraSaveRoguelikeData;
using Game::VelmoraSaveSlotInfo;

VELMORA_TYPE(VelmoraSaveRoguelikeData) {
    type.Field("maxDefeatedChallenge", &VelmoraSaveRoguelikeData::maxDefeatedChallenge);
}

VELMORA_TYPE(VelmoraSaveSlotInfo) {
    type.Field("slotIndex", &VelmoraSaveSlotInfo::slotIndex);
    type.Field("hasSave", &VelmoraSaveSlotInfo::hasSave);
    type.Field("timestamp", &VelmoraSaveSlotInfo::timestamp);
    type.Field("playedTime", &VelmoraSaveSlotInfo::playedTime);
    type.Field("currentScene", &VelmoraSaveSlotInfo::currentScene);
    type.Field("varodi", &VelmoraSaveSlotInfo::varodi);
    type.Field("skillPoints", &VelmoraSaveSlotInfo::skillPoints);
    type.Field("statsHealth", &VelmoraSaveSlotInfo::statsHealth);
    type.Field("statsStamina", &VelmoraSaveSlotInfo::statsStamina);
    type.Field("statsMana", &VelmoraSaveSlotInfo::statsMana);
    type.Field("endingStatus", &VelmoraSaveSlotInfo::endingStatus);
    type.Field("gameMode", &VelmoraSaveSlotInfo::gameMode);
    type.Field("roguelikeData", &VelmoraSaveSlotInfo::roguelikeData);
    type.Field("difficultySetting", &VelmoraSaveSlotInfo::difficultySetting);
    // These entries name const methods, not members, so there is nothing for a read to store into;
    // the state is carried by the fields above.
    type.Derived("cleared", &VelmoraSaveSlotInfo::cleared);
    type.Derived("IsEasyMode", &VelmoraSaveSlotInfo::IsEasyMode);
    type.Derived("PlayedTimeText", &VelmoraSaveSlotInfo::GetPlayedTimeString);
    type.Derived("TimeStampText", &VelmoraSaveSlotInfo::GetTimestampAsLocalString);
    type.Derived("SlotNumber", &VelmoraSaveSlotInfo::SlotNumber);
}

} // namespace Velmora
