/*
 * Tests how content is found, loaded and read, from whole assets down to single files. Most tests
 * put small files in place with AddFile and ask Content for assets by path, type or folder, then
 * look at identity, order, hooks and the errors that are logged or thrown. FileLayer is tested on
 * its own against a real temporary folder with links, and LoadBatch on an object made by hand.
 * ExpectError stands before the call that logs the error, and Logged counts what has been logged
 * so far.
 */
#include "ContentTestTypes.h"

#include "Engine/Content/ContentStore.h"
#include "Support/GameTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Velmora {
namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, AssetsLoadOnceAndMayNameEachOther) {
    AddFile("items/a.json", R"({"type": "ContentKey", "worth": 1, "other": "items/b"})");
    AddFile("items/b.json", R"({"type": "ContentKey", "worth": 2, "other": "items/a", "name": "Bee"})");

    // Loading a leads to b, which names a again while a is still unfinished; that reference must
    // get the same object instead of starting a second load.
    auto* a = Content::Load<ContentKey>("items/a");
    auto* b = Content::Load<ContentKey>("items/b");
    EXPECT_EQ(Content::Load<ContentKey>("items/a"), a);
    EXPECT_EQ(a->other, b);
    EXPECT_EQ(b->other, a);
    // OnLoaded comes once, after both have their fields.
    EXPECT_EQ(a->loadedCalls, 1);
    // Both saw the other's worth in their hook, so neither hook ran before the fields of both
    // files were read.
    EXPECT_EQ(a->otherWorthWhenLoaded, 2);
    EXPECT_EQ(b->otherWorthWhenLoaded, 1);
    // Without a "name" the last part of the path serves.
    EXPECT_EQ(a->Name(), "a");
    EXPECT_EQ(b->Name(), "Bee");
    EXPECT_EQ(b->ContentPath(), "items/b");
    EXPECT_EQ(Content::Load<Asset>("items/a"), a);
}

TEST_F(ContentTest, BundlesAndAssetsWrittenInPlace) {
    AddFile("keys/all.json", R"({"assets": {
        "gold": {"type": "ContentKey", "worth": 10, "other": {"type": "ContentKey", "worth": 5}},
        "iron": {"type": "ContentKey", "pals": ["keys/all/gold", null]}
    }})");
    auto* gold = Content::Load<ContentKey>("keys/all/gold");
    EXPECT_EQ(gold->worth, 10);
    EXPECT_EQ(gold->Name(), "gold");
    ASSERT_NE(gold->other, nullptr);
    EXPECT_EQ(gold->other->worth, 5);
    // null keeps its place in the list, and the path leads to the object loaded above, not to a
    // copy.
    EXPECT_EQ(Content::Load<ContentKey>("keys/all/iron")->pals, (std::vector<ContentKey*>{gold, nullptr}));
    EXPECT_TRUE(Content::Exists("keys/all/iron"));
    // The file is a holder for its assets and no asset itself.
    EXPECT_FALSE(Content::Exists("keys/all"));
    EXPECT_FALSE(Content::Exists("keys/all/tin"));
}

TEST_F(ContentTest, AReferenceMayNameAPartOfAnAsset) {
    AddFile("sheets/hero.json", R"({"type": "ContentSheet", "size": 2, "parts": {"idle": {"worth": 3}}})");
    AddFile("items/key.json", R"({"type": "ContentKey", "other": "sheets/hero#idle"})");
    EXPECT_EQ(Content::Load<ContentKey>("items/key")->other->worth, 3);
    EXPECT_EQ(Content::Load<ContentKey>("sheets/hero#idle")->worth, 3);
    EXPECT_THROW(Content::Load<ContentKey>("sheets/hero#run"), ContentError);
}

TEST_F(ContentTest, ResourceFoldersLoadInOrderOfPath) {
    AddFile("pool/b.json", R"({"type": "ContentKey", "worth": 2})");
    AddFile("pool/a.json", R"({"type": "ContentKey", "worth": 1})");
    AddFile("pool/c.json", R"({"assets": {"z": {"type": "ContentKey", "worth": 3}, "y": {"type": "ContentKey",
        "worth": 4}}})");
    AddFile("pool/c/x.json", R"({"type": "ContentKey", "worth": 5})");
    AddFile("pool/deeper/d.json", R"({"type": "ContentKey", "worth": 6})");
    AddFile("pool/note.txt", "not a key");
    AddFile("Arena Fights/one.json", R"({"type": "ContentKey"})");
    AddFile("poolside/e.json", R"({"type": "ContentKey", "worth": 7})");

    std::vector<int> worths;
    for (const ContentKey* key : Content::LoadAll<ContentKey>("pool"))
        worths.push_back(key->worth);
    // In order of full path: a 1, b 2, c/x 5, c/y 4, c/z 3, deeper/d 6. The bundle's keys are
    // sorted in with the files of the folder pool/c, though its text has z before y, and poolside
    // is no part of pool.
    EXPECT_EQ(worths, (std::vector{1, 2, 5, 4, 3, 6}));
    EXPECT_EQ(Content::LoadAll<ContentKey>("pool/").size(), worths.size());
    EXPECT_EQ(Content::LoadAll<TextAsset>("pool").size(), 1u);
    EXPECT_EQ(Content::LoadAll<ContentKey>("Arena Fights").size(), 1u);
}

