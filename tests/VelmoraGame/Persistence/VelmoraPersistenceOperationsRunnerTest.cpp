/*
 * Runs a game session through saving, relaunching and loading, and checks both the JSON on disk
 * and the state that comes back. StartSession picks the mode and slot and hands out the session;
 * the tests then change state through the session and the shared managers and call
 * PerformPersistenceSave. What was saved is read back either straight from the slot file and the
 * slot summary, or after Restart, which needs the mode and slot chosen again before PerformLoad.
 * The two failure tests keep copies of the sound files and compare them with what is on disk after
 * a load or a save has thrown.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/Text.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerItems/SpecialsWardrobe.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraGlobalVarRefs.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmora {

using namespace Game;
using Common::BlackboardValue;

namespace {

// Keys are compared as whole strings, so the part after the plus sign belongs to the name and has
// to match to the letter.
constexpr std::string_view BlackboardKey = "Harrowdeck.Blackboards.BlackboardManager+SaveData";

// Opened in binary so that two results can be compared byte for byte. A file that cannot be opened
// gives an empty text, not an exception.
std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct VelmoraPersistenceOperationsRunnerTest : GameTest {
    /// A session on a new slot, as the title starts one.
    Ref<VelmoraGameStateManager> StartSession(VelmoraGameMode mode, std::int32_t slot = 0,
                                              VelmoraDifficultySetting difficulty = VelmoraDifficultySetting::Regular) {
        // The mode is set before the slot, and both before the session is fetched. The tests that
        // load after a Restart repeat these steps in the same order.
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(mode);
        persistence->SetActiveSaveSlotIndex(slot);
        // A slot that already holds a save is left as it is, and `difficulty` then has no effect.
        if (!persistence->GetSaveSlotInfo(slot).hasSave)
            persistence->CreateNewSaveSlot(slot, difficulty);
        const Ref<VelmoraGameStateManager> session = VelmoraGameStateManager::Instance();
        Step();
        return session;
    }
    // The default root is slot 0 in regular mode. A roguelike slot has another root, such as
    // save_data_rogue_03 for slot 3.
    static std::string SlotFile(std::string_view root = "save_data_00") { return ReadText(SaveStorage::PathOf(root)); }
    // Gives the top-level keys in the order the parsed object yields them. The check of the block
    // order rests on that order being the one in the file.
    static std::vector<std::string> SlotKeys(std::string_view root = "save_data_00") {
        std::vector<std::string> keys;
        const Json file = Json::Parse(SlotFile(root));
        for (const auto& [key, value] : file.AsObject())
            keys.push_back(key);
        return keys;
    }
    // The reference owns nothing, so the tests call this each time they need the board and do not
    // keep the result across a Restart.
    static Common::BlackboardManager& Store() { return *Common::BlackboardManager::Instance(); }
};

TEST_F(VelmoraPersistenceOperationsRunnerTest, AStorySaveWritesItsBlocksInOrderAndRefreshesTheSummary) {
    const Ref<VelmoraGameStateManager> session =
        StartSession(VelmoraGameMode::Regular, 0, VelmoraDifficultySetting::Easy);
    // The three lines from here change the board, the map and the checkpoint, so that the blocks
    // checked below hold values set by this test and not defaults.
    Store().SetValue("gate-open", true, Common::BlackboardScope::Game);
    session->MapProgress().OnSceneVisited("village", true);
    Common::MonoSceneManager::Instance()->SetSavedScene("village", "well-checkpoint");
    std::vector<BlackboardValue> saveFlag;
    VelmoraGlobalVarRefs::Instance()->GetVar<Common::FlagVariable>(VelmoraGlobalVarRefs::SaveInProgress).Value();
    // The flag is raised and lowered again within one call, so reading it afterwards would show
    // only 0. The listener records each value as it passes.
    Store().AddListenerById("save-in-progress",
                            {&owner, [&](const BlackboardValue& value) { saveFlag.push_back(value); }});

    // Both balances are changed before the save because the summary is checked for them
    // afterwards: 42 coins and 3 skill points.
    session->Economy().VarodiWallet().Gain(42);
    session->Economy().SkillPointWallet().Gain(3);

    session->PerformPersistenceSave();

    // Comparing vectors checks order and completeness together. A block that is added, dropped or
    // moved fails here, so a new saved block must be entered at its place in this list.
    EXPECT_EQ(SlotKeys(),
              (std::vector<std::string>{"Harrowdeck.VelmoraGame.Persistence.VelmoraSaveSceneData",
                                        "Harrowdeck.Common.Dialogue.DialogueSaveData", std::string(BlackboardKey),
                                        "Harrowdeck.Common.ItemSystem.InventorySet+SaveData",
                                        "Harrowdeck.VelmoraGame.Shops.VelmoraEconomy+SaveData",
                                        "Harrowdeck.VelmoraGame.Status.PlayerUpgrades+SaveData",
                                        "Harrowdeck.VelmoraGame.PlayerItems.TeaWardrobe+SaveData",
                                        "Harrowdeck.VelmoraGame.PlayerItems.SpecialsWardrobe+SaveData",
                                        std::string(Game::SaveRecordKey<Game::TrinketWardrobe::SaveData>),
                                        "Harrowdeck.Common.Quests.QuestRunner+SaveData",
                                        "Harrowdeck.VelmoraGame.VelmoraMapProgress+SaveData",
                                        "Harrowdeck.VelmoraGame.Arena.ArenaProgress+SaveData"}));
    const Json file = Json::Parse(SlotFile());
    // The whole record is compared, so an extra field in it would fail as well. The map record
    // below is checked for its visited scenes alone.
    EXPECT_EQ(file.At("Harrowdeck.VelmoraGame.Persistence.VelmoraSaveSceneData"),
              Json::Parse(R"({"savedCheckpoint": "well-checkpoint", "savedScene": "village"})"));
    EXPECT_EQ(file.At("Harrowdeck.VelmoraGame.VelmoraMapProgress+SaveData").At("visitedScenes"),
              Json::Parse(R"(["village"])"));
    // Two entries and no more: one rise to 1 as the save begins and one fall to 0 when it is done.
    EXPECT_EQ(saveFlag, (std::vector<BlackboardValue>{BlackboardValue(1), BlackboardValue(0)}));
    EXPECT_EQ(Logged("Save Performed"), 1);

    // Asked of the running manager with no Restart in between, so the save itself must have
    // refreshed the summary.
    const VelmoraSaveSlotInfo summary = PersistenceManager::Instance()->GetSaveSlotInfo(0);
    EXPECT_TRUE(summary.hasSave);
    EXPECT_GT(summary.timestamp, 0);
    EXPECT_EQ(summary.gameMode, VelmoraGameMode::Regular);
    EXPECT_EQ(summary.difficultySetting, VelmoraDifficultySetting::Easy);
    // A regular slot shows 0 here, while the new roguelike slot in the next test shows -2.
    EXPECT_EQ(summary.roguelikeData.maxDefeatedChallenge, 0);
    EXPECT_EQ(summary.varodi, 42) << "the slot shows the coin and skill-point balances";
    EXPECT_EQ(summary.skillPoints, 3);
}

// No scene or checkpoint is set in this test, so the saved place comes from the roguelike mode
// alone.
TEST_F(VelmoraPersistenceOperationsRunnerTest, ARoguelikeSaveRespawnsInTheRoguelikeStartingScene) {
    const Ref<VelmoraGameStateManager> session = StartSession(VelmoraGameMode::Roguelike, 3);
    ASSERT_TRUE(session->IsRoguelike());
    session->PerformPersistenceSave();
    const Json file = Json::Parse(SlotFile("save_data_rogue_03"));
    // The missing checkpoint is written as null, and the key stays in the record.
    EXPECT_EQ(file.At("Harrowdeck.VelmoraGame.Persistence.VelmoraSaveSceneData"),
              Json::Parse(R"({"savedCheckpoint": null, "savedScene": "roguelike-hub"})"));
    EXPECT_EQ(PersistenceManager::Instance()->GetSaveSlotInfo(3).roguelikeData.maxDefeatedChallenge, -2);
}

TEST_F(VelmoraPersistenceOperationsRunnerTest, PlayTimeCountsUnpausedGameTimeOnlyAndTheEndingMarkStays) {
    const Ref<VelmoraGameStateManager> session = StartSession(VelmoraGameMode::Regular);
    const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
    session->PerformPersistenceSave();
    // The mark is set between two saves. The second save writes the summary again and must carry
    // the mark over.
    persistence->MarkSaveEnding();
    // Time spent before the first save may already be in the total, so the test measures the
    // difference between the two saves.
    const float first = persistence->GetSaveSlotInfo(0).playedTime;

    // 600 frames make the expected 10 seconds. The 300 frames at time scale 0 would add 5 more if
    // paused time counted.
    Step(600);
    Time::SetScale(0);
    Step(300);
    Time::SetScale(1);
    Step();
    session->PerformPersistenceSave();
    const VelmoraSaveSlotInfo second = persistence->GetSaveSlotInfo(0);
    // The tolerance of two frames covers the single Step after the scale is set back to 1.
    EXPECT_NEAR(second.playedTime - first, 10.0f, 2 * FrameSeconds);
    EXPECT_EQ(second.endingStatus, VelmoraSaveSlotInfo::EndingStatus::Complete);
    EXPECT_TRUE(session->PersistenceRunner().HasSeenEnding());
}

TEST_F(VelmoraPersistenceOperationsRunnerTest, ALoadBringsTheSessionBackAndStartsTheClockFromTheSlot) {
    {
        const Ref<VelmoraGameStateManager> session = StartSession(VelmoraGameMode::Regular, 1);
        Store().SetValue("gate-open", true, Common::BlackboardScope::Game);
        session->MapProgress().SetQuestPin("q1", "forest", false, true);
        Common::MonoSceneManager::Instance()->SetSavedScene("forest", "bridge-checkpoint");
        // 120 frames are 2 seconds of play, which puts the saved time well away from zero. The
        // clock check at the end needs that distance.
        Step(120);
        session->PerformPersistenceSave();
    }
    // Kept from before the Restart, to be compared with the time that the loaded session writes.
    const float saved = PersistenceManager::Instance()->GetSaveSlotInfo(1).playedTime;
    Restart();

    const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
    persistence->SetGameMode(VelmoraGameMode::Regular);
    persistence->SetActiveSaveSlotIndex(1);
    // StartSession is not used here because it would run a frame first. The load comes straight
    // after the session is fetched.
    const Ref<VelmoraGameStateManager> session = VelmoraGameStateManager::Instance();
    session->PerformLoad();
    Step();
    EXPECT_TRUE(Store().GetValue<bool>("gate-open"));
    EXPECT_EQ(session->MapProgress().ActiveQuestPinIds().size(), 1u);
    EXPECT_EQ(Common::MonoSceneManager::Instance()->CheckpointId(), "bridge-checkpoint");
    EXPECT_EQ(Common::MonoSceneManager::Instance()->CheckpointSceneId(), "forest");
    EXPECT_EQ(Logged("Did not Find Arena Save Data in Save. Ignoring"), 0) << "every save now holds the arena";
    EXPECT_EQ(Logged("Load Performed"), 1);

    // Only one frame has run since the load, so the new total must equal the old one within two
    // frames. A clock that began again at zero would miss it by about 2 seconds.
    session->PerformPersistenceSave();
    EXPECT_NEAR(persistence->GetSaveSlotInfo(1).playedTime, saved, 2 * FrameSeconds);
}

TEST_F(VelmoraPersistenceOperationsRunnerTest, DialogueVariablesComeBackWithTheSaveAndReplaceThoseSetSince) {
    {
        // The slot is saved once before the variable is set, so the second save has to replace the
        // file's earlier dialogue block for `$took_tea` to come back.
        StartSession(VelmoraGameMode::Regular, 1)->PerformPersistenceSave();
        const Ref<Common::DialogueManager> dialogue = Common::DialogueManager::Instance();
        dialogue->SetBoolVariable("$took_tea", true);
        VelmoraGameStateManager::Instance()->PerformPersistenceSave();
        // Set after the last save, so the file does not hold it.
        dialogue->SetBoolVariable("$after_save", true);
    }
    Restart();
    const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
    persistence->SetGameMode(VelmoraGameMode::Regular);
    persistence->SetActiveSaveSlotIndex(1);
    const Ref<Common::DialogueManager> dialogue = Common::DialogueManager::Instance();
    // Set again in the new launch, so the load has something to remove. A load that merged its
    // variables into the present ones would leave it standing.
    dialogue->SetBoolVariable("$after_save", true);
    VelmoraGameStateManager::Instance()->PerformLoad();
    const Common::DialogueSaveData loaded = dialogue->GetSaveData();
    EXPECT_TRUE(loaded.bools.Contains("$took_tea"));
    EXPECT_FALSE(loaded.bools.Contains("$after_save"));
    // This test never sets the variable, yet it must be there after the load has replaced the
    // others.
    EXPECT_TRUE(loaded.strings.Contains("$color_highlight"));
}

TEST_F(VelmoraPersistenceOperationsRunnerTest, WhatThePlayerCarriesComesBackWithTheSave) {
    // A save names items by id, not by path. The two refs files tie each id to the content to
    // load, so `special-dash` and `tea-mint` must be listed there to be found again.
    AddFile("items/test-dash.json", R"({"type": "SpecialAttackItem", "_id": "special-dash"})");
    AddFile("items/teas/test-mint.json", R"({"type": "EmptyConsumable", "_id": "tea-mint"})");
    AddFile("items/item-refs.json",
            R"({"type": "InventoryItemRefs", "allItems": {"special-dash": "items/test-dash"}})");
    AddFile("items/tea-refs.json", R"({"type": "TeaItemRefs",
        "allItems": {"tea-empty": "items/teas/empty", "tea-mint": "items/teas/test-mint"}})");
    const auto* dash = Content::Load<SpecialAttackItem>("items/test-dash");
    const auto* mint = Content::Load<TeaItem>("items/teas/test-mint");
    {
        const Ref<VelmoraGameStateManager> session = StartSession(VelmoraGameMode::Regular);
        // The game's specials setup equips a special as it is picked up.
        session->Inventories().GetInventory(SpecialAttackItem::InventoryId).Add(*dash, 1);
        ASSERT_TRUE(session->Specials().IsEquipped(*dash));
        session->Teas().ChangeSlotType(1, *mint);
        // The slot holds 3, so an amount of 2 can be told from both an empty slot and a full one.
        session->Teas().FillSlotWithoutSpending(1, 2);
        // Slot 1 is made active because 0 could also be a default, and would not show that the
        // index was saved.
        session->Teas().SetSlot(1);
        session->PerformPersistenceSave();
    }
    const Json file = Json::Parse(SlotFile());
    // Each entry is a pair: Item1 is the item's id and Item2 the count.
    EXPECT_EQ(file.At("Harrowdeck.Common.ItemSystem.InventorySet+SaveData").At("inventories").At("specials"),
              Json::Parse(R"({"items": [{"Item1": "special-dash", "Item2": 1}]})"));
    // The untouched slot 0 is written too, with the empty tea type and an amount of 0, so the
    // positions in the list match the slot indices.
    EXPECT_EQ(file.At("Harrowdeck.VelmoraGame.PlayerItems.TeaWardrobe+SaveData"), Json::Parse(R"({
        "activeSlotIndex": 1, "slots": [{"teaType": "tea-empty", "Capacity": 3, "Amount": 0},
                                        {"teaType": "tea-mint", "Capacity": 3, "Amount": 2}]})"));
    EXPECT_EQ(file.At("Harrowdeck.VelmoraGame.PlayerItems.SpecialsWardrobe+SaveData"),
              Json::Parse(R"({"selectedIndex": 0, "equippedSpecials": ["special-dash"]})"));
    Restart();

    const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
    persistence->SetGameMode(VelmoraGameMode::Regular);
    persistence->SetActiveSaveSlotIndex(0);
    const Ref<VelmoraGameStateManager> session = VelmoraGameStateManager::Instance();
    session->PerformLoad();
    // Loaded again after the Restart, because the checks below compare pointers and the earlier
    // ones belong to the previous launch.
    dash = Content::Load<SpecialAttackItem>("items/test-dash");
    mint = Content::Load<TeaItem>("items/teas/test-mint");
    EXPECT_EQ(session->Inventories().GetInventory(SpecialAttackItem::InventoryId).GetItemCount(*dash), 1);
    EXPECT_EQ(session->Specials().SelectedSpecial(), dash);
    EXPECT_EQ(session->Teas().ActiveSlotIndex(), 1);
    EXPECT_EQ(session->Teas().Slots()[1]->TeaType(), mint);
    EXPECT_EQ(session->Teas().Slots()[1]->Amount(), 2);
}

// A save that cannot be read must end in the error popup, and must cost no file: not the slot, not the summaries.
TEST_F(VelmoraPersistenceOperationsRunnerTest, AnUnreadableSaveFailsTheLoadAndStaysOnDisk) {
    {
        const Ref<VelmoraGameStateManager> session = StartSession(VelmoraGameMode::Regular);
        session->PerformPersistenceSave();
    }
    // Both files are read while they are sound. Half of this text makes the first case, and the
    // summaries are compared after each one.
    const std::string good = SlotFile();
    const std::string summaries = ReadText(SaveStorage::PathOf("save_slots"));
    // The cases break the file at different depths: text that is no complete JSON, a number where
    // a scene name belongs, valid JSON with nearly all blocks absent, and no file at all.
    const struct {
        const char* fault;
        std::string text;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"mistyped", R"({"Harrowdeck.VelmoraGame.Persistence.VelmoraSaveSceneData": {"savedScene": 5}})"},
        {"missing a block", R"({"Harrowdeck.VelmoraGame.Persistence.VelmoraSaveSceneData": {}})"},
        {"missing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        if (c.text.empty())
            std::filesystem::remove(SaveStorage::PathOf("save_data_00"));
        else
            std::ofstream(SaveStorage::PathOf("save_data_00"), std::ios::binary) << c.text;
        // Each case gets a fresh session, so what one failed load leaves behind does not reach the
        // next.
        Basics::MonoSingletonBase::ResetsSession();
        const Ref<VelmoraGameStateManager> session = VelmoraGameStateManager::Instance();
        // Both errors are announced before the load that logs them. The load reports the failure
        // in the log and also throws.
        ExpectError("Error while trying to load save");
        ExpectError("VelmoraGameStateManager");
        EXPECT_THROW(session->PerformLoad(), Error);
        // Inactive popups are searched too. The check for an empty list must stop the test, since
        // calling back() on an empty vector is undefined.
        const auto popups = Scenes::FindAll<Common::GenericConfirmationPopup>(Inactive::Include);
        ASSERT_FALSE(popups.empty());
        EXPECT_EQ(popups.back()->content->GetText(), "Error while trying to load save");
        // Confirming starts the way back to the title, and the frames after it give the scene time
        // to change.
        popups.back()->Confirm();
        Step(5);
        EXPECT_EQ(Scenes::CurrentName(), Scenes::Names().front()) << "the answer leads back to the title";
        EXPECT_EQ(Logged("Load Performed"), 0);
        // The case that removed the file has no text on disk to compare.
        if (!c.text.empty()) {
            EXPECT_EQ(SlotFile(), c.text);
        }
        // Checked after the popup is answered, so the return to the title must not rewrite the
        // summaries either.
        EXPECT_EQ(ReadText(SaveStorage::PathOf("save_slots")), summaries);
    }
}

TEST_F(VelmoraPersistenceOperationsRunnerTest, ASaveThatFailsPartWayKeepsTheOldFilesAndReleasesEverything) {
    const Ref<VelmoraGameStateManager> session = StartSession(VelmoraGameMode::Regular);
    session->PerformPersistenceSave();
    // Taken after a good save, so the failing one has something to lose on disk and in memory.
    const std::string good = SlotFile();
    const std::string summaries = ReadText(SaveStorage::PathOf("save_slots"));
    const VelmoraSaveSlotInfo summary = PersistenceManager::Instance()->GetSaveSlotInfo(0);

    // A scene object on the saved board cannot be written: the save fails after its first block.
    Store().SetValue("held", Ref<SceneObject>(SceneObject::Create("Held")), Common::BlackboardScope::Game);
    // One second of play passes, so a summary refreshed by the failed save would show a longer
    // time and differ from the copy above.
    Step(60);
    EXPECT_THROW(session->PerformPersistenceSave(), Error);

    // The slot file, the summaries on disk and the summary in memory must all still be those of
    // the first save.
    EXPECT_EQ(SlotFile(), good);
    EXPECT_EQ(ReadText(SaveStorage::PathOf("save_slots")), summaries);
    EXPECT_EQ(PersistenceManager::Instance()->GetSaveSlotInfo(0), summary);
    // The exception must not skip the cleanup: the compound save is closed, the manager no longer
    // counts as saving, and the board flag is back at 0.
    EXPECT_FALSE(SaveStorage::InCompoundSave());
    EXPECT_FALSE(PersistenceManager::Instance()->IsSaving());
    EXPECT_EQ(Store().GetValue<int>("save-in-progress"), 0);
}

} // namespace
} // namespace Velmora
