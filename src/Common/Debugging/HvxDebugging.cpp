/*
 * Formats debug messages and passes them to the engine log at a chosen level. The public functions
 * differ only in level and go through Write, which builds the line with FormatLogMessage and then
 * colours it if asked. The owner argument doesn't affect the output.
 */
#include "Common/Debugging/HvxDebugging.h"

#include "Common/Utils/StringExtensions.h"
#include "Engine/Core/Time.h"

#include <ctime>

namespace Velmora::Common::HvxDebugging {

namespace {

/// "[HH:mm:ss.fff]" in local time.
std::string FormatLocalTime(std::chrono::system_clock::time_point now) {
    const auto sinceEpoch = now.time_since_epoch();
    // Keeps the part below a second: 1234567 ms gives 567.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // localtime_r fills the struct given to it, so calls share no static buffer.
    localtime_r(&seconds, &local);
    // The remainder is negative for times before the epoch, so -1 becomes 999.
    return fmt::format("[{:02}:{:02}:{:02}.{:03}]", local.tm_hour, local.tm_min, local.tm_sec,
                       millis < 0 ? millis + 1000 : millis);
}

void Write(LogLevel level, std::string_view message, Category category, std::optional<Color> color) {
    const std::string line = FormatLogMessage(message, category);
    // The colour wraps the whole line, tag and time included.
    Velmora::Log::Write(level, color ? WithColor(line, *color) : line);
}

} // namespace

std::string FormatLogMessage(std::string_view message, Category category) {
    const std::string categoryText = category ? fmt::format("[{}]", *category) : std::string();
    return fmt::format("{}{} {} {}", DebugTag, FormatLocalTime(Time::Date()), categoryText, message);
}

void Log(std::string_view message, Owner, Category category, std::optional<Color> color) {
    Write(LogLevel::Info, message, category, color);
}

void LogWarning(std::string_view message, Owner, Category category, std::optional<Color> color) {
    Write(LogLevel::Warning, message, category, color);
}

void LogError(std::string_view message, Owner, Category category, std::optional<Color> color) {
    Write(LogLevel::Error, message, category, color);
}

void AssertWarning(bool value, std::string_view message, Owner context, Category category) {
    // Logs only when the condition is false, and execution carries on afterwards.
    if (!value)
        LogWarning(message, context, category, WarningOrange);
}

} // namespace Velmora::Common::HvxDebugging
