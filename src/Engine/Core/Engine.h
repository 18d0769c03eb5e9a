#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace Velmora {

class World;
namespace Detail {
struct Clock;
}

/// The points of a frame at which services run, in order. Components' hooks run where the comments say.
enum class Phase {
    // A requested scene loads.
    Input,
    // Start. Then for each physics step: Start for what the step before made, FixedUpdate and the next two phases.
    FixedTweens,
    Physics,
    Interpolation,
    UiInput,
    // Update, then routines.
    BehaviourTrees,
    Tweens,
    Navigation,
    Timelines,
    Animation,
    // LateUpdate.
    Cameras,
    Particles,
    Text,
    // Destruction, end-of-frame routines, destruction.
    Layout,
    Visibility,
    Audio,
    Count
};

struct EngineSettings {
    /// May be empty, for an engine whose content is all added from memory.
    std::string contentFolder;
    std::string saveFolder;
    std::uint64_t seed = 1;
    /// True when a person is playing: real time is live and services may open devices. Otherwise time only
    /// moves with `Tick`, and a run is the same every time.
    bool live = false;
    std::chrono::system_clock::time_point startDate = std::chrono::system_clock::now();
    std::function<void(LogLevel, std::string_view)> log;
};

/// One run of the application: its scene, clocks, content and services. There is one at a time.
/// A host (the window, the playtest driver, a test) makes it, asks for `Scenes::Load(0)` and ticks it.
/// Destroying it quits: every component hears OnApplicationQuit and is then disabled and destroyed.
class Engine : public Object {
public:
    explicit Engine(EngineSettings settings);
    Engine(const Engine&) = delete;
    ~Engine() override;

    static Engine& Current();
    static bool Exists();
    static const EngineSettings& Settings() { return Current().settings_; }

    /// Runs one frame. Drawing is the host's business.
    void Tick(double realSeconds);

    /// A service subscribes in its constructor: `Engine::At(Phase::Tweens).Subscribe(this, &Tweens::Step)`.
    static Event<>& At(Phase phase) { return Current().phases_[static_cast<std::size_t>(phase)]; }

    void SetFocus(bool focused);
    bool HasFocus() const { return focused_; }
    /// Asks the host to end the run after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    bool IsQuitting() const { return quitting_; }

private:
    template <class>
    friend class EngineLocal;
    friend class World;
    friend void Log::Write(LogLevel, std::string_view);
    friend void Log::SetEnabled(bool);
    friend bool Log::IsEnabled();
    using Local = std::unique_ptr<void, void (*)(void*)>;

    static std::size_t NewLocalIndex();
    void* FindLocal(std::size_t index) const { return index < localsByIndex_.size() ? localsByIndex_[index] : nullptr; }
    void* AddLocal(std::size_t index, Local local);
    void RunPhase(Phase phase);
    void RunPhysicsSteps();
    void AdvanceClocks(double realSeconds);
    void OpenLogFile();
    void WriteLog(LogLevel level, std::string_view line);

    EngineSettings settings_;
    std::array<Event<>, static_cast<std::size_t>(Phase::Count)> phases_;
    std::vector<void*> localsByIndex_;
    std::vector<std::pair<std::size_t, Local>> locals_;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitting_ = false;
    std::unique_ptr<Detail::Clock> clock_;
    std::FILE* logFile_ = nullptr;
    bool logEnabled_ = true;
    std::unique_ptr<World> world_;
};

/// State that would otherwise be static: each engine has its own T, made on first use and destroyed after the scene
/// and the content, newest first. Declare it static: `static EngineLocal<Tweens> tweens;` then `tweens->Add(...)`.
template <class T>
class EngineLocal {
public:
    T& operator*() const {
        if (T* existing = IfMade())
            return *existing;
        Engine::Local local(new T(), [](void* value) { delete static_cast<T*>(value); });
        return *static_cast<T*>(Engine::Current().AddLocal(index_, std::move(local)));
    }
    T* operator->() const { return &**this; }

    /// Null unless this engine has one: for destructors, which must not bring a service back.
    T* IfMade() const { return Engine::Exists() ? static_cast<T*>(Engine::Current().FindLocal(index_)) : nullptr; }

private:
    std::size_t index_ = Engine::NewLocalIndex();
};

} // namespace Velmora
