/*
 * Exercises saving end to end on real files: writers merge records into a file on commit, and
 * readers take them back. A commit goes through a pending file beside the real one, so a failure
 * must leave the old file as it was. Within a compound save, commits are held back, yet readers
 * and writers already see them; the outermost end writes them together. The tests therefore check
 * the disk directly as well as through the storage classes.
 */
#include "Engine/Storage/SaveStorage.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"

#include "Support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmora {

// A record with plain values, an optional and a list, so that one round trip covers each of these
// kinds.
struct SlotSummary {
    int slotIndex = 0;
    bool hasSave = false;
    float playedTime = 0;
    std::optional<std::string> currentScene;
    std::vector<int> upgrades;
};

// Lets writers and readers take the struct as a whole. Each string is the field's key in the saved
// JSON, so changing one changes the file format.
VELMORA_TYPE(SlotSummary) {
    type.Field("slotIndex", &SlotSummary::slotIndex);
    type.Field("hasSave", &SlotSummary::hasSave);
    type.Field("playedTime", &SlotSummary::playedTime);
    type.Field("currentScene", &SlotSummary::currentScene);
    type.Field("upgrades", &SlotSummary::upgrades);
}

namespace {

namespace fs = std::filesystem;

class SaveStorageTest : public GameTest {
protected:
    fs::path File(const std::string& root) const { return SaveStorage::PathOf(root); }
    // Where a commit writes first: save_data_02.json has save_data_02.json.new beside it. Tests
    // block or litter this path to make commits fail.
    fs::path Pending(const std::string& root) const { return File(root).string() + ".new"; }

    // Reads the bytes on disk without going through SaveStorage, which would also show commits
    // still held by a compound save. A missing file gives an empty string.
    std::string Text(const std::string& root) const {
        std::ifstream stream(File(root), std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }
    void Put(const std::string& root, const std::string& text) const {
        // An output stream does not create folders, and the first save of a test may find none.
        fs::create_directories(File(root).parent_path());
        std::ofstream(File(root), std::ios::binary) << text;
    }
    std::vector<std::string> Keys(const std::string& root) const {
        std::vector<std::string> keys;
        // Kept in a variable so that the parsed records live through the whole loop.
        const Json records = Json::Parse(Text(root));
        for (const auto& [key, value] : records.AsObject())
            keys.push_back(key);
        return keys;
    }
    void CommitOne(const std::string& root, const std::string& key, Json value) const {
        SaveWriter writer(root);
        writer.WriteJson(key, std::move(value));
        writer.Commit();
    }
};

TEST_F(SaveStorageTest, RecordsRoundTripThroughTheFile) {
    const SlotSummary summary{3, true, 3725.5f, std::nullopt, {1, 2}};
    SaveWriter writer("save_data_03");
    writer.Write("Velmora.SlotSummary", summary);
    writer.Commit();

    EXPECT_TRUE(SaveStorage::Exists("save_data_03"));
    EXPECT_EQ(File("save_data_03").filename(), "save_data_03.json");
    const SaveReader reader("save_data_03");
    const auto read = reader.Read<SlotSummary>("Velmora.SlotSummary");
    EXPECT_EQ(read.slotIndex, 3);
    EXPECT_TRUE(read.hasSave);
    EXPECT_EQ(read.playedTime, 3725.5f);
    EXPECT_FALSE(read.currentScene.has_value());
    EXPECT_EQ(read.upgrades, (std::vector<int>{1, 2}));
    // An empty optional is written as null; its key is not left out.
    EXPECT_TRUE(reader.Records().At("Velmora.SlotSummary").At("currentScene").IsNull());
}

TEST_F(SaveStorageTest, AWriterMergesIntoTheFileAndMovesRewrittenKeysLast) {
    Put("save_slots", R"({"kept": {"whole": 2, "float": 2.0, "none": null, "list": []},
                          "rewritten": 1, "unknown": "from a later version"})");

    CommitOne("save_slots", "rewritten", 5);

