/*
 * Drives the static Log calls through a live engine and checks what reaches the engine's log
 * callback: the text, the number of lines and whether memory was allocated on the way.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Engine.h"
#include "Support/Allocations.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmora {
namespace {

/// An engine whose log keeps the last line in a buffer of its own, so that hearing a line allocates nothing.
class LogTest : public testing::Test {
protected:
    LogTest() {
        EngineSettings settings;
        settings.saveFolder = (std::filesystem::temp_directory_path() / "velmora-log-test").string();
        settings.log = [this](LogLevel, std::string_view line) {
            ++lines;
            last.assign(line);
        };
        last.reserve(4096);
        engine = std::make_unique<Engine>(std::move(settings));
    }

    int lines = 0;
    std::string last;
    // Declared last, so it is destroyed first, and a line logged during its shutdown still finds
    // the count and the buffer alive.
    std::unique_ptr<Engine> engine;
};

TEST_F(LogTest, AnOrdinaryLineIsFormattedWithoutAllocating) {
    const std::string name = "Tovin the miller's youngest son";
    const std::string clip = "walk-with-a-basket-of-flour";
    // Taken after both strings are built, since they are too long for the usual in-place string
    // buffer and allocate on their own.
    const std::size_t before = Testing::AllocationCount();
    Log::Info("{} - Play Looped: {}", name, clip);
    Log::Warning("{} took {:.2f} s", name, 1.5f);
    EXPECT_EQ(Testing::AllocationCount(), before);
    // The count runs from the fixture's construction, so 2 also means that starting the engine
    // logged nothing.
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(last, "Tovin the miller's youngest son took 1.50 s");
}

TEST_F(LogTest, ALineLongerThanTheStackBufferIsWrittenWhole) {
    const std::string longName(3000, 'x');
    Log::Error("<{}>", longName);
    EXPECT_EQ(last, "<" + longName + ">");
}

TEST_F(LogTest, WhileTheLogIsOffOnlyErrorsAreHeard) {
    Log::SetEnabled(false);
    Log::Info("quiet");
    Log::Warning("quieter");
    Log::Error("loud {}", 1);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(last, "loud 1");
}

} // namespace
} // namespace Velmora
