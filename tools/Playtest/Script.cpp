/*
 * Reads a script's text into steps and checks each as far as that goes without running the game.
 * Script::Parse takes one line at a time: Tokenise cuts it up, FindForm matches its first words
 * against the table of forms, and ReadStep checks and converts the arguments. A mistake is thrown
 * as a ScriptError, to which Parse adds the line's number, so reading ends at the first one.
 * KeyName::Of also serves the player, so both split key names in the same way.
 */
#include "Script.h"

#include "Engine/Input/Input.h"

#include <charconv>

namespace Velmora::Playtest {
namespace {

constexpr std::string_view PadPrefix = "pad:";

struct Token {
    std::string text;
    // Tells the text "5" from the number 5: Number and Key refuse quoted tokens, and Text accepts
    // nothing else.
    bool quoted = false;
};

/// Words, and texts between double quotes in which \" and \\ stand for themselves.
std::vector<Token> Tokenise(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        // Taking '\r' as a blank lets scripts with Windows line endings through.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++at;
        } else if (c == '#') {
            // The rest of the line is a comment. A # between quotes doesn't get here, as the loop
            // below consumes it.
            break;
        } else if (c == '"') {
            Token& token = tokens.emplace_back(Token{{}, true});
            for (++at;; ++at) {
                if (at >= line.size())
                    throw ScriptError("a text has no closing quote");
                if (line[at] == '"')
                    break;
                // Whatever follows a backslash is taken as it is, so \n gives the letter n and not
                // a line break.
                if (line[at] == '\\' && at + 1 < line.size())
                    ++at;
                token.text += line[at];
            }
            ++at;
        } else {
            const std::size_t end = line.find_first_of(" \t\r#\"", at);
            // Without a further separator `end` is npos, and substr cuts the oversized length down
            // to the rest of the line. A quote or # ends a word without a blank: `wait 2#x` gives
            // "wait" and "2".
            tokens.push_back({std::string(line.substr(at, end - at)), false});
            at = end == std::string_view::npos ? line.size() : end;
        }
    }
    return tokens;
}

/// The smallest window that still shows the whole view once.
constexpr Vec2 MinimumWindow{640, 360};

float Number(const Token& token) {
    float value = 0;
    const char* end = token.text.data() + token.text.size();
    const auto [stop, error] = std::from_chars(token.text.data(), end, value);
    // The whole token has to be used up, so "2s" is no number. "inf" and "nan" do parse and are
    // refused by isfinite.
    if (token.quoted || error != std::errc() || stop != end || !std::isfinite(value))
        throw ScriptError("\"{}\" is no number", token.text);
    return value;
}

float Seconds(const Token& token) {
    const float seconds = Number(token);
    if (seconds < 0)
        throw ScriptError("{} seconds is less than none", token.text);
    return seconds;
}

// The edges count as inside, so both (0, 0) and the view's full size are accepted.
Vec2 Point(const Token& x, const Token& y) {
    const Vec2 point{Number(x), Number(y)};
    if (point.x < 0 || point.y < 0 || point.x > ViewSize.x || point.y > ViewSize.y)
        throw ScriptError("({}, {}) is outside the {} x {} view", x.text, y.text, ViewSize.x, ViewSize.y);
    return point;
}

std::string Key(const Token& token) {
    const KeyName key = KeyName::Of(token.text);
    if (token.quoted || !(key.pad ? Input::IsPadButtonName(key.control) : Input::IsKeyName(key.control)))
        throw ScriptError("\"{}\" is no {}", token.text, key.pad ? "gamepad button" : "key");
    // Keeps the "pad:" prefix, as the player splits the name again when it sends the key.
    return token.text;
}

std::string Text(const Token& token) {
    if (!token.quoted)
        throw ScriptError("the text {} needs double quotes", token.text);
    if (token.text.empty())
        throw ScriptError("the text is empty");
    return token.text;
}

