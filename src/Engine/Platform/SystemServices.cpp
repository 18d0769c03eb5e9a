#include "Engine/Platform/SystemServices.h"

#include <SDL.h>

#include <string>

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
    return SDL_OpenURL(std::string(url).c_str()) == 0;
}

} // namespace Velmora::Platform
