#include "Support/GameTest.h"

#include "Engine/Content/ObjectBuilder.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace Velmora {

namespace {

namespace fs = std::filesystem;

// The tests find the content beside their program, as the game does.
std::string ContentFolder() {
    return (fs::canonical("/proc/self/exe").parent_path() / "content").string();
}

std::string NewSaveFolder() {
    std::string pattern = (fs::temp_directory_path() / "velmora-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the saves");
    return pattern;
}

// A fixed date, so that runs do not depend on the day.
constexpr std::chrono::sys_days TestDate = std::chrono::year(2026) / 3 / 14;

} // namespace

GameTest::GameTest() : saveFolder_(NewSaveFolder()) {
    StartEngine();
}

GameTest::~GameTest() {
    engine_.reset();
    for (const std::string& error : errors_) {
        const auto holds = [&](const std::string& text) { return error.find(text) != std::string::npos; };
        const bool expected = std::any_of(expectedErrors_.begin(), expectedErrors_.end(), holds) ||
                              std::any_of(allowedErrors_.begin(), allowedErrors_.end(), holds);
        if (!expected)
            ADD_FAILURE() << "Unexpected error line: " << error;
    }
    for (const std::string& text : expectedErrors_) {
        const bool came = std::any_of(errors_.begin(), errors_.end(),
                                      [&](const std::string& error) { return error.find(text) != std::string::npos; });
        if (!came)
            ADD_FAILURE() << "No error line holds: " << text;
    }
    // A failed test shows what the game said, as the console would have.
    if (HasFailure())
        for (const std::string& line : lines_)
            fmt::print("log: {}\n", line);
    std::error_code ignored;
    fs::remove_all(saveFolder_, ignored);
}

void GameTest::StartEngine() {
    EngineSettings settings;
    settings.contentFolder = ContentFolder();
    settings.saveFolder = saveFolder_;
    settings.startDate = TestDate;
    settings.log = [this](LogLevel level, std::string_view line) {
        lines_.emplace_back(line);
        if (level == LogLevel::Error)
            errors_.emplace_back(line);
    };
    engine_ = std::make_unique<Engine>(std::move(settings));
    for (const auto& [name, text] : files_)
        Content::AddFile(name, text);
}

void GameTest::AddFile(const std::string& name, const std::string& text) {
    files_.emplace_back(name, text);
    Content::AddFile(name, text);
}

Ref<SceneObject> GameTest::Spawn(std::string_view json, Ref<SceneObject> parent) {
    return ObjectBuilder::Spawn(Json::Parse(json), LoadContext("test"), parent);
}

void GameTest::LoadScene(const std::string& objects) {
    // Each load gets a file of its own, since content reads a file only once.
    static int loads = 0;
    const std::string name = fmt::format("test-{}", ++loads);
    AddFile(fmt::format("scenes/{}.json", name), fmt::format(R"({{"objects": {}}})", objects));
    Scenes::Load(name);
    Step();
}

void GameTest::Step(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i)
        engine_->Tick(frameSeconds);
}

void GameTest::Advance(double seconds) {
    // A little slack, so that a whole number of frames is not rounded up by one.
    Step(static_cast<int>(std::ceil(seconds / FrameSeconds - 1e-6)));
}

void GameTest::Restart() {
    engine_.reset();
    StartEngine();
}

void GameTest::ExpectError(std::string text) {
    expectedErrors_.push_back(std::move(text));
}

void GameTest::AllowError(std::string text) {
    allowedErrors_.push_back(std::move(text));
}

int GameTest::Logged(std::string_view text) const {
    return static_cast<int>(std::count_if(
        lines_.begin(), lines_.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

} // namespace Velmora
