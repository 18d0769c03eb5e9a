#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Math.h"

#include <string>

struct SDL_Window;

namespace Velmora {

/// Raised when the game cannot open a window because the system has no display.
struct NoDisplayError : Error {
    using Error::Error;
};

struct WindowSettings {
    std::string title = "Velmora";
    /// In screen pixels; the window is resizable.
    Vec2Int size{1280, 720};
    bool fullScreen = false;
    /// Draws into memory with no display at all, for playtests and tests of pictures.
    bool offscreen = false;
};

/// The game's one window and its GLES 3.0 context. While it exists, GL calls go to it.
class Window {
public:
    /// Throws NoDisplayError when there is no display (unless `offscreen`), and Error when GLES 3 is missing.
    explicit Window(const WindowSettings& settings);
    Window(const Window&) = delete;
    ~Window();

    /// The open window, or null.
    static Window* Current();

    /// What GL draws into, in pixels.
    Vec2Int DrawableSize() const;
    bool IsFullScreen() const { return fullScreen_; }
    /// Full screen takes the desktop's mode, so nothing else on the screen changes.
    void SetFullScreen(bool fullScreen);
    /// Shows what has been drawn.
    void Present();
    /// Whether Present waits for the display, which paces a live loop by itself.
    bool WaitsForDisplay() const { return waitsForDisplay_; }
    SDL_Window* Handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullScreen_ = false;
    bool waitsForDisplay_ = false;
};

/// The screen as the game sees it: for options menus and for code that fits itself to the window.
namespace Display {

/// Does nothing but remember the wish while there is no window.
void SetFullScreen(bool fullScreen);
bool IsFullScreen();
void ToggleFullScreen();
/// The window's drawable size, or the windowless size when there is no window.
Vec2Int Size();
/// Gives the window this size in screen pixels and sets full screen as asked. Without a window both are only
/// remembered, and the next window opens full screen when asked for.
void SetResolution(Vec2Int size, bool fullScreen);
/// The size last set, else the window's size in screen pixels, else the window's default.
Vec2Int Resolution();
/// The resolution as logs print it: "1280 x 720".
std::string ResolutionText();
/// How many display refreshes each shown frame waits for: 0 while frames do not wait.
int VSyncCount();
/// Remembers the count and asks the window to wait that many refreshes; a display that refuses keeps its pacing.
void SetVSyncCount(int count);
/// What Size gives while there is no window, the low-resolution size until set; for runs without a display that
/// stand for a screen.
void SetWindowlessSize(Vec2Int size);

} // namespace Display
} // namespace Velmora
