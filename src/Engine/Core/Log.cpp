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
    Engine::Current().WriteLog(level, line);
}

void Exception(Owner source, const std::exception& exception) {
    const Object* object = Detail::Resident(source.Identity());
    if (object)
        Error("{}: {}", object->LogName(), exception.what());
    else
        Error("{}", exception.what());
}

} // namespace Velmora::Log
