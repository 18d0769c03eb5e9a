#include "Engine/Core/Engine.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

#include <filesystem>

namespace Velmora {

namespace {

Engine* current = nullptr;

// The physics step as the accumulator counts it. Frames of exactly a step's length must give one step each, so a
// little less than a whole step still counts as one.
constexpr double StepSeconds = 1.0 / 60;
constexpr double StepTolerance = 1e-9;
// After a stall or at a high time scale the steps that do not fit are dropped, and the game runs slower.
constexpr int MaxStepsPerFrame = 20;

constexpr const char* LogFileName = "log.txt";

} // namespace

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)) {
    if (current)
        throw InvalidOperationError("An engine is already running");
    current = this;
    clock_ = std::make_unique<Detail::Clock>();
    clock_->live = settings_.live;
    clock_->startDate = settings_.startDate;
    Detail::clock = clock_.get();
    OpenLogFile();
    world_ = std::make_unique<World>();
}

Engine::~Engine() {
    quitting_ = true;
    world_->Quit();
    world_.reset();
    // Newest first; a local that is reached while the others go is made again and goes too.
    while (!locals_.empty()) {
        auto [index, local] = std::move(locals_.back());
        locals_.pop_back();
        localsByIndex_[index] = nullptr;
        local.reset();
    }
    if (logFile_)
        std::fclose(std::exchange(logFile_, nullptr));
    Detail::clock = nullptr;
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current)
        throw InvalidOperationError("No engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Tick(double realSeconds) {
    AdvanceClocks(realSeconds);
    world_->LoadRequestedScene();
    RunPhase(Phase::Input);
    world_->RunStarts();
    RunPhysicsSteps();
    RunPhase(Phase::Interpolation);
    RunPhase(Phase::UiInput);
    world_->RunUpdates();
    world_->RunRoutines(Yield::Moment::Frame);
    for (Phase phase : {Phase::BehaviourTrees, Phase::Tweens, Phase::Navigation, Phase::Timelines, Phase::Animation})
        RunPhase(phase);
    world_->RunLateUpdates();
    for (Phase phase : {Phase::Cameras, Phase::Particles, Phase::Text})
        RunPhase(phase);
    world_->DestroyDoomed();
    world_->RunRoutines(Yield::Moment::EndOfFrame);
    world_->DestroyDoomed();
    for (Phase phase : {Phase::Layout, Phase::Visibility, Phase::Audio})
        RunPhase(phase);
}

void Engine::AdvanceClocks(double realSeconds) {
    Detail::Clock& clock = *clock_;
    // The first tick goes on with frame 1, in which the host set things up.
    if (clock.ticked)
        ++clock.frame;
    clock.ticked = true;
    clock.scale = clock.nextScale > 0 ? clock.nextScale : 0;
    const double seconds = std::max(realSeconds, 0.0);
    clock.stepped += seconds;
    clock.unscaledDelta = std::min(seconds, Detail::Clock::MaxFrameSeconds);
    clock.unscaled += clock.unscaledDelta;
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.now += clock.delta;
}

void Engine::RunPhysicsSteps() {
    Detail::Clock& clock = *clock_;
    clock.accumulated = std::min(clock.accumulated + clock.delta, MaxStepsPerFrame * StepSeconds);
    while (clock.accumulated >= StepSeconds - StepTolerance) {
        clock.accumulated = std::max(clock.accumulated - StepSeconds, 0.0);
        clock.stepTime += StepSeconds;
        // What an earlier step spawned starts before it can take part in this one.
        world_->RunStarts();
        clock.inStep = true;
        world_->RunFixedUpdates();
        RunPhase(Phase::FixedTweens);
        RunPhase(Phase::Physics);
        world_->RunRoutines(Yield::Moment::PhysicsStep);
        clock.inStep = false;
    }
}

void Engine::RunPhase(Phase phase) {
    InvokeGuarded(phases_[static_cast<std::size_t>(phase)]);
}

void Engine::SetFocus(bool focused) {
    if (focused_ == focused)
        return;
    focused_ = focused;
    world_->NotifyFocus(focused);
}

std::size_t Engine::NewLocalIndex() {
    static std::size_t count = 0;
    return count++;
}

void* Engine::AddLocal(std::size_t index, Local local) {
    if (index >= localsByIndex_.size())
        localsByIndex_.resize(index + 1, nullptr);
    void* value = local.get();
    localsByIndex_[index] = value;
    locals_.emplace_back(index, std::move(local));
    return value;
}

void Engine::OpenLogFile() {
    if (settings_.saveFolder.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(settings_.saveFolder, error);
    const auto path = std::filesystem::path(settings_.saveFolder) / LogFileName;
    logFile_ = std::fopen(path.c_str(), "w");
    if (!logFile_)
        fmt::print(stderr, "warning: cannot write the log file {}\n", path.string());
}

void Engine::WriteLog(LogLevel level, std::string_view line) {
    if (settings_.log)
        settings_.log(level, line);
    else
        fmt::print(stderr, "{}{}\n", Log::Prefix(level), line);
    if (logFile_) {
        fmt::print(logFile_, "{}{}\n", Log::Prefix(level), line);
        std::fflush(logFile_);
    }
}

} // namespace Velmora