TEST_F(ContentTest, ASearchForOneTypeLeavesWhatSaysItIsAnotherUnloaded) {
    AddFile("pool/key.json", R"({"type": "ContentKey", "worth": 1})");
    // The extra "sizee" is a trap: it is logged when the sheet is loaded, and so shows whether a
    // search did that.
    AddFile("pool/sheet.json", R"({"type": "ContentSheet", "size": 2, "sizee": 2})");
    AddFile("pool/lamp.json", R"({"components": {"ContentLamp": {"brightness": 3}}})");
    AddFile("pool/note.txt", "words");

    // Loading the sheet would report its mistake.
    ASSERT_EQ(Content::LoadAll<ContentKey>("pool").size(), 1u);
    ASSERT_EQ(Content::LoadAll<TextAsset>("pool").size(), 1u);
    // A lamp is found by the component on a template's object; the search for Asset below leaves
    // that file out.
    const std::vector<ContentLamp*> lamps = Content::LoadAll<ContentLamp>("pool");
    ASSERT_EQ(lamps.size(), 1u);
    EXPECT_EQ(lamps.front()->brightness, 3);

    EXPECT_EQ(Logged("sizee"), 0);
    ExpectError("sizee");
    EXPECT_EQ(Content::LoadAll<Asset>("pool").size(), 3u) << "the key, the sheet and the note, in order of path";
    EXPECT_EQ(Content::LoadAll<ContentSheet>("pool").size(), 1u);
}

TEST_F(ContentTest, FilesWithAnEndingAreReadByTheirType) {
    AddFile("credits/people.csv", "Ada,Title\n");
    const auto* credits = Content::Load<TextAsset>("credits/people.csv");
    EXPECT_EQ(credits->text, "Ada,Title\n");
    EXPECT_EQ(credits->Name(), "people");
}

TEST_F(ContentTest, TheFileLayerStaysInsideTheContentFolder) {
    for (const char* name : {"../CMakeLists.txt", "/etc/passwd", "a/../../b", "a//b", "./project.json"})
        EXPECT_THROW(Content::ReadFile(name), ArgumentError) << name;
    EXPECT_TRUE(Content::ReadFile("project.json"));
    EXPECT_FALSE(Content::ReadFile("nothing.json"));

    AddFile("zz/b.txt", "b");
    AddFile("zz/a/c.txt", "c");
    AddFile("zz/hidden.txt", "");
    EXPECT_EQ(Content::ListFiles("zz"), (std::vector<std::string>{"zz/a/c.txt", "zz/b.txt"}));
    EXPECT_FALSE(Content::ReadFile("zz/hidden.txt"));
}

