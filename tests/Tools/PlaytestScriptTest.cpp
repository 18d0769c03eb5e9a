/*
 * Tests the playtest scripts in two halves. The first parses texts and compares the steps, their
 * line numbers and the messages for mistakes, without starting a game. The second runs scripts
 * through a Player, on the real content or on a folder with a single scene, and judges the run by
 * its exit code, its log and the error stream. In these tests a run returns 0 when every step
 * succeeds and 1 when a step fails or an error is logged that the script does not allow.
 */
#include "Playtest/Playtest.h"
#include "Playtest/Script.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::Playtest {
namespace {

using testing::HasSubstr;
using Kind = Step::Kind;

TEST(PlaytestScriptTest, ReadsEveryStep) {
    const Script script = Script::Parse(R"(# a journey
press space
hold pad:buttonSouth 0.5   # with a comment
down leftArrow
up leftArrow
stick -1 0
touch 10 20
touch 630 350 1.5
drag 0 0 640 360 2
wait 3
until scene "village"
until log "Checkpoint \"shrine\" # reached"
until text "New Game"
shot title-screen
allow "missing sound"
restart
monkey 30
window 2400 1080
unplug
replug
focus lost
focus gained
close
)");
    // Members left out of a row are zero or empty, so the comparison also checks that a step
    // leaves the fields it does not use alone. A single point or size goes into `from`; only a
    // drag fills `to`.
    const struct {
        Kind kind;
        int line;
        std::string text;
        float seconds;
        Vec2 from, to;
    } expected[] = {
        {Kind::Press, 2, "space"},
        {Kind::Hold, 3, "pad:buttonSouth", 0.5f},
        {Kind::Down, 4, "leftArrow"},
        {Kind::Up, 5, "leftArrow"},
        {Kind::Stick, 6, "", 0, {-1, 0}},
        {Kind::Touch, 7, "", 0, {10, 20}},
        {Kind::Touch, 8, "", 1.5f, {630, 350}},
        {Kind::Drag, 9, "", 2, {0, 0}, {640, 360}},
        {Kind::Wait, 10, "", 3},
        {Kind::UntilScene, 11, "village"},
        {Kind::UntilLog, 12, "Checkpoint \"shrine\" # reached"},
        {Kind::UntilText, 13, "New Game"},
        {Kind::Shot, 14, "title-screen"},
        {Kind::Restart, 16},
        {Kind::Monkey, 17, "", 30},
        {Kind::Window, 18, "", 0, {2400, 1080}},
        {Kind::Unplug, 19},
        {Kind::Replug, 20},
        {Kind::FocusLost, 21},
        {Kind::FocusGained, 22},
        {Kind::Close, 23},
    };
    ASSERT_EQ(script.steps.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Step& step = script.steps[i];
        EXPECT_EQ(step.kind, expected[i].kind) << i;
        EXPECT_EQ(step.line, expected[i].line) << i;
        EXPECT_EQ(step.text, expected[i].text) << i;
        EXPECT_FLOAT_EQ(step.seconds, expected[i].seconds) << i;
        EXPECT_EQ(step.from, expected[i].from) << i;
        EXPECT_EQ(step.to, expected[i].to) << i;
    }
    EXPECT_EQ(script.allowed, std::vector<std::string>{"missing sound"});
}

TEST(PlaytestScriptTest, MistakesNameTheirLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"jump", "line 1: there is no step \"jump\""},
        {"\n\npress spacebar", "line 3: \"spacebar\" is no key"},
        {"press pad:leftStick", "\"pad:leftStick\" is no gamepad button"},
        {"press", "\"press\" takes 1 argument"},
        {"hold z", "\"hold\" takes 2 arguments"},
        {"hold z long", "\"long\" is no number"},
        {"wait -1", "less than none"},
        {"touch 700 10", "outside the 640 x 360 view"},
        {"touch 1 2 3 4", "takes 2 to 3 arguments"},
        {"stick 1 1", "at most 1"},
        {"until scene village", "needs double quotes"},
        {"until log \"unclosed", "no closing quote"},
        {"until text \"\"", "the text is empty"},
        {"until \"x\"", "there is no step \"until\""},
        {"shot ../escape", "a picture's name"},
        {"allow", "\"allow\" takes 1 argument"},
        {"restart now", "\"restart\" takes 0 arguments"},
        {"window 320 200", "at least 640 x 360"},
        {"window 800.5 500", "whole pixels"},
        {"focus", "there is no step \"focus\""},
        {"close now", "\"close\" takes 0 arguments"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Script::Parse(text);
            // Reached only when Parse accepts the text. The failure is recorded and the loop goes
            // on, so one run reports every such case.
            ADD_FAILURE() << "No error for " << text;
        } catch (const ScriptError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << text;
        }
    }
}

TEST(PlaytestScriptTest, EmptyScriptsAndCommentsHaveNoSteps) {
    EXPECT_TRUE(Script::Parse("").steps.empty());
    // A line of spaces and tabs counts as empty too.
    EXPECT_TRUE(Script::Parse("# only a comment\n\n   \t\n").steps.empty());
}

