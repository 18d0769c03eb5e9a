#include "Support/GameTest.h"

#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/Session/SessionManager.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"

#include <fmt/ranges.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator, which replaces the C library's, counts its own live bytes.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Velmora {
namespace {

using Common::MonoSceneManager;

/// How many scene changes the test makes, unless VELMORA_SCENE_CHANGES says otherwise; every tenth returns to the
/// title.
constexpr int SampleChanges = 200;
constexpr int ChangesPerTitleReturn = 10;
/// The changes after which every scene has been loaded twice and its content is cached: the memory to compare with.
constexpr int WarmUpRounds = 2;
/// How long each scene plays once it has started.
constexpr double PlaySeconds = 0.25;
/// What the last changes may hold beyond the first ones: some slack for caches that fill in steps.
constexpr std::size_t HeapMargin = 1 << 20;
constexpr std::size_t ResidentMargin = 16 << 20;
/// A load that takes longer than this has hung.
constexpr int MostFramesPerLoad = 600;

int Changes() {
    const char* count = std::getenv("VELMORA_SCENE_CHANGES");
    return count ? std::max(1, std::atoi(count)) : SampleChanges;
}

/// The bytes that the program holds in allocations now.
std::size_t LiveHeap() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

std::size_t Resident() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// What the allocator holds for a request of this many bytes.
std::size_t Held(std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    return bytes;
#else
    // The C library's chunks: the request and a size word, rounded up to 16 bytes, at least 32.
    constexpr std::size_t SizeWord = 8, Alignment = 16, Smallest = 32;
    return std::max(Smallest, (bytes + SizeWord + Alignment - 1) / Alignment * Alignment);
#endif
}

/// The heap that the fixture's kept log lines take, which grows with every change as a leak would.
std::size_t LogHeap(const std::vector<std::string>& lines) {
    // Shorter strings live inside their object.
    constexpr std::size_t Inline = 15;
    std::size_t bytes = lines.capacity() ? Held(lines.capacity() * sizeof(std::string)) : 0;
    for (const std::string& line : lines)
        if (line.capacity() > Inline)
            bytes += Held(line.capacity() + 1);
    return bytes;
}

/// The game's memory: the live heap without the fixture's log, and the resident pages.
struct Memory {
    std::size_t heap;
    std::size_t resident = Resident();

    explicit Memory(const std::vector<std::string>& log) : heap(LiveHeap() - LogHeap(log)) {}
};

std::string Megabytes(std::size_t bytes) {
    return fmt::format("{:.1f} MB", static_cast<double>(bytes) / (1 << 20));
}

bool IsTitle(const std::string& name) {
    return name == "title";
}

/// The story's and the arena's scenes, which any story session may load.
std::vector<std::string> StoryScenes() {
    std::vector<std::string> names = Scenes::Names();
    const std::string first = names.front();
    std::erase_if(names, [&](const std::string& name) {
        return name == first || IsTitle(name) || name.starts_with("roguelike-");
    });
    return names;
}

/// Between two returns to the title the changes stay in one kind of session: a story game that goes on through the
/// story's and the arena's scenes where the last one stopped, then a roguelike run from the hub through its rooms.
class SceneChangeMemoryTest : public GameTest {
protected:
    /// Starts the change, as the title's menu, portals, the run and the pause menu do, waits until the new scene has
    /// started, and plays a moment in it.
    void Change(int index) {
        const int block = index / ChangesPerTitleReturn;
        const int step = index % ChangesPerTitleReturn;
        const bool roguelike = block % 2 == 1;
        bool started = false;
        const Object listener;
        const Ref<MonoSceneManager> scenes = MonoSceneManager::Instance();
        scenes->SceneStarted.Subscribe(listener, [&] { started = true; });
        if (step == ChangesPerTitleReturn - 1) {
            scenes->GoToTitle();
        } else if (step == 0) {
            Game::PersistenceManager::Instance()->SetGameMode(roguelike ? Game::VelmoraGameMode::Roguelike
                                                                        : Game::VelmoraGameMode::Regular);
            Common::SessionManager::Instance()->StartSession();
            scenes->SpawnAt(roguelike ? "roguelike-hub" : NextStoryScene());
        } else if (!roguelike) {
            scenes->SkipToScene(NextStoryScene());
        } else if (step == 1) {
            Game::RoguelikeRunner::Instance()->StartRun();
        } else {
            Game::RoguelikeRunner::Instance()->GoToNextLevel({});
        }
        const auto arrived = [&] {
            return step == ChangesPerTitleReturn - 1 ? IsTitle(Scenes::CurrentName()) && !Loading() : started;
        };
        for (int frame = 0; frame < MostFramesPerLoad && !arrived(); ++frame)
            Step();
        ASSERT_TRUE(arrived()) << "change " << index << " did not arrive; the scene is " << Scenes::CurrentName();
        visited.insert(Scenes::CurrentName());
        Advance(PlaySeconds);
    }

    std::string NextStoryScene() {
        const std::string& name = story[nextStory % story.size()];
        ++nextStory;
        return name;
    }

    static bool Loading() {
        const Ref<MonoSceneManager> scenes = MonoSceneManager::Instance();
        return !scenes || scenes->IsLoading();
    }

    const std::vector<std::string> story = StoryScenes();
    std::size_t nextStory = 0;
    std::set<std::string> visited;
};

TEST_F(SceneChangeMemoryTest, MemoryIsFlatOverManySceneChangesAndReturnsToTheTitle) {
    Scenes::Load("title");
    Advance(1);
    const int changes = Changes();
    // Enough changes to have loaded every story scene twice, and to have played two runs.
    const int warmUp =
        WarmUpRounds * 2 * ChangesPerTitleReturn * static_cast<int>(1 + story.size() / ChangesPerTitleReturn);
    ASSERT_GT(changes, warmUp + ChangesPerTitleReturn) << "too few changes to compare the last with the first";
    Memory first(LogLines());
    for (int index = 0; index < changes; ++index) {
        ASSERT_NO_FATAL_FAILURE(Change(index));
        if (index + 1 == warmUp)
            first = Memory(LogLines());
    }
    const Memory last(LogLines());
    EXPECT_TRUE(visited.contains("roguelike-hub"));
    EXPECT_GE(visited.size(), story.size() + 3) << "every story scene, the title, the hub and some room";
    fmt::print("scenes visited: {}\n", fmt::join(visited, ", "));
    fmt::print("{} scene changes: live heap {} after the first {}, {} after the last; resident {}, then {}\n", changes,
               Megabytes(first.heap), warmUp, Megabytes(last.heap), Megabytes(first.resident),
               Megabytes(last.resident));
    EXPECT_LE(last.heap, first.heap + HeapMargin);
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed blocks aside, resident, for a long while: only its live bytes tell.
    EXPECT_LE(last.resident, first.resident + ResidentMargin);
#endif
}

} // namespace
} // namespace Velmora
