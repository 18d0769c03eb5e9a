// velmora-playtest [--saves DIR] [--content DIR] [--seed N] [--shots DIR] [--monkey SECONDS] SCRIPT
// Plays a script of input on the real game with no display; see Script.h for the steps. --monkey plays each
// `monkey` step for that many seconds instead of the script's.

#include "Playtest.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

// Exit status for a command line that cannot be used, or a script that cannot be opened. A script
// with a mistake in it and a step that fails give 1 instead.
constexpr int UsageError = 2;

// Prints to stderr and hands back the exit status, so that main can end with `return Usage(...)`.
int Usage(std::string_view problem) {
    fmt::print(stderr, "velmora-playtest: {}\n", problem);
    fmt::print(
        stderr,
        "usage: velmora-playtest [--saves DIR] [--content DIR] [--seed N] [--shots DIR] [--monkey SECONDS] SCRIPT\n");
    return UsageError;
}

const char* LevelName(Velmora::LogLevel level) {
    switch (level) {
    case Velmora::LogLevel::Info:
        return "";
    case Velmora::LogLevel::Warning:
        return "warning: ";
    case Velmora::LogLevel::Error:
        return "error: ";
    }
    return "";
}

} // namespace

int main(int argc, char** argv) {
    using namespace Velmora;
    Playtest::Options options;
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // An option that stands last has no value. It then matches none of the option branches and
        // ends in the "cannot read" one, as a lone `--seed` does.
        const bool hasValue = i + 1 < argc;
        if (argument == "--saves" && hasValue) {
            options.saves = argv[++i];
        } else if (argument == "--content" && hasValue) {
            options.content = argv[++i];
        } else if (argument == "--shots" && hasValue) {
            options.shots = argv[++i];
        } else if (argument == "--seed" && hasValue) {
            const std::string_view seed = argv[++i];
            const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), options.seed);
            // from_chars stops at the first character that doesn't fit and reports no error for
            // it, so "12x" is refused only because `end` falls short of the text's end.
            if (error != std::errc() || end != seed.data() + seed.size())
                return Usage(fmt::format("the seed \"{}\" is no whole number", seed));
        } else if (argument == "--monkey" && hasValue) {
            const std::string_view seconds = argv[++i];
            float value = 0;
            const auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
            // Written as !(value > 0) so that "nan", which from_chars accepts, is refused along
            // with zero and negative times.
            if (error != std::errc() || end != seconds.data() + seconds.size() || !(value > 0))
                return Usage(fmt::format("the monkey's time \"{}\" is no number of seconds", seconds));
            options.monkeySeconds = value;
        } else if (argument.starts_with("--") || !scriptPath.empty()) {
            // Reached by unknown options, by options without their value and by a second script
            // path.
            return Usage(fmt::format("cannot read \"{}\"", argument));
        } else {
            scriptPath = argument;
        }
    }
    if (scriptPath.empty())
        return Usage("which script?");

    std::ifstream file(scriptPath, std::ios::binary);
    if (!file)
        return Usage(fmt::format("cannot open {}", scriptPath));
    std::ostringstream text;
    text << file.rdbuf();
    options.scriptName = scriptPath;
    options.print = [](LogLevel level, std::string_view line) {
        fmt::print("{}{}\n", LevelName(level), line);
        // Stdout is buffered in blocks when it goes to a file or pipe. Flushing each line keeps
        // the log complete up to the point of a crash.
        std::fflush(stdout);
    };
    try {
        // The whole script is parsed before the player exists, so a mistake on its last line shows
        // before the game starts. Failures while playing don't reach the catch below: Run reports
        // them itself and returns 1.
        Playtest::Player player(std::move(options), Playtest::Script::Parse(text.str()));
        return player.Run();
    } catch (const Playtest::ScriptError& error) {
        fmt::print(stderr, "{}: {}\n", scriptPath, error.what());
        return 1;
    }
}
