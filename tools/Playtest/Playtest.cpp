/*
 * Plays the steps of a parsed script by sending input and window events to an Application and
 * advancing it frame by frame. Run starts the application and hands each step to RunStep, which
 * mostly sends something and then calls Frame so that the game can react. Log lines come back
 * through OnLog while the game runs, and Frame turns an error that the script doesn't allow into
 * an exception. Failed steps throw too, and Run turns whatever was thrown into a message and the
 * exit status. The pad, the held controls and the monkey's finger are recorded here as they are
 * sent, so whatever resets them in the game must reset the records as well.
 */
#include "Playtest.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Window.h"
#include "Engine/Text/Text.h"

#include <fmt/ranges.h>

#include <cstdlib>
#include <filesystem>

namespace Velmora::Playtest {
namespace {

namespace fs = std::filesystem;

/// A step that did not come true.
struct StepFailure : Error {
    using Error::Error;
};

/// The finger that touches and drags.
constexpr std::int64_t ScriptFinger = 1;
/// The finger of the monkey, apart from the script's.
constexpr std::int64_t MonkeyFinger = 2;

/// How long a closed window may take to quit the game.
constexpr float CloseSeconds = 5;
/// How often the monkey looks whether the game is stuck.
constexpr int FramesBetweenLooks = 30;
/// How many of the last log lines a stuck game's failure shows.
constexpr std::size_t StuckLogLines = 20;

// How likely the monkey is, each frame, to unplug or plug its pad, to change the focus or the window's size, or to
// close the window.
constexpr float MonkeyWindowEventChance = 0.003f;
// At 60 frames a second this is one close in about 5000 frames, or some 83 seconds of play.
constexpr float MonkeyCloseChance = 0.0002f;
/// A lost focus comes back after about a second, as a player clicks on the window again.
constexpr float MonkeyRefocusChance = 0.02f;
// Three of these are 16:9, one is 4:3 and one stands upright. None is smaller than the 640 x 360
// that a script's `window` step accepts.
const Vec2Int monkeyWindows[] = {{640, 360}, {1280, 720}, {800, 600}, {720, 1280}, {1920, 1080}};

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1 and 0.005 s is 0. Steps that need
// at least one frame raise the time or the count themselves.
int FramesIn(float seconds) {
    return std::max(0, RoundToInt(seconds / Player::FrameSeconds));
}

/// Script points are as a picture shows them (y down); the view counts from the bottom.
Vec2 ToView(Vec2 picturePoint) {
    // The picture's top left corner (0, 0) becomes (0, ViewSize.y).
    return {picturePoint.x, ViewSize.y - picturePoint.y};
}

// mkdtemp writes the folder's real name over the six X's, so the pattern has to be a writable
// string, and that same string is the result.
std::string NewSaveFolder() {
    std::string pattern = (fs::temp_directory_path() / "velmora-playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw Error("cannot make a folder for the saves");
    return pattern;
}

// Matches a part of a single visible text, with case. A phrase that the screen splits over two
// texts is not found.
bool HasText(std::string_view text) {
    const std::vector<std::string> visible = Text::VisibleTexts();
    return std::any_of(visible.begin(), visible.end(),
                       [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

// The monkey's keys: those that the game's actions are bound to, and some that they are not.
const char* const monkeyKeys[] = {"upArrow",   "downArrow", "leftArrow", "rightArrow", "space", "z",
                                  "x",         "c",         "a",         "s",          "d",     "f",
                                  "leftShift", "tab",       "enter",     "escape",     "q"};
// Names without the "pad:" prefix, which MonkeyFrame puts in front before it sends them.
const char* const monkeyButtons[] = {"buttonSouth", "buttonEast",  "buttonWest",   "buttonNorth",  "start",
                                     "select",      "leftTrigger", "rightTrigger", "leftShoulder", "rightShoulder",
                                     "dpad/up",     "dpad/down",   "dpad/left",    "dpad/right"};

} // namespace

// The seed is read from options_, as the parameter has been moved from by then. This relies on
// options_ being declared before random_ in the class.
Player::Player(Options options, Script script)
    : options_(std::move(options)), script_(std::move(script)), random_(options_.seed) {}

Player::~Player() {
    // The application goes first, while everything its log callback touches still exists: lines_
    // and unallowedError_ are declared after it and would otherwise be destroyed before it. It
    // also has to be done with the save folder before that is removed.
    application_.reset();
    // Set only when Start made the folder, so a folder given in the options stays. The error code
    // keeps remove_all from throwing out of the destructor.
    if (!ownSaves_.empty()) {
        std::error_code ignored;
        fs::remove_all(ownSaves_, ignored);
    }
}

int Player::Run() {
    // Stays null until the first step, so a failure while starting is reported without a line.
    const Step* current = nullptr;
    try {
        Start();
        // Errors logged during Start are only recorded. This frame throws them before the first
        // step could be blamed.
        Frame();
        for (const Step& step : script_.steps) {
            current = &step;
            RunStep(step);
        }
        return 0;
    } catch (const std::exception& error) {
        if (current)
            fmt::print(stderr, "{}:{}: {}\n", options_.scriptName, current->line, error.what());
        else
            fmt::print(stderr, "{}: {}\n", options_.scriptName, error.what());
        return 1;
    }
}

void Player::Start() {
    // Both names get the new folder: saves for the game to use, ownSaves_ for the destructor to
    // remove.
    if (options_.saves.empty())
        options_.saves = ownSaves_ = NewSaveFolder();
    ApplicationSettings settings;
    settings.live = false;
    settings.contentFolder = options_.content;
    settings.saveFolder = options_.saves;
    settings.seed = options_.seed;
    settings.log = [this](LogLevel level, std::string_view line) { OnLog(level, line); };
    application_ = std::make_unique<Application>(std::move(settings));
}

// Runs inside the game's own calls, so it records an unallowed error instead of throwing through
// them; Frame throws once the game has returned. Only the first such error is kept. A line is
// allowed when it contains one of the script's `allow` texts.
void Player::OnLog(LogLevel level, std::string_view line) {
    lines_.emplace_back(line);
    if (options_.print)
        options_.print(level, line);
    const bool allowed = std::any_of(script_.allowed.begin(), script_.allowed.end(),
                                     [&](const std::string& text) { return line.find(text) != std::string::npos; });
    if (level == LogLevel::Error && !allowed && unallowedError_.empty())
        unallowedError_ = line;
}

void Player::Frame() {
    application_->Step();
    // Also catches errors logged between frames, such as those of a restart, at the next frame.
    if (!unallowedError_.empty())
        throw StepFailure("an error was logged: {}", std::exchange(unallowedError_, {}));
}

void Player::Frames(float seconds) {
    for (int frame = FramesIn(seconds); frame > 0; --frame)
        Frame();
}

// Tests before the first frame, so a condition that already holds costs no time. Otherwise it runs
// up to 60 s x 60 = 3600 frames, tests once more after the last and then throws. The time is the
// game's, not the wall clock's.
template <class Condition>
void Player::Until(const Step& step, Condition condition) {
    for (int frame = FramesIn(UntilSeconds); !condition(); --frame) {
        if (frame == 0)
            throw StepFailure("gave up after {} s waiting for \"{}\"", UntilSeconds, step.text);
        Frame();
    }
}

void Player::RunStep(const Step& step) {
    switch (step.kind) {
    case Step::Kind::Press:
        // The frame between lets the game see the key down. The frame after the release keeps it
        // apart from the next step: without it, a second press of the same key would follow the
        // release within one frame.
        Send(step.text, true);
        Frame();
        Send(step.text, false);
        Frame();
        break;
    case Step::Kind::Hold:
        Send(step.text, true);
        // A hold of 0 seconds still lasts one frame.
        Frames(std::max(step.seconds, FrameSeconds));
        Send(step.text, false);
        Frame();
        break;
    case Step::Kind::Down:
    case Step::Kind::Up:
        // A `down` leaves the control held over the following steps until an `up` names it.
        Send(step.text, step.kind == Step::Kind::Down);
        Frame();
        break;
    case Step::Kind::Stick:
        // The tilt stays after the step; `stick 0 0` centres it again.
        Input::PadAxis(Pad(), "leftStick/x", step.from.x);
        Input::PadAxis(Pad(), "leftStick/y", step.from.y);
        Frame();
        break;
    case Step::Kind::Touch:
        Touch(PointerPhase::Down, step.from);
        Frames(std::max(step.seconds, FrameSeconds));
        Touch(PointerPhase::Up, step.from);
        Frame();
        break;
    case Step::Kind::Drag: {
        Touch(PointerPhase::Down, step.from);
        Frame();
        // At least one move, even for a drag of 0 seconds. A drag of 0.05 s makes 3 moves, at 1/3,
        // 2/3 and all of the way, so the finger is at `to` before it lifts there.
        const int frames = std::max(1, FramesIn(step.seconds));
        for (int frame = 1; frame <= frames; ++frame) {
            Touch(PointerPhase::Move, Lerp(step.from, step.to, static_cast<float>(frame) / frames));
            Frame();
        }
        Touch(PointerPhase::Up, step.to);
        Frame();
        break;
    }
    case Step::Kind::Wait:
        Frames(step.seconds);
        break;
    case Step::Kind::UntilScene:
        Until(step, [&] { return Scenes::CurrentName() == step.text; });
        break;
    case Step::Kind::UntilLog:
        Until(step, [&] {
            // The cursor outlives the step. Lines logged before this step but not yet searched
            // still count, while a line that matched is used up, so two equal `until log` steps
            // need two such lines.
            for (; logCursor_ < lines_.size(); ++logCursor_)
                if (lines_[logCursor_].find(step.text) != std::string::npos) {
                    // The return skips the loop's own increment, so the matched line is passed
                    // here.
                    ++logCursor_;
                    return true;
                }
            return false;
        });
        break;
    case Step::Kind::UntilText:
        Until(step, [&] { return HasText(step.text); });
        break;
    case Step::Kind::Shot: {
        fs::create_directories(options_.shots);
        application_->Shot((fs::path(options_.shots) / (step.text + ".png")).string(),
                           windowPictures_ ? Graphics::Picture::Window : Graphics::Picture::LowResolution);
        break;
    }
    case Step::Kind::Restart:
        Restart();
        Frame();
        break;
    case Step::Kind::Window:
        // For this step `from` holds the window's size in pixels. Pictures show the window from
        // here to the end of the run, as a restart doesn't reset windowPictures_.
        Display::SetResolution(Vec2Int(step.from), false);
        windowPictures_ = true;
        Frame();
        break;
    case Step::Kind::Monkey:
        Monkey(options_.monkeySeconds.value_or(step.seconds));
        break;
    case Step::Kind::Unplug:
        if (!pad_)
            throw StepFailure("there is no pad to unplug");
        Unplug();
        Frame();
        break;
    case Step::Kind::Replug:
        // Adds a pad only when there is none; with one plugged in, the step just runs a frame.
        Pad();
        Frame();
        break;
    case Step::Kind::FocusLost:
    case Step::Kind::FocusGained:
        application_->Post(step.kind == Step::Kind::FocusLost ? WindowEvent::FocusLost : WindowEvent::FocusGained);
        Frame();
        break;
    case Step::Kind::Close:
        Close();
        Frame();
        break;
    }
}

void Player::Send(const std::string& key, bool down) {
    const KeyName name = KeyName::Of(key);
    if (name.pad)
        Input::PadButton(Pad(), name.control, down);
    else
        Input::Key(name.control, down);
    // Dropping the old entry first keeps one entry per control even when it is sent down twice.
    // Keys and pad buttons are told apart by the flag, not by the name alone.
    std::erase_if(held_, [&](const Held& held) { return held.key == name.control && held.pad == name.pad; });
    if (down)
        held_.push_back({name.control, name.pad});
}

void Player::Touch(PointerPhase phase, Vec2 picturePoint) {
    Input::Pointer(
        {.device = DeviceKind::Touchscreen, .finger = ScriptFinger, .phase = phase, .position = ToView(picturePoint)});
}

// Plugs the pad in at its first use, so a script without pad input plays without one. A pad_ of 0
// stands for no pad.
int Player::Pad() {
    if (!pad_)
        pad_ = Input::DeviceAdded({.kind = DeviceKind::Gamepad, .name = "PlaytestPad", .displayName = "Playtest Pad"});
    return pad_;
}

// Empties the records of pad, held controls and finger to match a newly started game; the next pad
// input adds a pad again. The log lines, the log cursor and the random sequence carry on.
void Player::Restart() {
    application_->Restart();
    pad_ = 0;
    held_.clear();
    fingerDown_ = false;
}

void Player::Unplug() {
    // Clears pad_ while passing on the old id. Held pad buttons are forgotten with it, since
    // sending their release later would go through Pad() and plug a new one in. Held keys stay.
    Input::DeviceRemoved(std::exchange(pad_, 0));
    std::erase_if(held_, [](const Held& held) { return held.pad; });
}

// Gives the game 300 frames to ask to quit, then starts it again, so that the next step or monkey
// frame has a running game.
void Player::Close() {
    application_->Post(WindowEvent::Close);
    for (int frame = FramesIn(CloseSeconds); !application_->QuitRequested(); --frame) {
        if (frame == 0)
            throw StepFailure("the game went on {} s after its window was closed", CloseSeconds);
        Frame();
    }
    Restart();
}

void Player::Monkey(float seconds) {
    StuckWatch watch;
    const int frames = FramesIn(seconds);
    for (int frame = 0; frame < frames; ++frame) {
        MonkeyFrame();
        Frame();
        // The monkey may have found the game's own way to quit. That is no failure: the game
        // starts again and the time goes on.
        if (application_->QuitRequested())
            Restart();
        // Looks at frames 0, 30, 60 and so on, twice per second of game time, and passes the time
        // since the monkey began.
        if (frame % FramesBetweenLooks == 0) {
            Screen screen = Screen::Now();
            if (const auto stuck = watch.Look(screen, static_cast<float>(frame) * FrameSeconds))
                Stuck(*stuck, screen);
        }
    }
    // Loops over a copy because Send erases from held_. The prefix is put back, as held_ stores
    // the bare control name.
    for (const Held& held : std::vector<Held>(held_))
        Send(held.pad ? "pad:" + held.key : held.key, false);
    if (fingerDown_)
        Input::Pointer({.device = DeviceKind::Touchscreen, .finger = MonkeyFinger, .phase = PointerPhase::Up});
    fingerDown_ = false;
    // Leaves the stick centred for the steps that follow. Pad() plugs one in if the monkey had
    // pulled it out, so a pad is present after each completed monkey step.
    Input::PadAxis(Pad(), "leftStick/x", 0);
    Input::PadAxis(Pad(), "leftStick/y", 0);
    Frame();
}

void Player::Stuck(const std::string& reason, const Screen& screen) {
    fs::create_directories(options_.shots);
    // The seed and a running number keep pictures apart: the first with seed 7 is stuck-7-1.png.
    const fs::path picture = fs::path(options_.shots) / fmt::format("stuck-{}-{}.png", options_.seed, ++stuckPictures_);
    application_->Shot(picture.string(),
                       windowPictures_ ? Graphics::Picture::Window : Graphics::Picture::LowResolution);
    // With fewer than 20 lines, min() makes this the beginning of the log instead of a place
    // before it.
    const auto recent = lines_.end() - static_cast<std::ptrdiff_t>(std::min(lines_.size(), StuckLogLines));
    throw StepFailure("{} (seed {}); on the screen: {}; the picture: {}; the last lines of the log:\n  {}", reason,
                      options_.seed, screen.Describe(), picture.string(), fmt::join(recent, lines_.end(), "\n  "));
}

void Player::MonkeyWindowEvent() {
    // Range leaves out its upper end, as the indexing below also needs. Of 0 to 3, one value is
    // for the pad, one for the focus and two for the window's size.
    switch (random_.Range(0, 4)) {
    case 0:
        if (pad_)
            Unplug();
        else
            Pad();
        break;
    case 1:
        application_->Post(WindowEvent::FocusLost);
        break;
    default:
        Display::SetResolution(monkeyWindows[random_.Range(0, static_cast<int>(std::size(monkeyWindows)))], false);
        windowPictures_ = true;
        break;
    }
}

void Player::MonkeyFrame() {
    const auto pick = [this](const auto& list) { return list[random_.Range(0, static_cast<int>(std::size(list)))]; };
    // Flips a control, so it stays held over many frames until it is picked again, and several can
    // be down at once.
    const auto toggle = [this](const std::string& key) {
        const KeyName name = KeyName::Of(key);
        const bool held = std::any_of(held_.begin(), held_.end(),
                                      [&](const Held& h) { return h.key == name.control && h.pad == name.pad; });
        Send(key, !held);
    };
    // The draws come in a fixed order from the seeded source, so a seed repeats its play as long
    // as the game responds alike. Adding or moving a draw changes what every seed plays.
    if (random_.Value() < MonkeyCloseChance) {
        Close();
        return;
    }
    if (random_.Value() < MonkeyWindowEventChance)
        MonkeyWindowEvent();
    if (!Engine::Current().HasFocus() && random_.Value() < MonkeyRefocusChance)
        application_->Post(WindowEvent::FocusGained);
    // One roll picks at most one input: a key 25%, a pad button 15%, the stick 10%, the finger
    // 10%, a mouse click 5%, and nothing in the other 35% of frames.
    const float roll = random_.Value();
    if (roll < 0.25f) {
        toggle(pick(monkeyKeys));
    } else if (roll < 0.4f) {
        toggle(std::string("pad:") + pick(monkeyButtons));
    } else if (roll < 0.5f) {
        const Vec2 tilt = random_.InsideUnitCircle();
        Input::PadAxis(Pad(), "leftStick/x", tilt.x);
        Input::PadAxis(Pad(), "leftStick/y", tilt.y);
    } else if (roll < 0.6f) {
        const Vec2 point{random_.Range(0.0f, ViewSize.x), random_.Range(0.0f, ViewSize.y)};
        // A lifted finger can only go down; one that is down moves or lifts with equal chance.
        // This way the game gets no move or lift without a touch before it.
        const PointerPhase phase =
            fingerDown_ ? (random_.Value() < 0.5f ? PointerPhase::Move : PointerPhase::Up) : PointerPhase::Down;
        Input::Pointer({.device = DeviceKind::Touchscreen, .finger = MonkeyFinger, .phase = phase, .position = point});
        fingerDown_ = phase != PointerPhase::Up;
    } else if (roll < 0.65f) {
        const Vec2 point{random_.Range(0.0f, ViewSize.x), random_.Range(0.0f, ViewSize.y)};
        Input::Pointer({.device = DeviceKind::Mouse, .phase = PointerPhase::Down, .position = point});
        Input::Pointer({.device = DeviceKind::Mouse, .phase = PointerPhase::Up, .position = point});
    }
}

} // namespace Velmora::Playtest
