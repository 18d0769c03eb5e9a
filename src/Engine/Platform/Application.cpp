#include "Engine/Platform/Application.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Rendering/GlDevice.h"

#include <SDL.h>

#include <chrono>

namespace Velmora {

namespace {
// A stall longer than this (a debugger, a dragged window) is not made up for: the game slows down instead.
constexpr double LongestFrameSeconds = 0.25;
constexpr int FirstScene = 0;
constexpr Uint32 MinimisedWaitMilliseconds = 16;
// When the display does not pace the loop, it waits for itself instead, so as not to burn a processor.
constexpr double ShortestFrameSeconds = 1.0 / 240;
constexpr std::uint64_t SteppedSeed = 1;

std::uint64_t FreshSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::string OrDefault(const std::string& folder, std::string (*fallback)()) {
    return folder.empty() ? fallback() : folder;
}
} // namespace

Application::Application(ApplicationSettings settings) : settings_(std::move(settings)) {
    // The sound device opens while the window does: the first scene's mix takes it.
    earlyAudio_ = std::make_unique<EarlyAudioOutput>(settings_.live);
    GlDevice::KeepProgramsIn(settings_.cacheFolder.empty() && settings_.live ? Folders::Cache()
                                                                             : settings_.cacheFolder);
    settings_.window.offscreen = settings_.window.offscreen || !settings_.live;
    // A run without a display never has focus, yet its pads (real or made up by a script) must still be heard.
    if (!settings_.live)
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0)
        throw Error("cannot start: {}", SDL_GetError());
    // Without pads or rumble the game is still playable on the keyboard.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_HAPTIC);
    try {
        window_ = std::make_unique<Window>(settings_.window);
        StartEngine();
    } catch (...) {
        engine_.reset();
        window_.reset();
        SDL_Quit();
        GlDevice::KeepProgramsIn({});
        throw;
    }
}

Application::~Application() {
    engine_.reset();
    window_.reset();
    SDL_Quit();
    GlDevice::KeepProgramsIn({});
}

void Application::StartEngine() {
    EngineSettings engine;
    engine.contentFolder = OrDefault(settings_.contentFolder, &Folders::Content);
    engine.saveFolder = OrDefault(settings_.saveFolder, &Folders::Saves);
    engine.seed = settings_.seed.value_or(settings_.live ? FreshSeed() : SteppedSeed);
    engine.live = settings_.live;
    engine.log = settings_.log;
    engine_ = std::make_unique<Engine>(std::move(engine));
    Scenes::Load(FirstScene);
}

void Application::Restart() {
    engine_.reset();
    StartEngine();
}

bool Application::QuitRequested() const {
    return engine_->QuitRequested();
}

void Application::Post(WindowEvent kind) {
    SDL_Event event{};
    if (kind == WindowEvent::Close) {
        event.type = SDL_QUIT;
    } else {
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window_->Handle());
        event.window.event = kind == WindowEvent::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
    }
    SDL_PushEvent(&event);
}

void Application::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            engine_->RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                engine_->SetFocus(true);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                engine_->SetFocus(false);
            break;
        default:
            break;
        }
        Input::HandleEvent(event);
    }
    Input::SetViewRect(PictureInWindow());
}

Rect Application::PictureInWindow() const {
    // Pointer events count in window points, which a high-density display makes fewer than drawable pixels.
    Vec2Int points;
    SDL_GetWindowSize(window_->Handle(), &points.x, &points.y);
    const Vec2Int pixels = window_->DrawableSize();
    const Rect rect = Graphics::PictureRect(pixels);
    const Vec2 toPoints = pixels.x > 0 && pixels.y > 0 ? Vec2(points) / Vec2(pixels) : Vec2(1, 1);
    return {rect.min * toPoints, rect.max * toPoints};
}

void Application::DrawAndPresent() {
    const Vec2Int size = window_->DrawableSize();
    // A minimised window has nothing to draw into; waiting a display frame keeps the loop from spinning.
    if (size.x <= 0 || size.y <= 0) {
        SDL_Delay(MinimisedWaitMilliseconds);
        return;
    }
    Graphics::DrawFrame(size);
    window_->Present();
}

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!engine_->QuitRequested()) {
        HandleEvents();
        const auto now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        engine_->Tick(std::min(elapsed, LongestFrameSeconds));
        if (engine_->QuitRequested())
            break;
        DrawAndPresent();
        if (!window_->WaitsForDisplay()) {
            const double spent = std::chrono::duration<double>(Clock::now() - now).count();
            if (spent < ShortestFrameSeconds)
                SDL_Delay(static_cast<Uint32>((ShortestFrameSeconds - spent) * 1000));
        }
    }
}

void Application::Step() {
    HandleEvents();
    engine_->Tick(SteppedFrameSeconds);
}

void Application::Shot(const std::string& path, Graphics::Picture picture) {
    Graphics::SaveShot(path, picture, window_->DrawableSize());
}

} // namespace Velmora
