#include "Engine/Core/Log.h"

#include "Engine/Core/Engine.h"

#include <cstdio>

namespace Velmora::Log {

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

void SetEnabled(bool enabled) {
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
