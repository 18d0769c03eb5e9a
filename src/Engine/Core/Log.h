#pragma once

#include "Engine/Core/Callback.h"

#include <exception>
#include <string_view>

#include <fmt/core.h>

namespace Velmora {

enum class LogLevel { Info, Warning, Error };

/// The log. Lines go to the running engine's sink, or to the standard error stream when there is none.
namespace Log {

void Write(LogLevel level, std::string_view line);
/// A developer switch for a quieter console: while off, info and warning lines go nowhere. Error lines are always
/// written, so that nothing fails unseen. Each run starts with the log on.
void SetEnabled(bool enabled);
bool IsEnabled();
/// What stands before a line of this level on the console and in the log file: "warning: ", "error: " or nothing.
std::string_view Prefix(LogLevel level);

/// Formats the line on the stack and writes it: a line costs no allocation unless it is unusually long.
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Writes an error line that names `source` and gives the exception's message.
void Exception(Owner source, const std::exception& exception);

} // namespace Log

/// Runs game code on the engine's behalf: an exception is logged against `source` and goes no further.
template <class Function>
void Guarded(Owner source, Function&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        Log::Exception(source, exception);
    }
}

/// Like `event.Invoke`, but a listener that throws is logged and the next one is still called.
template <class EventType, class... Args>
void InvokeGuarded(const EventType& event, Args&&... args) {
    event.ForEach([&](const auto& callback) { Guarded(callback.OwnerIdentity().Get(), [&] { callback(args...); }); });
}

} // namespace Velmora
