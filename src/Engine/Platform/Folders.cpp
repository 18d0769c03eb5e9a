#include "Engine/Platform/Folders.h"

#include "Engine/Core/Errors.h"

#include <SDL.h>

namespace Velmora::Folders {

namespace {
constexpr const char* Organisation = "Velmora";
constexpr const char* GameName = "Velmora";

std::string TakeSdlPath(char* path) {
    if (!path)
        throw InvalidOperationError("no folder: {}", SDL_GetError());
    std::string result = path;
    SDL_free(path);
    if (!result.empty() && result.back() != '/')
        result += '/';
    return result;
}
} // namespace

std::string Executable() {
    return TakeSdlPath(SDL_GetBasePath());
}

std::string Content() {
    return Executable() + "content/";
}

std::string Saves() {
    return TakeSdlPath(SDL_GetPrefPath(Organisation, GameName));
}

} // namespace Velmora::Folders
