/*
 * Checks that string ids lead back to their assets and that an id repeated across scenes is
 * reported. A database asset maps ids to asset paths, while a repeat table collects id, scene and
 * object name and logs its findings when verified.
 */
#include "Common/Ids/GUIDRepeatTable.h"
#include "Engine/Content/Type.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using Common::AssetWithGUID;
using Common::GUIDAssetDatabase;
using Common::GUIDRepeatTable;

class ProbeTea : public AssetWithGUID {};
class ProbeTeaDatabase : public GUIDAssetDatabase<ProbeTea> {};

} // namespace

VELMORA_TYPE(ProbeTea, AssetWithGUID) {}
VELMORA_TYPE(ProbeTeaDatabase, Asset) {
    // The database's own fields come from the template base, so without this call "allItems" would
    // not be described for the type.
    GUIDAssetDatabase<ProbeTea>::DescribeFields(type);
}

namespace {

using PersistentIdsTest = GameTest;

TEST_F(PersistentIdsTest, DatabasesTurnIdsBackIntoAssets) {
    auto* mint = AddAsset<ProbeTea>("teas/mint", R"({"type": "ProbeTea", "_id": "3f1c"})");
    auto* teas =
        AddAsset<ProbeTeaDatabase>("teas/all", R"({"type": "ProbeTeaDatabase", "allItems": {"3f1c": "teas/mint"}})");
    EXPECT_EQ(mint->Id(), "3f1c");
    EXPECT_EQ((*teas)["3f1c"], mint);
    // An unknown id throws instead of giving back null.
    EXPECT_THROW((*teas)["9999"], MissingKeyError);
}

TEST_F(PersistentIdsTest, VerifyReportsAnIdFoundInAnotherScene) {
    GUIDRepeatTable table;
    // Each repeat is compared with the first scene seen for its id. For A that is S1: Gate2 shares
    // S1 and passes, while Chest in S2 and Banner in S3 are each reported against S1. B occurs
    // once.
    table.entries = {
        {"A", "S1", "Gate"}, {"A", "S1", "Gate2"}, {"A", "S2", "Chest"}, {"B", "S1", "Lock"}, {"A", "S3", "Banner"}};
    ExpectError("Repeat GUID: guidA is in S2 and S1 (Object Name Chest)");
    ExpectError("Repeat GUID: guidA is in S3 and S1 (Object Name Banner)");
    table.Verify();
    EXPECT_EQ(Logged("Repeat GUID"), 2);
    EXPECT_EQ(Logged("<color=#FF0000>Repeat GUID: guidA is in S2"), 1);
    // An empty table reports nothing, so the count stays at 2.
    GUIDRepeatTable().Verify();
    EXPECT_EQ(Logged("Repeat GUID"), 2);
}

TEST_F(PersistentIdsTest, AddFromTakesTheObjectsIdSceneAndName) {
    LoadScene(R"([{"name": "Shrine", "components": {"GuidObject": {"objID": "shrine-1"}}}])");
    GUIDRepeatTable table;
    table.AddFrom(*Scenes::FindAll<Common::GuidObject>().at(0));
    ASSERT_EQ(table.entries.size(), 1u);
    EXPECT_EQ(table.entries[0].guid, "shrine-1");
    EXPECT_EQ(table.entries[0].scene, Scenes::CurrentName());
    EXPECT_EQ(table.entries[0].sceneObjName, "Shrine");
}

} // namespace
} // namespace Velmora
