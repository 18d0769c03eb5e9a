/*
 * Formats log lines and hands them to the running engine, or to standard error when there is none.
 * Formatted lines pass through WriteFormatted to Write, and both let errors through while the log
 * is off.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Engine.h"

#include <array>
#include <cstdio>

namespace Velmora::Log {
namespace {
/// Most lines fit on the stack; a longer one is formatted on the heap.
constexpr std::size_t LineCapacity = 512;
} // namespace

std::string_view Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}

void Write(LogLevel level, std::string_view line) {
    if (!Engine::Exists()) {
        fmt::print(stderr, "{}{}\n", Prefix(level), line);
        return;
    }
    Engine& engine = Engine::Current();
    if (engine.logEnabled_ || level == LogLevel::Error)
        engine.WriteLog(level, line);
}

void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Asked before formatting, so that a muted line costs no formatting work.
    if (level != LogLevel::Error && !IsEnabled())
        return;
    std::array<char, LineCapacity> line;
    const auto written = fmt::vformat_to_n(line.data(), line.size(), format, args);
    // The size is that of the whole line even when the buffer cut it short: 600 characters report
    // 600 and are formatted again on the heap, while exactly 512 still fit.
    if (written.size <= line.size())
        Write(level, std::string_view(line.data(), written.size));
    else
        Write(level, fmt::vformat(format, args));
}

void SetEnabled(bool enabled) {
    // Without an engine there is no switch to set, and IsEnabled stays true.
    if (Engine::Exists())
        Engine::Current().logEnabled_ = enabled;
}

bool IsEnabled() {
    return !Engine::Exists() || Engine::Current().logEnabled_;
}

void Exception(Owner source, const std::exception& exception) {
    const Object* object = Detail::Resident(source.Identity());
    if (object)
        Error("{}: {}", object->LogName(), exception.what());
    else
        Error("{}", exception.what());
}

} // namespace Velmora::Log
