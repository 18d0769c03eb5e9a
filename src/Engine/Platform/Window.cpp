/*
 * Opens the one window with its GLES context and lets the rest of the game reach it through
 * Display. The constructor starts SDL's video, asks for the context's attributes, creates window
 * and context, then publishes itself in `current`; the destructor undoes this in reverse. The
 * wishes for full screen and resolution live outside the window, so they can be set before it
 * exists and outlast it.
 */
#include "Engine/Platform/Window.h"

#include "Engine/Core/Engine.h"
#include "Engine/Rendering/Graphics.h"

#include <fmt/core.h>

#include <SDL.h>

#include <array>
#include <optional>
#include <string_view>

namespace Velmora {

namespace {
Window* current = nullptr;
bool wantedFullScreen = false;
std::optional<Vec2Int> wantedResolution;
int vSyncCount = 0;

// The drivers that SDL falls back to when it finds no display. They are fine for drawing into memory but show nothing.
constexpr std::array<std::string_view, 3> HeadlessDrivers = {"offscreen", "dummy", "evdev"};
constexpr const char* OffscreenDriver = "offscreen";

bool IsHeadlessDriver(const char* name) {
    return name && std::ranges::find(HeadlessDrivers, std::string_view(name)) != HeadlessDrivers.end();
}

void StartVideo(bool offscreen) {
    if (offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, OffscreenDriver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw NoDisplayError("no display: {}", SDL_GetError());
    // SDL may start successfully on a driver that shows nothing, so success alone does not prove a
    // display. Video is stopped before throwing because the Window destructor does not run when
    // its constructor throws.
    if (!offscreen && IsHeadlessDriver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplayError("no display: the game needs a screen to show itself on");
    }
}

// Must run before the window is created, since SDL reads these attributes then. Depth and stencil
// sizes of 0 ask for no such buffers on the window itself.
void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}
} // namespace

Window::Window(const WindowSettings& settings) {
    // Checked before video is touched, so a refused second window leaves the first as it was.
    if (current)
        throw InvalidOperationError("a window is already open");
    StartVideo(settings.offscreen);
    AskForGles3();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.offscreen)
        flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.x,
                               settings.size.y, flags);
    if (window_)
        context_ = SDL_GL_CreateContext(window_);
    // Covers both failures, as the context stays null when there was no window to make it for.
    if (!context_) {
        // Copied before the cleanup, whose own SDL calls could replace the message.
        const std::string reason = SDL_GetError();
        if (window_)
            SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("cannot draw with OpenGL ES 3.0: {}", reason);
    }
    // Late frames are better than torn ones; a display that refuses waiting is still fine.
    if (!settings.offscreen)
        waitsForDisplay_ = SDL_GL_SetSwapInterval(1) == 0;
    vSyncCount = waitsForDisplay_ ? 1 : 0;
    current = this;
    // A wish from Display or from an earlier window counts as much as the setting, so a reopened
    // window returns to full screen.
    SetFullScreen(settings.fullScreen || wantedFullScreen);
}

Window::~Window() {
    current = nullptr;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::Current() {
    return current;
}

Vec2Int Window::DrawableSize() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

// The wish is kept even if SDL refuses, while fullScreen_ changes only on success. An open window
// therefore reports its real state, and the wish decides for the next one.
void Window::SetFullScreen(bool fullScreen) {
    wantedFullScreen = fullScreen;
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullScreen_ = fullScreen;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

namespace Display {

void SetFullScreen(bool fullScreen) {
    wantedFullScreen = fullScreen;
    if (current)
        current->SetFullScreen(fullScreen);
}

bool IsFullScreen() {
    return current ? current->IsFullScreen() : wantedFullScreen;
}

void ToggleFullScreen() {
    // Flips the real state of an open window, so after a refused switch to full screen the next
    // toggle asks for it again.
    SetFullScreen(!IsFullScreen());
}

namespace {
struct WindowlessScreen {
    Vec2Int size = Graphics::LowResolution;
};
EngineLocal<WindowlessScreen> windowless;
} // namespace

Vec2Int Size() {
    return current ? current->DrawableSize() : windowless->size;
}

void SetWindowlessSize(Vec2Int size) {
    windowless->size = size;
}

void SetResolution(Vec2Int size, bool fullScreen) {
    wantedResolution = size;
    if (current)
        SDL_SetWindowSize(current->Handle(), size.x, size.y);
    // Remembers the wish as well, so the call has effect with no window open.
    SetFullScreen(fullScreen);
}

Vec2Int Resolution() {
    // Once set, the remembered size wins over the window's: after asking for 1920 x 1080, a window
    // dragged to 1000 x 700 still reports 1920 x 1080.
    if (wantedResolution)
        return *wantedResolution;
    if (!current)
        return WindowSettings{}.size;
    Vec2Int size;
    SDL_GetWindowSize(current->Handle(), &size.x, &size.y);
    return size;
}

std::string ResolutionText() {
    const Vec2Int size = Resolution();
    return fmt::format("{} x {}", size.x, size.y);
}

int VSyncCount() {
    return vSyncCount;
}

void SetVSyncCount(int count) {
    // Holds the count asked for, whether or not the display accepts it.
    vSyncCount = count;
    if (current)
        SDL_GL_SetSwapInterval(count);
}

} // namespace Display
} // namespace Velmora
