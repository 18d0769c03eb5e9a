/*
 * Asks SDL and the environment for the game's folders and gives each answer a closing slash, so
 * callers can append a name directly.
 */
#include "Engine/Platform/Folders.h"

#include "Engine/Core/Errors.h"

#include <SDL.h>

#include <cstdlib>

namespace Velmora::Folders {

namespace {
constexpr const char* Organisation = "Velmora";
constexpr const char* GameName = "Velmora";
constexpr const char* CacheName = "velmora/";

// Takes ownership of a string that SDL allocated: it is copied, then freed with SDL_free. Null
// means that SDL failed, and throws.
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

// A variable that is unset, empty or relative is passed over. Only the last resort goes through
// Saves, and so can throw.
std::string Cache() {
    // Where the desktop keeps caches; elsewhere, beside the saves.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return std::string(cache) + "/" + CacheName;
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::string(home) + "/.cache/" + CacheName;
    return Saves() + "cache/";
}

} // namespace Velmora::Folders