/// Runs a script on the real game, or on the given content, and keeps what it logged.
int Play(const std::string& text, std::vector<std::string>* log = nullptr, const std::string& content = "",
         const std::string& shots = testing::TempDir() + "playtest-shots") {
    Options options;
    options.content = content;
    options.shots = shots;
    // The callback holds the pointer by value, and without a log it drops the lines. The log must
    // outlive the player, which ends with this function.
    options.print = [log](LogLevel, std::string_view line) {
        if (log)
            log->emplace_back(line);
    };
    // Parsing happens here, so a mistake in the script throws to the caller before anything runs.
    Player player(std::move(options), Script::Parse(text));
    return player.Run();
}

TEST(PlaytestPlayerTest, PlaysInputOnTheRealGame) {
    // The second wait for the title comes after the restart, so it shows that the game came up
    // again and can still take input.
    EXPECT_EQ(Play("until scene \"title\"\npress space\nhold pad:buttonSouth 0.2\nstick 0.5 0.5\ntouch 20 20\n"
                   "drag 10 10 100 100 0.1\nrestart\nuntil scene \"title\"\nmonkey 1\n"),
              0);
}

TEST(PlaytestPlayerTest, FailsAtTheLineThatDidNotComeTrue) {
    testing::internal::CaptureStderr();
    // The number after "script:" is the line of the step that failed, here the second.
    EXPECT_EQ(Play("wait 0.1\nuntil scene \"nowhere\"\nwait 1\n"), 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("script:2: gave up after 60 s"));
}

/// A content folder of one scene with these objects.
std::filesystem::path OneScene(const std::string& folder, const std::string& objects) {
    // The first scene in the project file has to match the scene's file name, "only". Each stream
    // is a temporary that closes at the end of its statement, so both files are complete before a
    // player reads them. The folder stays until the caller removes it.
    const std::filesystem::path content = std::filesystem::path(testing::TempDir()) / folder;
    std::filesystem::create_directories(content / "scenes");
    std::ofstream(content / "project.json") << R"({"type": "ProjectSettings", "firstScene": "only"})";
    std::ofstream(content / "scenes" / "only.json") << R"({"objects": )" << objects << "}";
    return content;
}

TEST(PlaytestPlayerTest, UnpluggingFocusAndClosingGoThroughTheHostAndTheGameGoesOn) {
    std::vector<std::string> log;
    // A run starts without a pad, as the shorter script below shows. The first replug therefore
    // brings pad 1, unplug loses it, and the second replug brings pad 2, which is the one reported
    // as regained.
    EXPECT_EQ(Play("until log \"Splash Over\"\nreplug\nunplug\nreplug\nfocus lost\nfocus gained\nclose\n"
                   "until log \"Splash Over\"\nmonkey 1\n",
                   &log),
              0);
    const auto logged = [&](std::string_view text) {
        return std::count_if(log.begin(), log.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(logged("event: DeviceLost - device: PlaytestPad#1"), 1) << "the game heard the pad go";
    EXPECT_EQ(logged("event: DeviceRegained - device: PlaytestPad#2"), 1);
    EXPECT_EQ(logged("Splash Over"), 2) << "closing quit, and the next step started the game again";

    // Capturing starts only now, so the text read back belongs to the second run alone.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Play("wait 0.1\nunplug\n"), 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("script:2: there is no pad to unplug"));
}

TEST(PlaytestPlayerTest, AMonkeyThatCanChangeNothingFailsAsStuckAndShowsTheScreen) {
    // The only object is a plain text, so no input can change what the scene shows.
    const std::filesystem::path content =
        OneScene("playtest-still-content", R"([{"name": "Sign", "components": {"Text": {"text": "Nothing here"}}}])");
    const std::string shots = testing::TempDir() + "playtest-stuck-shots";
    // A picture left by an earlier run would otherwise satisfy the check for the file below.
    std::filesystem::remove_all(shots);
    testing::internal::CaptureStderr();
    // The monkey gets 30 s, longer than the 20 s without change after which it counts as stuck.
    EXPECT_EQ(Play("monkey 30\n", nullptr, content.string(), shots), 1);
    const std::string failure = testing::internal::GetCapturedStderr();
    EXPECT_THAT(failure, HasSubstr("script:1: stuck: input has changed nothing for 20 s"));
    EXPECT_THAT(failure, HasSubstr("scene \"only\""));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(shots) / "stuck-1-1.png")) << failure;
    EXPECT_THAT(failure, HasSubstr("the last lines of the log"));
    std::filesystem::remove_all(content);
}

TEST(PlaytestPlayerTest, AnErrorLineFailsTheRunUnlessAllowed) {
    // No component is called "Nope", so loading the scene logs an error that holds that name.
    const std::filesystem::path content =
        OneScene("playtest-broken-content", R"([{"name": "X", "components": {"Nope": {}}}])");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Play("wait 0.1\n", nullptr, content.string()), 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("an error was logged"));
    std::vector<std::string> log;
    // The same content passes once the script allows the text.
    EXPECT_EQ(Play("allow \"Nope\"\nwait 0.1\n", &log, content.string()), 0);
    // The error must still be in the log. Otherwise the run might have passed because nothing went
    // wrong, and not because the error was allowed.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("Nope") != std::string::npos; }));
    std::filesystem::remove_all(content);
}

} // namespace
} // namespace Velmora::Playtest
