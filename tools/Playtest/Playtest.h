#pragma once

#include "Script.h"
#include "StuckWatch.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Pointers.h"

#include <memory>
#include <optional>

namespace Velmora {
class Application;
}

namespace Velmora::Playtest {

struct Options {
    /// Empty: a new folder that is removed afterwards, so that every run starts from nothing.
    std::string saves;
    /// Empty: the content beside the program.
    std::string content;
    std::string shots = "shots";
    std::uint64_t seed = 1;
    /// When set, how long each `monkey` step plays in place of the script's time: for long runs.
    std::optional<float> monkeySeconds;
    /// How failures name the script: "boot.play".
    std::string scriptName = "script";
    /// Where the game's log goes, line by line.
    std::function<void(LogLevel, std::string_view)> print;
};

/// Plays a script on the real game, with no display, on a stepped 60 Hz clock as fast as it can.
class Player {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    /// How long an `until` waits before it gives up.
    static constexpr float UntilSeconds = 60;

    Player(Options options, Script script);
    Player(const Player&) = delete;
    ~Player();

    /// Returns 0 when every step passed and no error line came that no `allow` covers; else prints
    /// "NAME:LINE: reason" and returns 1.
    int Run();

private:
    struct Held {
        std::string key;
        bool pad;
    };

    void Start();
    void RunStep(const Step& step);
    void Frame();
    void Frames(float seconds);
    template <class Condition>
    void Until(const Step& step, Condition condition);
    void Send(const std::string& key, bool down);
    void Touch(PointerPhase phase, Vec2 picturePoint);
    int Pad();
    void Restart();
    void Unplug();
    void Close();
    void Monkey(float seconds);
    void MonkeyFrame();
    void MonkeyWindowEvent();
    /// Throws a failure that shows the screen: a picture in the shots folder, what it holds and the last log lines.
    [[noreturn]] void Stuck(const std::string& reason, const Screen& screen);
    void OnLog(LogLevel level, std::string_view line);

    Options options_;
    Script script_;
    std::string ownSaves_;
    std::unique_ptr<Application> application_;
    std::vector<std::string> lines_;
    std::size_t logCursor_ = 0;
    std::string unallowedError_;
    int pad_ = 0;
    std::vector<Held> held_;
    bool fingerDown_ = false;
    /// Since a window step, pictures show the whole window, bars included.
    bool windowPictures_ = false;
    RandomSource random_;
    int stuckPictures_ = 0;
};

} // namespace Velmora::Playtest
