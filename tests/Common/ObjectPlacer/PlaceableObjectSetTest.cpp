/*
 * Loads placeable object sets from JSON and checks how their parallel lists become entries. Each
 * test first registers the template files, then the set that names them, and reads the result
 * through Length and the index operator. The shortest list decides how many entries exist, and an
 * index outside that range throws.
 */
#include "Support/GameTest.h"

#include "Common/ObjectPlacer/PlaceableObjectSet.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"

namespace Velmora {

using namespace Common;

using PlaceableObjectSetTest = GameTest;

TEST_F(PlaceableObjectSetTest, EntriesPairTheListsByPositionUpToTheShortest) {
    AddFile("props/a.json", R"({"name": "A"})");
    AddFile("props/b.json", R"({"name": "B"})");
    // Three labels, two offsets and four templates give a length of 2, because the offsets run out
    // first. The label "stump" and the last two templates are dropped.
    const auto* set = AddAsset<PlaceableObjectSet>("props/palette", R"({"type": "PlaceableObjectSet",
        "labels": ["rock", "bush", "stump"], "offsets": [[0, 0, 0], [0, 0.5, 0]],
        "templates": ["props/a", "props/b", "props/a", "props/b"]})");
    ASSERT_EQ(set->Length(), 2);
    EXPECT_EQ((*set)[1].label, "bush");
    EXPECT_EQ((*set)[1].templateObject->Name(), "B");
    EXPECT_EQ((*set)[1].offset, Vec3(0, 0.5f, 0));
    EXPECT_EQ((*set)[0].templateObject->Name(), "A");

    // 2 is the first index past the end and -1 the first below zero, so both bounds are checked.
    // ADD_FAILURE is reached only if the access did not throw.
    for (int index : {2, -1}) {
        try {
            (void)(*set)[index];
            ADD_FAILURE() << index;
        } catch (const OutOfRangeError& error) {
            EXPECT_EQ(std::string(error.what()), fmt::format("Attempt at access index {} of object sized 2", index));
        }
    }
}

TEST_F(PlaceableObjectSetTest, APlacedObjectKnowsTheSetItCameFrom) {
    // The lamp names a set that is added on the next statement, and that set names the lamp as its
    // template, so the two refer to each other.
    AddFile("props/lamp.json", R"({"name": "Lamp", "components": {"PlaceableObject": {"set": "props/lights"}}})");
    const auto* set = AddAsset<PlaceableObjectSet>("props/lights", R"({"type": "PlaceableObjectSet",
        "labels": ["lamp"], "offsets": [[0, 0.25, 0]], "templates": ["props/lamp"]})");
    const Ref<SceneObject> placed = Instantiate((*set)[0].templateObject, {.position = (*set)[0].offset});
    ASSERT_TRUE(placed->GetComponent<PlaceableObject>());
    EXPECT_EQ(placed->GetComponent<PlaceableObject>()->set, set);
    EXPECT_EQ(placed->Position(), Vec3(0, 0.25f, 0));
}

TEST_F(PlaceableObjectSetTest, ASetMissingAListIsEmpty) {
    // With no offsets list the shortest length is 0, although labels and templates hold one entry
    // each.
    const auto* set = AddAsset<PlaceableObjectSet>(
        "props/bare", R"({"type": "PlaceableObjectSet", "labels": ["rock"], "templates": [null]})");
    EXPECT_EQ(set->Length(), 0);
    EXPECT_EQ(set->arrows, "←↖↑↗→↘↓↙");
    EXPECT_THROW((void)(*set)[0], OutOfRangeError);
}

} // namespace Velmora