// The name becomes a file name in the shots folder, so path separators and dots are refused. The
// cast is needed because isalnum is undefined for negative char values.
std::string PictureName(const Token& token) {
    const bool plain = !token.text.empty() && std::all_of(token.text.begin(), token.text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
    if (!plain)
        throw ScriptError("a picture's name is letters, digits, '-' and '_', not \"{}\"", token.text);
    return token.text;
}

// One kind of step: its one or two leading words, and how many arguments may follow them.
struct Form {
    const char* words;
    Step::Kind kind;
    std::size_t minimum;
    std::size_t maximum;
};

// A new kind of step needs a row here, a case in ReadStep and one in Player::RunStep.
const Form forms[] = {
    {"press", Step::Kind::Press, 1, 1},
    {"hold", Step::Kind::Hold, 2, 2},
    {"down", Step::Kind::Down, 1, 1},
    {"up", Step::Kind::Up, 1, 1},
    {"stick", Step::Kind::Stick, 2, 2},
    {"touch", Step::Kind::Touch, 2, 3},
    {"drag", Step::Kind::Drag, 5, 5},
    {"wait", Step::Kind::Wait, 1, 1},
    {"until scene", Step::Kind::UntilScene, 1, 1},
    {"until log", Step::Kind::UntilLog, 1, 1},
    {"until text", Step::Kind::UntilText, 1, 1},
    {"shot", Step::Kind::Shot, 1, 1},
    {"restart", Step::Kind::Restart, 0, 0},
    {"monkey", Step::Kind::Monkey, 1, 1},
    {"window", Step::Kind::Window, 2, 2},
    {"unplug", Step::Kind::Unplug, 0, 0},
    {"replug", Step::Kind::Replug, 0, 0},
    {"focus lost", Step::Kind::FocusLost, 0, 0},
    {"focus gained", Step::Kind::FocusGained, 0, 0},
    {"close", Step::Kind::Close, 0, 0},
};

// Needs at least one token. On a match `used` is how many tokens name the step, and the arguments
// start after them: 1 for `wait 2`, 2 for `until scene "Title"`.
const Form* FindForm(const std::vector<Token>& tokens, std::size_t& used) {
    for (const Form& form : forms) {
        const std::string_view words = form.words;
        const std::size_t space = words.find(' ');
        used = space == std::string_view::npos ? 1 : 2;
        if (tokens[0].text == words.substr(0, space) && !tokens[0].quoted &&
            (used == 1 || (tokens.size() > 1 && tokens[1].text == words.substr(space + 1))))
            return &form;
    }
    return nullptr;
}

Step ReadStep(const Form& form, const std::vector<Token>& args) {
    // Must come before the switch, which indexes the arguments without checking.
    if (args.size() < form.minimum || args.size() > form.maximum)
        throw ScriptError("\"{}\" takes {} argument{}", form.words,
                          form.minimum == form.maximum ? std::to_string(form.minimum)
                                                       : fmt::format("{} to {}", form.minimum, form.maximum),
                          form.maximum == 1 ? "" : "s");
    Step step{.kind = form.kind};
    switch (form.kind) {
    case Step::Kind::Press:
    case Step::Kind::Down:
    case Step::Kind::Up:
        step.text = Key(args[0]);
        break;
    case Step::Kind::Hold:
        step.text = Key(args[0]);
        step.seconds = Seconds(args[1]);
        break;
    case Step::Kind::Stick:
        step.from = {Number(args[0]), Number(args[1])};
        // The slack allows for rounded diagonals: 0.70711 0.70711 has a length of about 1.000005.
        if (glm::length(step.from) > 1.0001f)
            throw ScriptError("a stick tilts at most 1 from its centre");
        break;
    case Step::Kind::Touch:
        step.from = Point(args[0], args[1]);
        // Without a time this is 0, which the player plays as a touch of one frame.
        step.seconds = args.size() > 2 ? Seconds(args[2]) : 0;
        break;
    case Step::Kind::Drag:
        step.from = Point(args[0], args[1]);
        step.to = Point(args[2], args[3]);
        step.seconds = Seconds(args[4]);
        break;
    case Step::Kind::Wait:
    case Step::Kind::Monkey:
        step.seconds = Seconds(args[0]);
        break;
    case Step::Kind::UntilScene:
    case Step::Kind::UntilLog:
    case Step::Kind::UntilText:
        step.text = Text(args[0]);
        break;
    case Step::Kind::Shot:
        step.text = PictureName(args[0]);
        break;
    case Step::Kind::Window:
        step.from = {Number(args[0]), Number(args[1])};
        // Comparing with the floor refuses fractions such as 640.5.
        if (step.from.x < MinimumWindow.x || step.from.y < MinimumWindow.y || step.from != glm::floor(step.from))
            throw ScriptError("a window is whole pixels, at least {} x {}", MinimumWindow.x, MinimumWindow.y);
        break;
    case Step::Kind::Restart:
    case Step::Kind::Unplug:
    case Step::Kind::Replug:
    case Step::Kind::FocusLost:
    case Step::Kind::FocusGained:
    case Step::Kind::Close:
        break;
    }
    return step;
}

} // namespace

// "pad:start" gives the pad's "start" and "z" the key "z". Whether such a control exists is
// checked by Key, not here.
KeyName KeyName::Of(std::string_view text) {
    if (text.starts_with(PadPrefix))
        return {true, std::string(text.substr(PadPrefix.size()))};
    return {false, std::string(text)};
}

Script Script::Parse(std::string_view text) {
    Script script;
    int number = 0;
    // The test of `number` lets an empty script through the loop once, giving no steps. A line
    // break at the end of the text starts no further line.
    while (!text.empty() || number == 0) {
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        try {
            const std::vector<Token> tokens = Tokenise(line);
            if (tokens.empty())
                continue;
            // Not a step: the text goes into a list for the whole script, so it also covers errors
            // logged before the steps above it have run.
            if (tokens[0].text == "allow" && !tokens[0].quoted) {
                if (tokens.size() != 2)
                    throw ScriptError("\"allow\" takes 1 argument");
                script.allowed.push_back(Text(tokens[1]));
                continue;
            }
            std::size_t used = 0;
            const Form* form = FindForm(tokens, used);
            if (!form)
                throw ScriptError("there is no step \"{}\"", tokens[0].text);
            Step step =
                ReadStep(*form, std::vector<Token>(tokens.begin() + static_cast<std::ptrdiff_t>(used), tokens.end()));
            // Blank and comment lines are counted too, so the number is the one an editor shows.
            step.line = number;
            script.steps.push_back(std::move(step));
        } catch (const ScriptError& error) {
            throw ScriptError("line {}: {}", number, error.what());
        }
    }
    return script;
}

} // namespace Velmora::Playtest
