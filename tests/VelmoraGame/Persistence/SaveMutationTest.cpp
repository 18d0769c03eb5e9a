#include "Support/GameTest.h"
#include "Support/Mutations.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/Session/SessionManager.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Storage/SaveStorage.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmora {

using namespace Game;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view SlotRoot = "save_data_00";
constexpr std::string_view UserInfoRoot = "save_slots";
// Long enough for the respawn's fade and the scene it loads.
constexpr int FramesAfterLoad = 150;

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// Damaged saves, on a new launch that loads them as the title does. Each loads or fails with an error; none may
/// crash, hang, leave the content folder or cost the player the file.
class SaveMutationTest : public GameTest {
protected:
    fs::path Folder() const { return Engine::Settings().saveFolder; }
    static fs::path PathOf(std::string_view root) { return SaveStorage::PathOf(root); }

    /// A save from a real session, with items, a checkpoint and a board value, as the files hold them.
    void MakeRealSave() {
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(VelmoraGameMode::Regular);
        persistence->SetActiveSaveSlotIndex(0);
        persistence->CreateNewSaveSlot(0, VelmoraDifficultySetting::Regular);
        const Ref<VelmoraGameStateManager> session = VelmoraGameStateManager::Instance();
        Step();
        session->Inventories()
            .GetInventoryFor(*Content::Load<Common::InventoryItemBase>("items/keys/jade-key"))
            .Add(*Content::Load<Common::InventoryItemBase>("items/keys/jade-key"), 2);
        Common::BlackboardManager::Instance()->SetValue("gate-open", true, Common::BlackboardScope::Game);
        Common::MonoSceneManager::Instance()->SetSavedScene("village", "village-lantern");
        Step(60);
        session->PerformPersistenceSave();
    }

    /// Launches anew on these files and loads slot 0; false when the load failed with an error.
    bool LaunchAndLoad() {
        Restart();
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(VelmoraGameMode::Regular);
        persistence->SetActiveSaveSlotIndex(0);
        if (!persistence->GetSaveSlotInfo(0).hasSave)
            return false;
        Common::SessionManager::Instance()->StartSession();
        try {
            VelmoraGameStateManager::Instance()->PerformLoad();
        } catch (const Error&) {
            return false;
        }
        Common::MonoSceneManager::Instance()->Respawn();
        Step(FramesAfterLoad);
        return true;
    }

    /// Puts the two files back as they were, with `mutated` in place of one of them, and nothing else beside them.
    void PutFiles(const std::string& slot, const std::string& userInfo) {
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder()))
            fs::remove_all(entry.path());
        WriteText(PathOf(SlotRoot), slot);
        WriteText(PathOf(UserInfoRoot), userInfo);
    }

    /// The user information is either as it was, or kept aside whole under another name when it cannot be read.
    bool UserInfoKept(const std::string& written) const {
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder()))
            if (entry.path().filename().string().starts_with(UserInfoRoot) && ReadText(entry.path()) == written)
                return true;
        return false;
    }
};

TEST_F(SaveMutationTest, DamagedSavesLoadOrFailWithAnErrorAndStayOnDisk) {
    AllowError("");
    MakeRealSave();
    const std::string slot = ReadText(PathOf(SlotRoot));
    const std::string userInfo = ReadText(PathOf(UserInfoRoot));

    RandomSource random(14);
    const int count = MutationCount(12);
    int loaded = 0;
    for (int i = 0; i < count; ++i) {
        const bool damageSlot = random.Range(0, 3) != 0;
        const Mutated mutated = MutateFile(damageSlot ? slot : userInfo, random);
        SCOPED_TRACE(testing::Message() << "mutation " << i << ": " << NameOf(mutated.mutation) << " in the "
                                        << (damageSlot ? "slot file" : "user information") << "\n"
                                        << mutated.text.substr(0, 2000));
        AnnounceMutation(i, mutated.mutation, damageSlot ? "the slot file" : "the user information");
        const std::string slotWritten = damageSlot ? mutated.text : slot;
        const std::string userInfoWritten = damageSlot ? userInfo : mutated.text;
        PutFiles(slotWritten, userInfoWritten);
        bool played = false;
        try {
            played = LaunchAndLoad();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "the load broke off with no error of the game's own: " << failure.what();
        }
        if (played) {
            // The game went on, and may have saved since: what it saved must load.
            ++loaded;
            EXPECT_NO_THROW(SaveReader{std::string(SlotRoot)});
            EXPECT_NO_THROW(SaveReader{std::string(UserInfoRoot)});
        } else {
            EXPECT_EQ(ReadText(PathOf(SlotRoot)), slotWritten) << "a failed load cost the slot file";
            EXPECT_TRUE(UserInfoKept(userInfoWritten)) << "a failed load cost the user information";
        }
        if (HasFailure())
            return;
    }
    // The sound save itself loads, so a sample that never does tests nothing.
    PutFiles(slot, userInfo);
    EXPECT_TRUE(LaunchAndLoad());
    EXPECT_EQ(Scenes::CurrentName(), "village");
    RecordProperty("loaded", loaded);
}

TEST_F(SaveMutationTest, ASavedSceneOutsideTheContentFolderIsNeverLoaded) {
    MakeRealSave();
    // A scene that would load, waiting outside the content folder, named as a path from it and as a whole path.
    AllowError("");
    const fs::path outsideFolder = Folder().string() + ".outside";
    fs::create_directories(outsideFolder);
    const fs::path outside = outsideFolder / "outside";
    WriteText(outside.string() + ".json", R"({"objects": [{"name": "Outside"}]})");
    const fs::path scenes = fs::canonical(fs::path(Engine::Settings().contentFolder) / "scenes");
    const std::string slot = ReadText(PathOf(SlotRoot));
    const std::string userInfo = ReadText(PathOf(UserInfoRoot));

    const std::vector<std::string> names = {fs::relative(outside, scenes).string(),
                                            "../" + fs::relative(outside, scenes).string(), outside.string()};
    for (const std::string& scene : names) {
        SCOPED_TRACE(scene);
        Json records = Json::Parse(slot);
        records.Find("Harrowdeck.VelmoraGame.Persistence.VelmoraSaveSceneData")->Set("savedScene", Json(scene));
        PutFiles(records.Dump(true), userInfo);
        LaunchAndLoad();
        EXPECT_NE(Scenes::CurrentName(), scene);
        EXPECT_FALSE(Scenes::Find("Outside"));
    }
    fs::remove_all(outsideFolder);
}

} // namespace
} // namespace Velmora
