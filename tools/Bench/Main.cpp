// velmora-bench [--quick] [--fight-only | --draw-only | --props-only | --launch-only | --scene-change-only]
// Measures the game on real content through the real game loop, each figure beside the least it could cost, and
// prints one "name value" line a figure. --quick measures every figure briefly, to show that all of them run;
// --fight-only measures only the crowded fight's update, --draw-only only its drawing beside the plain quads (the
// fight is still updated between frames, unmeasured, so that it is the same scene), --props-only only the idle props'
// whole frames, --launch-only only the launch to the first frame, and --scene-change-only only the change into the
// largest scene, for a profiler.

#include "Floors.h"
#include "GameRun.h"
#include "Samples.h"
#include "Support/Allocations.h"

#include "Engine/Content/Content.h"
#include "Engine/Core/Scenes.h"

#include <GLES3/gl3.h>

#include <array>
#include <charconv>
#include <fmt/ranges.h>
#include <map>

#include <sys/wait.h>
#include <unistd.h>

namespace Velmora::Bench {
namespace {

constexpr int UsageError = 2;
constexpr std::string_view ChildFlag = "--child";
constexpr std::string_view LaunchChild = "launch";
constexpr std::string_view WindowChild = "window";
/// The scene of the quiet frame, and where a scene change starts from.
constexpr const char* QuietScene = "village";
constexpr const char* SmallScene = "boot";
constexpr std::string_view BenchScenePrefix = "bench-";

struct Lengths {
    int warmUpFrames;
    int measuredFrames;
    int quietWarmUpFrames;
    int quietFrames;
    int repeats;
};
/// The village settles for half a minute of game time: by then each animal has chosen each of its actions once.
constexpr Lengths Full{120, 600, 1800, 120, 5};
constexpr Lengths Quick{10, 20, 30, 10, 1};

const FightLayout CrowdedFight{};
const FightLayout CrowdedFightTimesTen{.enemies = 300};
const FightLayout IdleProps{.enemies = 0, .projectiles = 0, .props = 2000, .propsOffScreen = true};
const FightLayout IdlePropsTimesTen{.enemies = 0, .projectiles = 0, .props = 20000, .propsOffScreen = true};

void Print(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
    std::fflush(stdout);
}

void Note(std::string_view text) {
    fmt::print(stderr, "velmora-bench: {}\n", text);
}

struct FightFigures {
    double updateMedian = 0;
    double updateP99 = 0;
    double drawMedian = 0;
    Graphics::FrameStats stats;
};

FightFigures MeasureFight(GameRun& game, const FightLayout& layout, const Lengths& lengths, bool draw) {
    game.LoadFight(layout);
    for (int frame = 0; frame < lengths.warmUpFrames; ++frame) {
        game.Update();
        if (draw)
            game.Draw();
    }
    Samples updates, draws;
    FightFigures figures;
    for (int frame = 0; frame < lengths.measuredFrames; ++frame) {
        updates.Add(game.Update());
        if (draw) {
            draws.Add(game.Draw());
            figures.stats = game.LastDrawStats();
        }
    }
    figures.updateMedian = updates.Median();
    figures.updateP99 = updates.Percentile(0.99);
    figures.drawMedian = draws.Median();
    return figures;
}

/// The idle props are measured over whole frames: they cost nothing only if neither the update nor the drawing
/// visits them.
double MeasureWholeFrames(GameRun& game, const FightLayout& layout, const Lengths& lengths) {
    game.LoadFight(layout);
    Samples frames;
    for (int frame = 0; frame < lengths.warmUpFrames + lengths.measuredFrames; ++frame) {
        const double spent = game.Update() + game.Draw();
        if (frame >= lengths.warmUpFrames)
            frames.Add(spent);
    }
    return frames.Median();
}

double MeasurePhysicsCrowdFloor(const Lengths& lengths) {
    PhysicsCrowdFloor floor;
    Note(fmt::format("the physics and crowd floor steps {} bodies and {} agents", floor.Bodies(), floor.Agents()));
    for (int frame = 0; frame < lengths.warmUpFrames; ++frame)
        floor.Step();
    Samples steps;
    for (int frame = 0; frame < lengths.measuredFrames; ++frame)
        steps.Add(floor.Step());
    return steps.Median();
}

double MeasureQuadFloor(int quads, Vec2Int windowSize, const Lengths& lengths) {
    QuadFloor floor(quads);
    for (int frame = 0; frame < lengths.warmUpFrames; ++frame)
        floor.Draw(windowSize);
    Samples draws;
    for (int frame = 0; frame < lengths.measuredFrames; ++frame)
        draws.Add(floor.Draw(windowSize));
    return draws.Median();
}

double QuietFrameAllocations(GameRun& game, const Lengths& lengths) {
    game.LoadScene(QuietScene);
    for (int frame = 0; frame < lengths.quietWarmUpFrames; ++frame) {
        game.Update();
        game.Draw();
    }
    const std::size_t before = Testing::AllocationCount();
    for (int frame = 0; frame < lengths.quietFrames; ++frame) {
        game.Update();
        game.Draw();
    }
    return static_cast<double>(Testing::AllocationCount() - before) / lengths.quietFrames;
}

std::string LargestScene() {
    std::string largest;
    std::size_t largestSize = 0;
    for (const std::string& name : Scenes::Names()) {
        if (name.starts_with(BenchScenePrefix))
            continue;
        const std::optional<std::string> text = Content::ReadFile(fmt::format("scenes/{}.json", name));
        if (text && text->size() > largestSize)
            largest = name, largestSize = text->size();
    }
    return largest;
}

double SceneChange(GameRun& game, const Lengths& lengths) {
    const std::string largest = LargestScene();
    Note(fmt::format("the largest scene is \"{}\"", largest));
    Samples changes;
    for (int repeat = 0; repeat < lengths.repeats; ++repeat) {
        game.LoadScene(SmallScene);
        changes.Add(Measure([&] { game.LoadScene(largest); }));
    }
    return changes.Median();
}

/// Runs this program again with `arguments` and reads its "name value" lines.
std::map<std::string, double> RunChild(std::vector<std::string> arguments) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        throw Error("cannot make a pipe");
    const pid_t child = fork();
    if (child < 0)
        throw Error("cannot start a child");
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        std::string self = "/proc/self/exe";
        argv.push_back(self.data());
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(self.c_str(), argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    std::array<char, 4096> buffer{};
    for (ssize_t count; (count = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), static_cast<std::size_t>(count));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Error("the child \"{}\" failed", fmt::join(arguments, " "));
    std::map<std::string, double> values;
    for (std::size_t start = 0; start < output.size();) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        const std::string_view line(output.data() + start, end - start);
        if (const std::size_t space = line.find(' '); space != std::string_view::npos) {
            double value = 0;
            std::from_chars(line.data() + space + 1, line.data() + line.size(), value);
            values[std::string(line.substr(0, space))] = value;
        }
        start = end + 1;
    }
    return values;
}

/// The launch to the first drawn frame.
double LaunchToFirstFrame(std::unique_ptr<GameRun>& game) {
    const Stopwatch sinceStart;
    game = std::make_unique<GameRun>();
    game->Draw();
    return sinceStart.Milliseconds();
}

/// A child: launches the game to its first drawn frame, then plays the crowded fight for a while, so that its peak
/// memory is the game's at work. A short while is enough: the fight holds all it needs once it has begun.
int LaunchGame() {
    {
        std::unique_ptr<GameRun> game;
        Print("launch_ms", LaunchToFirstFrame(game));
        MeasureFight(*game, CrowdedFight, Quick, true);
    }
    Print("peak_mb", PeakResidentMegabytes());
    return 0;
}

int LaunchBareWindow() {
    const Stopwatch sinceStart;
    ShowBareWindow();
    Print("launch_ms", sinceStart.Milliseconds());
    Print("peak_mb", PeakResidentMegabytes());
    return 0;
}

void MeasureLaunches(const Lengths& lengths) {
    Samples game, bare, gameMemory, bareMemory;
    for (int repeat = 0; repeat < lengths.repeats; ++repeat) {
        const auto launched = RunChild({std::string(ChildFlag), std::string(LaunchChild)});
        const auto window = RunChild({std::string(ChildFlag), std::string(WindowChild)});
        game.Add(launched.at("launch_ms"));
        gameMemory.Add(launched.at("peak_mb"));
        bare.Add(window.at("launch_ms"));
        bareMemory.Add(window.at("peak_mb"));
    }
    Note(fmt::format("launch {:.1f} ms, bare window {:.1f} ms; peak memory {:.1f} MB, bare window {:.1f} MB",
                     game.Median(), bare.Median(), gameMemory.Median(), bareMemory.Median()));
    Print("launch_vs_floor", game.Median() / bare.Median());
    Print("memory_over_floor_mb", gameMemory.Median() - bareMemory.Median());
}

void MeasureIdleProps(GameRun& game, const Lengths& lengths) {
    const double props = MeasureWholeFrames(game, IdleProps, lengths);
    const double propsTimesTen = MeasureWholeFrames(game, IdlePropsTimesTen, lengths);
    Note(fmt::format("idle props: 2,000 {:.3f} ms, 20,000 {:.3f} ms a frame", props, propsTimesTen));
    Print("idle_props_10x_cost", propsTimesTen / props);
}

/// The crowded fight's drawing beside as many plain quads as it had renderers in view.
void PrintDrawing(GameRun& game, const FightFigures& fight, const Lengths& lengths) {
    Print("draw_calls", fight.stats.batches);
    const double quadFloor = MeasureQuadFloor(fight.stats.renderers, game.WindowSize(), lengths);
    Note(fmt::format("drawing {:.3f} ms for {} renderers in view; plain quads {:.3f} ms", fight.drawMedian,
                     fight.stats.renderers, quadFloor));
    Print("draw_vs_floor", fight.drawMedian / quadFloor);
}

int Measure(const Lengths& lengths) {
    GameRun game;
    const FightFigures fight = MeasureFight(game, CrowdedFight, lengths, true);
    Print("fight_update_ms", fight.updateMedian);
    Print("fight_update_p99_ms", fight.updateP99);
    const double physicsFloor = MeasurePhysicsCrowdFloor(lengths);
    Note(fmt::format("physics and crowd floor {:.3f} ms", physicsFloor));
    Print("fight_vs_floor", fight.updateMedian / physicsFloor);
    PrintDrawing(game, fight, lengths);

    const FightFigures crowd = MeasureFight(game, CrowdedFightTimesTen, lengths, false);
    Note(fmt::format("300 enemies: {:.3f} ms", crowd.updateMedian));
    Print("enemies_10x_cost", crowd.updateMedian / fight.updateMedian);

    MeasureIdleProps(game, lengths);
    Print("quiet_frame_allocations", QuietFrameAllocations(game, lengths));
    Print("scene_change_ms", SceneChange(game, lengths));
    MeasureLaunches(lengths);
    return 0;
}

/// Only the crowded fight's update, for a profiler to look at.
int MeasureFightOnly(const Lengths& lengths) {
    GameRun game;
    const FightFigures fight = MeasureFight(game, CrowdedFight, lengths, false);
    Print("fight_update_ms", fight.updateMedian);
    Print("fight_update_p99_ms", fight.updateP99);
    return 0;
}

/// Only the crowded fight's drawing and its floor, for a profiler to look at.
int MeasureDrawOnly(const Lengths& lengths) {
    GameRun game;
    PrintDrawing(game, MeasureFight(game, CrowdedFight, lengths, true), lengths);
    return 0;
}

/// Only the idle props' frames, for a profiler to look at.
int MeasureIdlePropsOnly(const Lengths& lengths) {
    GameRun game;
    MeasureIdleProps(game, lengths);
    return 0;
}

/// Only the scene change, for a profiler to look at.
int MeasureSceneChangeOnly(const Lengths& lengths) {
    GameRun game;
    Print("scene_change_ms", SceneChange(game, lengths));
    return 0;
}

/// Only the launch, for a profiler to look at.
int MeasureLaunchOnly() {
    std::unique_ptr<GameRun> game;
    Print("launch_ms", LaunchToFirstFrame(game));
    return 0;
}

int Usage(std::string_view problem) {
    fmt::print(stderr,
               "velmora-bench: {}\nusage: velmora-bench [--quick] [--fight-only | --draw-only | --props-only | "
               "--launch-only | "
               "--scene-change-only]\n",
               problem);
    return UsageError;
}

} // namespace
} // namespace Velmora::Bench

