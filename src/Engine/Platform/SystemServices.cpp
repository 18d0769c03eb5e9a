/*
 * Keeps the wished cursor state and the last address in function-local statics, and passes
 * requests on to SDL only where there is video or a real display to act on them. The getters read
 * the remembered values, so they answer alike with and without video.
 */
#include "Engine/Platform/SystemServices.h"

#include <SDL.h>

#include <string>
#include <string_view>

namespace Velmora::Platform {

namespace {
struct CursorState {
    bool visible = true;
    bool locked = false;
};

CursorState& Cursor() {
    static CursorState state;
    return state;
}

bool HasVideo() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

/// A display the player looks at: the off-screen driver draws only into memory.
bool HasOwnDisplay() {
    // Without video the driver is null, which counts as no display.
    const char* driver = HasVideo() ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

std::string& LastUrl() {
    static std::string url;
    return url;
}
} // namespace

void SetCursorVisible(bool visible) {
    Cursor().visible = visible;
    if (HasVideo())
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool IsCursorVisible() {
    return Cursor().visible;
}

void SetCursorLocked(bool locked) {
    Cursor().locked = locked;
    if (HasVideo())
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

bool IsCursorLocked() {
    return Cursor().locked;
}

bool OpenUrl(std::string_view url) {
    // Stored before the display check, so the address is remembered even when nothing opens. The
    // copy also gives SDL the terminated string that a string_view does not promise.
    LastUrl() = url;
    return HasOwnDisplay() && SDL_OpenURL(LastUrl().c_str()) == 0;
}

const std::string& LastOpenedUrl() {
    return LastUrl();
}

} // namespace Velmora::Platform
