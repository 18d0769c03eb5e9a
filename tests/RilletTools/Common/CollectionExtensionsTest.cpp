/*
 * Exercises helpers that pick items from arrays, draw from a pool asset and read values from a
 * dictionary of mixed types. Random draws are checked by repeating them until every candidate
 * should have turned up. The dictionary tests fill a map by key or by type and check what is read
 * back, including which error a wrong type, a missing key or a destroyed object gives.
 */
#include "Common/StatVariables/StatsHolder.h"
#include "Common/Utils/DictionaryExtensions.h"
#include "Common/Utils/LinqExtensions.h"
#include "Common/Utils/PoolAsset.h"
#include "Engine/Content/Type.h"
#include "Support/GameTest.h"

#include <cmath>
#include <set>

namespace Velmora {
namespace {

using namespace RilletTools::CollectionExtensions;
using Common::ObjectDictionary;
namespace Dictionary = Common::DictionaryExtensions;

// A concrete pool of strings, so that a test can load one from JSON by its type name.
class ProbePool : public Common::PoolAsset<std::string> {};

} // namespace

// Adds no fields of its own and lets the base describe them. The unnamed namespace is closed
// before this and opened again after it, so the registration stands directly in Velmora.
VELMORA_TYPE(ProbePool, Asset) {
    Common::PoolAsset<std::string>::DescribeFields(type);
}

namespace {

using CollectionExtensionsTest = GameTest;

TEST_F(CollectionExtensionsTest, ExtremeValuesKeepTheEarliestOfEqualScores) {
    struct Case {
        std::vector<float> scores;
        int max, min;
    };
    const float nan = std::nanf("");
    // Comparisons with NaN are false, so it neither replaces a best value nor gets replaced. In
    // {1, nan, 0} the maximum stays at index 0 and the minimum moves on to index 2; in {nan, 7}
    // both stay at index 0. For {2, 1, 1} the minimum is the earlier 1, at index 1.
    const Case cases[] = {
        {{1, 5, 3}, 1, 0}, {{1, 3, 2}, 1, 0}, {{2, 1, 1}, 0, 1}, {{4, 4}, 0, 0}, {{1, nan, 0}, 0, 2}, {{nan, 7}, 0, 0},
    };
    for (const Case& test : cases) {
        // The items are their own positions, so the result shows which of two equal scores won.
        std::vector<int> indices(test.scores.size());
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = static_cast<int>(i);
        const auto score = [&](int i) { return test.scores[static_cast<std::size_t>(i)]; };
        EXPECT_EQ(WithMaxValue(indices, score), test.max);
        EXPECT_EQ(WithMinValue(indices, score), test.min);
        EXPECT_EQ(Common::GetItemWithMaxOrDefault(indices, score), test.max);
        EXPECT_EQ(Common::GetItemWithMinOrDefault(indices, score), test.min);
    }
    const std::vector<int> none;
    // An empty array gives a default value, here 0, unless the last argument is false; then it
    // throws.
    EXPECT_EQ(WithMaxValue(none, [](int) { return 0.0f; }), 0);
    EXPECT_THROW(WithMaxValue(
                     none, [](int) { return 0.0f; }, false),
                 InvalidOperationError);
}

TEST_F(CollectionExtensionsTest, ClosestAndFurthestMeasureWorldDistance) {
    // Depth counts: {0, 1, 1} lies about 1.41 from the origin and {0, -1, 0} lies 1 away. Without
    // z they would tie.
    const std::vector<Vec3> points{{3, 0, 0}, {0, 1, 1}, {0, -1, 0}};
    EXPECT_EQ(GetClosestTo(points, Vec3(0, 0, 0)), Vec3(0, -1, 0));
    EXPECT_EQ(GetFurthestFrom(points, Vec3(0, 0, 0)), Vec3(3, 0, 0));
    // An empty array gives the zero vector, which a caller cannot tell from a real point at the
    // origin.
    EXPECT_EQ(GetClosestTo(std::vector<Vec3>{}, Vec3(1, 1, 1)), Vec3(0, 0, 0));

    Ref<SceneObject> near = SceneObject::Create("near"), far = SceneObject::Create("far");
    near->SetPosition({1, 0, 0});
    far->SetPosition({5, 0, 0});
    const std::vector<Ref<SceneObject>> objects{far, near};
    EXPECT_EQ(GetClosestTo(objects, Vec3(0, 0, 0)), near);
    EXPECT_EQ(GetFurthestFrom(objects, *near), far);
    EXPECT_TRUE(GetClosestTo(std::vector<Ref<SceneObject>>{}, *near).IsAbsent());
}

TEST_F(CollectionExtensionsTest, RandomItemsCoverTheWholeArray) {
    const std::vector<int> items{1, 2, 3};
    std::set<int> seen;
    // With even odds, 200 draws from three items leave one out with a negligible chance.
    for (int i = 0; i < 200; ++i)
        seen.insert(GetRandomItem(items));
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_THROW(GetRandomItem(std::vector<int>{}), OutOfRangeError);
}

TEST_F(CollectionExtensionsTest, PoolsDrawDistinctCandidates) {
    auto* pool = AddAsset<ProbePool>("pools/five", R"({"type": "ProbePool", "items": ["a", "b", "c", "d", "e"]})");
    const auto three = pool->GetRandom(3);
    EXPECT_EQ(std::set<std::string>(three.begin(), three.end()).size(), 3u);
    // Asking for more than the pool holds gives all five items, without repeats to fill up.
    EXPECT_EQ(pool->GetRandom(9).size(), 5u);
    EXPECT_TRUE(pool->GetRandom(0).empty());
    std::set<std::string> firsts;
    for (int i = 0; i < 100; ++i)
        firsts.insert(pool->GetRandom());
    EXPECT_EQ(firsts.size(), 5u);
    ProbePool empty;
    EXPECT_THROW(empty.GetRandom(), InvalidOperationError);
}

TEST_F(CollectionExtensionsTest, DictionaryReadsByIdAndByTypeName) {
    ObjectDictionary map;
    EXPECT_EQ(Dictionary::GetOrAdd(map, "count", 3), 3);
    // The key exists by now, so the stored 3 comes back and 9 is ignored.
    EXPECT_EQ(Dictionary::GetOrAdd(map, "count", 9), 3);
    // The stored type must match: an int is not converted to float.
    EXPECT_THROW(Dictionary::Get<float>(map, "count"), InvalidCastError);
    EXPECT_THROW(Dictionary::Get<int>(map, "absent"), MissingKeyError);
    Dictionary::SetByType(map, std::string("typed"));
    EXPECT_EQ(Dictionary::GetByType<std::string>(map), "typed");
    // Here the type is given at run time. It must reach the same entry as the typed call above,
    // whose value it replaces.
    Dictionary::SetByType(map, std::any(std::string("untyped")), typeid(std::string));
    EXPECT_EQ(Dictionary::GetByType<std::string>(map), "untyped");
    // The map holds a plain nullptr, not a const int*, yet it reads as a null pointer instead of
    // failing the cast.
    map["none"] = nullptr;
    EXPECT_EQ(Dictionary::Get<const int*>(map, "none"), nullptr);
}

TEST_F(CollectionExtensionsTest, DictionaryFindsAndFilesComponents) {
    using Common::StatsHolder;
    ObjectDictionary map, unfiled;
    Ref<SceneObject> object = SceneObject::Create("holder");
    // With false, a failed search leaves no entry, so this map can still find the component later.
    EXPECT_TRUE(Dictionary::GetByTypeOrComponent<StatsHolder>(unfiled, *object, false).IsAbsent());
    EXPECT_TRUE(unfiled.empty());
    // By default the failed search is filed as well. This map therefore goes on answering absent
    // after the component is added.
    EXPECT_TRUE(Dictionary::GetByTypeOrComponent<StatsHolder>(map, *object).IsAbsent());
    const Ref<StatsHolder> stats = object->AddComponent<StatsHolder>();
    EXPECT_TRUE(Dictionary::GetByTypeOrComponent<StatsHolder>(map, *object).IsAbsent()); // the filed absence
    // Nothing was filed here, so the object is searched again, and the component found is filed
    // under its Ref type.
    EXPECT_EQ(Dictionary::GetByTypeOrComponent<StatsHolder>(unfiled, *object), stats);
    EXPECT_EQ(Dictionary::GetByType<Ref<StatsHolder>>(unfiled), stats);
}

TEST_F(CollectionExtensionsTest, PositionsComeFromObjectsAndVectors) {
    ObjectDictionary map;
    Ref<SceneObject> object = SceneObject::Create("spot");
    object->SetPosition({4, 5, 6});
    map["object"] = object;
    map["flat"] = Vec2(2, 3);
    map["deep"] = Vec3(1, 2, 3);
    map["text"] = std::string("here");
    EXPECT_EQ(Dictionary::GetPos(map, "object"), Vec3(4, 5, 6));
    // A flat vector gets a z of 0.
    EXPECT_EQ(Dictionary::GetPos(map, "flat"), Vec3(2, 3, 0));
    EXPECT_EQ(Dictionary::GetPos(map, "deep"), Vec3(1, 2, 3));
    EXPECT_THROW(Dictionary::GetPos(map, "text"), InvalidOperationError);
    EXPECT_THROW(Dictionary::GetPos(map, "absent"), MissingKeyError);
    object->Destroy();
    Step();
    // The key is still there but its object is gone, so the error differs from the one for an
    // absent key.
    EXPECT_THROW(Dictionary::GetPos(map, "object"), InvalidOperationError);
}

} // namespace
} // namespace Velmora