TEST(FileLayerTest, ReadsFilesWholeAndNoneThroughALinkThatLeadsOut) {
    namespace fs = std::filesystem;
    std::string made = (fs::temp_directory_path() / "velmora-layer-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in made, so base can be taken only afterwards.
    ASSERT_TRUE(mkdtemp(made.data()));
    const fs::path base = made;
    const fs::path folder = base / "content";
    // Asked before the folder is there: it is found once it is.
    const FileLayer layer(folder.string());
    EXPECT_FALSE(layer.Read("a.bin"));
    fs::create_directories(folder / "sub");
    std::string bytes(10000, 'x');
    // A zero byte near the start and a different last byte show up a reader that stops at zeros or
    // loses the end.
    bytes[17] = '\0';
    bytes.back() = 'z';
    const auto write = [](const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    };
    write(folder / "sub" / "a.bin", bytes);
    write(folder / "empty.txt", "");
    write(base / "secret.txt", "secret");
    // The link lies inside the folder but its target does not, and the target decides.
    fs::create_symlink(base / "secret.txt", folder / "out.txt");
    fs::create_directory_symlink(folder / "sub", folder / "in");

    EXPECT_EQ(layer.Read("sub/a.bin"), bytes);
    EXPECT_EQ(layer.Read("in/a.bin"), bytes) << "a link that stays inside";
    EXPECT_EQ(layer.Read("empty.txt"), std::string());
    EXPECT_FALSE(layer.Read("out.txt"));
    EXPECT_FALSE(layer.Exists("out.txt"));
    EXPECT_FALSE(layer.Read("sub"));
    // With an error code, remove_all reports a failed clean-up there instead of throwing.
    std::error_code ignored;
    fs::remove_all(base, ignored);
}

TEST_F(ContentTest, ATopMemberIsReadFromTheStartOfAFileOrFromItsParsedDocument) {
    // Broken after "components": reading from the start succeeds as long as it stops there.
    AddFile("looks/box.json", R"({"components": {"A": {}}, "children": [ )");
    AddFile("looks/whole.json", R"({"children": [], "components": {"B": {}}})");
    // Here the mistake comes before "components", so even reading from the start runs into it.
    AddFile("looks/broken.json", R"({"name": ,"components": {"C": {}}})");
    EXPECT_EQ(Content::ReadTopMember("looks/box.json", "components")->Dump(), R"({"A":{}})");
    EXPECT_EQ(Logged("looks/box.json"), 0) << "the broken rest is not read";
    // Parses the whole file first, so that the next line can be answered from the parsed document.
    ASSERT_TRUE(Content::ReadDocument("looks/whole.json"));
    EXPECT_EQ(Content::ReadTopMember("looks/whole.json", "components")->Dump(), R"({"B":{}})");
    EXPECT_FALSE(Content::ReadTopMember("looks/whole.json", "name"));
    EXPECT_FALSE(Content::ReadTopMember("looks/none.json", "components"));
    // Both files were asked for above; what was read of the one, and that the other was missing,
    // must be forgotten when they are added.
    AddFile("looks/box.json", R"({"components": {"D": {}}})");
    AddFile("looks/none.json", R"({"components": {"E": {}}})");
    EXPECT_EQ(Content::ReadTopMember("looks/box.json", "components")->Dump(), R"({"D":{}})") << "a replaced file";
    EXPECT_EQ(Content::ReadTopMember("looks/none.json", "components")->Dump(), R"({"E":{}})") << "an added one";

    ExpectError("looks/broken.json: line 1");
    EXPECT_FALSE(Content::ReadTopMember("looks/broken.json", "components"));
    EXPECT_FALSE(Content::ReadTopMember("looks/broken.json", "components"));
    EXPECT_FALSE(Content::ReadDocument("looks/broken.json"));
    EXPECT_EQ(Logged("looks/broken.json"), 1) << "a mistake is logged once";
}

TEST_F(ContentTest, LoadingWhatIsNotThereOrOfAnotherTypeThrows) {
    AddFile("items/text.txt", "x");
    EXPECT_THROW(Content::Load<ContentKey>("items/none"), ContentError);
    EXPECT_THROW(Content::Load<ContentKey>("items/text.txt"), ContentError);
    // A name that leads outside comes back from Load as a ContentError, while ReadFile throws an
    // ArgumentError for such names.
    EXPECT_THROW(Content::Load<ContentKey>("../outside"), ContentError);
}

TEST_F(ContentTest, AMistakeIsLoggedWithFileAndPlaceAndLoadingGoesOn) {
    AddFile("items/typo.json", R"({"type": "ContentKey", "wort": 1, "worth": 3, "other": "items/gone"})");
    // Both mistakes are logged rather than thrown, and worth is read although it follows the
    // first.
    ExpectError(R"(items/typo.json: no field "wort" (did you mean "worth"?))");
    ExpectError(R"(items/typo.json: other: no asset "items/gone")");
    EXPECT_EQ(Content::Load<ContentKey>("items/typo")->worth, 3);
}

TEST_F(ContentTest, EachBatchTellsAnObjectOnceThatItWasLoaded) {
    ContentKey key;
    for (int batch = 1; batch <= 3; ++batch) {
        LoadBatch::Run([&] {
            // Booked twice on purpose: if repeats counted, loadedCalls would go 2, 4, 6 instead of
            // 1, 2, 3.
            LoadBatch::Loaded(key);
            LoadBatch::Loaded(key);
        });
        EXPECT_EQ(key.loadedCalls, batch) << "booked once in a batch, and free for the next";
    }
}

} // namespace
} // namespace Velmora