int main(int argc, char** argv) {
    using namespace Velmora::Bench;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    bool quick = false;
    bool fightOnly = false;
    bool drawOnly = false;
    bool propsOnly = false;
    bool launchOnly = false;
    bool sceneChangeOnly = false;
    std::string_view child;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--quick")
            quick = true;
        else if (arguments[i] == "--fight-only")
            fightOnly = true;
        else if (arguments[i] == "--draw-only")
            drawOnly = true;
        else if (arguments[i] == "--props-only")
            propsOnly = true;
        else if (arguments[i] == "--launch-only")
            launchOnly = true;
        else if (arguments[i] == "--scene-change-only")
            sceneChangeOnly = true;
        else if (arguments[i] == ChildFlag && i + 1 < arguments.size())
            child = arguments[++i];
        else
            return Usage(fmt::format("cannot read \"{}\"", arguments[i]));
    }
    const Lengths& lengths = quick ? Quick : Full;
    try {
        if (child == LaunchChild)
            return LaunchGame();
        if (child == WindowChild)
            return LaunchBareWindow();
        if (!child.empty())
            return Usage(fmt::format("no child \"{}\"", child));
        if (launchOnly)
            return MeasureLaunchOnly();
        if (sceneChangeOnly)
            return MeasureSceneChangeOnly(lengths);
        if (propsOnly)
            return MeasureIdlePropsOnly(lengths);
        if (drawOnly)
            return MeasureDrawOnly(lengths);
        return fightOnly ? MeasureFightOnly(lengths) : Measure(lengths);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-bench: {}\n", error.what());
        return 1;
    }
}
