#pragma once

#include "Engine/Core/Engine.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Graphics.h"

#include <memory>
#include <optional>

namespace Velmora {

class EarlyAudioOutput;

struct ApplicationSettings {
    /// Live: a window on the display, real time and drawing every frame. Otherwise: no display, a stepped clock of
    /// 60 frames a second and drawing only when asked, so that a run is the same every time.
    bool live = true;
    /// Empty: "content/" beside the executable.
    std::string contentFolder;
    /// Empty: the user's data folder.
    std::string saveFolder;
    /// Where compiled shader programs are kept between runs. Empty: the user's cache folder when live, and none
    /// otherwise, so that a run that is not live builds everything itself every time.
    std::string cacheFolder;
    /// None: a new seed every live run, and 1 for the others.
    std::optional<std::uint64_t> seed;
    std::function<void(LogLevel, std::string_view)> log;
    WindowSettings window;
};

/// What the platform may tell a window, for drivers that play a run as a person would.
enum class WindowEvent { Close, FocusLost, FocusGained };

/// The host of a run: the window, the engine on it and the loop that feeds it device events and time.
/// Making it opens the window and loads the first scene; destroying it quits the engine, then closes the window.
class Application {
public:
    static constexpr double SteppedFrameSeconds = 1.0 / 60;

    /// Throws NoDisplayError when a live run finds no display.
    explicit Application(ApplicationSettings settings);
    Application(const Application&) = delete;
    ~Application();

    /// Plays until the game or the window asks to quit.
    void Run();
    /// One stepped frame: hands over the device events that are waiting, then moves time on by one 60th of a second.
    /// Draws nothing.
    void Step();
    /// Draws a frame now and writes it as a PNG file.
    void Shot(const std::string& path, Graphics::Picture picture = Graphics::Picture::LowResolution);
    /// Quits the engine and starts a new one on the same saves, which loads the first scene again.
    void Restart();
    bool QuitRequested() const;
    /// Queues the event as the platform would send it: the next frame's handling of device events meets it.
    void Post(WindowEvent event);

    Engine& GetEngine() { return *engine_; }
    Window& GetWindow() { return *window_; }

private:
    void StartEngine();
    void HandleEvents();
    /// Where the picture shows, in the window's own points from its top left.
    Rect PictureInWindow() const;
    void DrawAndPresent();

    ApplicationSettings settings_;
    std::unique_ptr<EarlyAudioOutput> earlyAudio_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Engine> engine_;
};

} // namespace Velmora