    // "rewritten" stood in the middle and moves to the end, while keys the writer did not touch
    // keep their order, even ones this code does not know.
    EXPECT_EQ(Keys("save_slots"), (std::vector<std::string>{"kept", "unknown", "rewritten"}));
    const Json records = Json::Parse(Text("save_slots"));
    const Json& kept = records.At("kept");
    // 2 and 2.0 must stay an integer and a float when the untouched records are written back.
    EXPECT_TRUE(kept.At("whole").IsInteger());
    EXPECT_FALSE(kept.At("float").IsInteger());
    EXPECT_TRUE(kept.At("float").IsNumber());
    EXPECT_TRUE(kept.At("none").IsNull());
    EXPECT_TRUE(kept.At("list").IsArray());
    EXPECT_EQ(records.At("rewritten"), Json(5));
}

TEST_F(SaveStorageTest, NothingReachesTheDiskBeforeCommit) {
    Put("save_data_00", R"({"a": 1})");
    {
        // Goes out of scope without a commit, so its writes must be dropped and not saved by the
        // destructor.
        SaveWriter writer("save_data_00");
        writer.WriteJson("a", 2);
        writer.WriteJson("b", 3);
    }
    EXPECT_EQ(Json::Parse(Text("save_data_00")), Json::Parse(R"({"a": 1})"));

    SaveWriter fresh("save_data_01");
    fresh.WriteJson("a", 1);
    EXPECT_FALSE(SaveStorage::Exists("save_data_01"));
}

TEST_F(SaveStorageTest, AFailedCommitIsReportedAndLeavesTheOldFile) {
    const std::string old = R"({"progress": 1})";
    struct Fault {
        const char* name;
        std::function<void(const fs::path& pending)> cause;
    };
    // Two moments of failure: a directory in the pending file's place stops it from being opened,
    // while a link to /dev/full opens but refuses the data written to it.
    const std::vector<Fault> faults = {
        {"the new file cannot be made", [](const fs::path& pending) { fs::create_directory(pending); }},
        {"the disk is full", [](const fs::path& pending) { fs::create_symlink("/dev/full", pending); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        Put("save_data_02", old);
        fault.cause(Pending("save_data_02"));

        SaveWriter writer("save_data_02");
        writer.WriteJson("progress", 2);
        EXPECT_THROW(writer.Commit(), StorageError);

        EXPECT_EQ(Text("save_data_02"), old);
        EXPECT_EQ(SaveReader("save_data_02").Read<int>("progress"), 1);
        // Clears the way for the next fault. A link is removed itself, not the device it points
        // to.
        fs::remove_all(Pending("save_data_02"));
    }
}

TEST_F(SaveStorageTest, AWriteCutShortLeavesTheOldFileReadable) {
    Put("save_data_04", R"({"progress": 1})");
    // What a crash in the middle of a commit leaves behind.
    std::ofstream(Pending("save_data_04"), std::ios::binary) << R"({"progress": 2, "trun)";

    // The pending file is ignored by readers, and the next commit replaces it and leaves none
    // behind.
    EXPECT_EQ(SaveReader("save_data_04").Read<int>("progress"), 1);
    CommitOne("save_data_04", "progress", 3);
    EXPECT_EQ(SaveReader("save_data_04").Read<int>("progress"), 3);
    EXPECT_FALSE(fs::exists(Pending("save_data_04")));
}

TEST_F(SaveStorageTest, ReadersReportWhatIsMissingOrDamaged) {
    // A reader may be made for a file that does not exist and is simply empty; only an explicit
    // Reload reports the absence.
    SaveReader missing("save_data_05");
    EXPECT_FALSE(missing.Contains("anything"));
    EXPECT_THROW(missing.Reload(), StorageError);
    EXPECT_THROW(missing.ReadJson("anything"), MissingKeyError);

    CommitOne("save_data_05", "count", 7);
    int count = 0;
    // The reader keeps what it saw when it was made, so the new file stays unseen until Reload.
    EXPECT_FALSE(missing.TryRead("count", count));
    missing.Reload();
    EXPECT_TRUE(missing.TryRead("count", count));
    EXPECT_EQ(count, 7);
    EXPECT_THROW(missing.Read<std::string>("count"), InvalidCastError);

    // A writer refuses a damaged file too, since its commit would destroy what is left of it.
    for (const std::string& damage : {std::string(R"({"count": )"), std::string("[1, 2]"), std::string(100000, '[')}) {
        // Shortened because one of the damaged texts is 100000 brackets long. That one checks that
        // deep nesting ends in an error and not in an exhausted stack; "[1, 2]" is valid JSON but
        // not an object of records.
        SCOPED_TRACE(damage.substr(0, 12));
        Put("save_data_06", damage);
        EXPECT_THROW(SaveReader("save_data_06"), StorageError);
        EXPECT_THROW(SaveWriter("save_data_06"), StorageError);
    }

    // A file cut short anywhere reads whole or fails with a StorageError, never anything else.
    SaveWriter writer("save_data_08");
    // Numbers, text, null, lists and nested objects are all present, so the cuts fall inside each
    // kind of value.
    writer.Write("Velmora.SlotSummary", SlotSummary{1, true, 0.1f, "village", {3}});
    writer.WriteJson("extra", Json::Parse(R"({"list": [1, 2.5, null, "text"], "deep": {"a": {"b": true}}})"));
    writer.Commit();
    const std::string whole = Text("save_data_08");
    // Starts at 0, so the empty file is tried as well. An exception of another type is not caught
    // here and fails the test.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Put("save_data_09", whole.substr(0, length));
        try {
            SaveReader reader("save_data_09");
        } catch (const StorageError&) {
        }
    }
}

TEST_F(SaveStorageTest, ACompoundSaveWritesItsFilesTogetherAtTheEnd) {
    CommitOne("save_slots", "slots", 1);
    SaveStorage::BeginCompoundSave();
    CommitOne("save_data_00", "scene", "village");
    {
        // The slot table is saved by a second writer while the slot's writer is open.
        SaveWriter slot("save_data_00");
        // This writer was opened on the held commit, not on the disk, so "scene" must still be
        // there beside "blackboard" at the end.
        slot.WriteJson("blackboard", Json::EmptyObject());
        SaveStorage::BeginCompoundSave();
        CommitOne("save_slots", "slots", 2);
        // Ends only the inner save. Nothing may be written yet, since the outer one is still open.
        SaveStorage::EndCompoundSave();
        slot.Commit();
    }
    EXPECT_FALSE(fs::exists(File("save_data_00")));
    // Storage answers with the held value 2 while the file itself still says 1.
    EXPECT_EQ(SaveReader("save_slots").Read<int>("slots"), 2);
    EXPECT_TRUE(SaveStorage::Exists("save_data_00"));
    EXPECT_EQ(Json::Parse(Text("save_slots")).At("slots"), Json(1));

    SaveStorage::EndCompoundSave();
    EXPECT_FALSE(SaveStorage::InCompoundSave());
    EXPECT_EQ(Keys("save_data_00"), (std::vector<std::string>{"scene", "blackboard"}));
    EXPECT_EQ(Json::Parse(Text("save_slots")).At("slots"), Json(2));
    // Each end needs a begin of its own; one too many is an error.
    EXPECT_THROW(SaveStorage::EndCompoundSave(), InvalidOperationError);
}

TEST_F(SaveStorageTest, AFailedCompoundSaveReplacesNoneOfItsFiles) {
    CommitOne("save_slots", "slots", 1);
    CommitOne("save_data_00", "scene", "village");
    // Blocks only the slot's file. The slot table could be written by itself, but must keep its
    // old value because the other file fails.
    fs::create_directory(Pending("save_data_00"));

    SaveStorage::BeginCompoundSave();
    CommitOne("save_slots", "slots", 2);
    CommitOne("save_data_00", "scene", "harbour");
    EXPECT_THROW(SaveStorage::EndCompoundSave(), StorageError);

    // The failure closes the compound save too, so later commits are not held back, and the
    // pending file of the slot table is cleaned up.
    EXPECT_FALSE(SaveStorage::InCompoundSave());
    EXPECT_EQ(SaveReader("save_slots").Read<int>("slots"), 1);
    EXPECT_EQ(SaveReader("save_data_00").Read<std::string>("scene"), "village");
    EXPECT_FALSE(fs::exists(Pending("save_slots")));
}

TEST_F(SaveStorageTest, ACancelledOrForgottenCompoundSaveWritesNothing) {
    SaveStorage::BeginCompoundSave();
    SaveStorage::BeginCompoundSave();
    CommitOne("save_data_07", "scene", "village");
    // One cancel closes both nested levels and drops what they held.
    SaveStorage::CancelCompoundSave();

    EXPECT_FALSE(SaveStorage::InCompoundSave());
    EXPECT_FALSE(SaveStorage::Exists("save_data_07"));

    // A save that failed without closing its compound save must not hold every later commit back unseen.
    ExpectError("A compound save was left open; 1 save file(s) in it were not written");
    SaveStorage::BeginCompoundSave();
    CommitOne("save_data_07", "scene", "village");
    // A compound save may not stay open past a step: the step reports it, drops its files and
    // closes it.
    Step();
    EXPECT_FALSE(SaveStorage::InCompoundSave());
    // Written at once again, which the check of the file on disk confirms.
    CommitOne("save_data_07", "scene", "harbour");
    EXPECT_EQ(SaveReader("save_data_07").Read<std::string>("scene"), "harbour");
    EXPECT_TRUE(fs::exists(File("save_data_07")));
}

TEST_F(SaveStorageTest, SavesOutliveARestartAndRootsStayInTheirFolder) {
    CommitOne("save_slots", "slots", 4);
    Restart();
    EXPECT_EQ(SaveReader("save_slots").Read<int>("slots"), 4);

    // Even a plain subfolder is refused, and already when the writer is made. The braces matter:
    // with parentheses the statement would declare a variable named root instead of making a
    // writer from it.
    for (const char* root : {"", "..", "../outside", "a/b"})
        EXPECT_THROW(SaveWriter{root}, ArgumentError) << root;
}

} // namespace
} // namespace Velmora
