#include "Support/GameTest.h"
#include "Support/Mutations.h"

#include "Engine/Content/Content.h"
#include "Engine/Core/Scenes.h"

namespace Velmora {
namespace {

// Real content files, damaged one at a time: the check reports each mistake, and a damaged scene still loads and
// runs for a moment, or fails to with an error line. Nothing crashes or throws past the engine.
constexpr std::string_view Folders[] = {"items", "templates", "scenes", "enemies", "dialogue", "quests", "arena"};
constexpr int FramesInScene = 30;
constexpr std::string_view SceneFolder = "scenes/";
constexpr std::string_view FileEnding = ".json";

using ContentMutationTest = GameTest;

std::vector<std::string> RealFiles() {
    std::vector<std::string> files;
    for (const std::string_view folder : Folders)
        for (std::string& name : Content::ListFiles(folder))
            if (name.ends_with(".json"))
                files.push_back(std::move(name));
    return files;
}

TEST_F(ContentMutationTest, DamagedRealFilesAreReportedWithoutCrashing) {
    AllowError("");
    const std::vector<std::string> files = RealFiles();
    ASSERT_GT(files.size(), 50u);
    RandomSource random(41);
    const int count = MutationCount(8);
    for (int i = 0; i < count; ++i) {
        const std::string& name = files[static_cast<std::size_t>(random.Range(0, static_cast<int>(files.size())))];
        // A fresh engine for each, since content reads a file only once; the damage is not kept for the next, which
        // may pick the same file.
        Restart();
        const std::optional<std::string> text = Content::ReadFile(name);
        ASSERT_TRUE(text) << name;
        const Mutated mutated = MutateFile(*text, random);
        SCOPED_TRACE(testing::Message() << "mutation " << i << ": " << NameOf(mutated.mutation) << " in " << name);
        AnnounceMutation(i, mutated.mutation, name);
        Content::AddFile(name, mutated.text);
        try {
            Content::CheckAll();
            if (name.starts_with(SceneFolder)) {
                Scenes::Load(name.substr(SceneFolder.size(), name.size() - SceneFolder.size() - FileEnding.size()));
                Step(FramesInScene);
            }
        } catch (const Error&) {
            // A clear failure, with its reason.
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "damaged content broke off loading: " << failure.what();
            return;
        }
    }
}

} // namespace
} // namespace Velmora
