/*
 * Checks the data that components write into a sprite's vertex channels: reflection offsets in
 * channel 1, setup and sway in channel 2 and height in channel 3. The data belongs to the sprite
 * asset, which all posts share, so when several renderers use it the first writer counts unless a
 * refresh is forced. Components write when they start or on each frame, so a Step must come
 * between spawning them and reading the data. Reflection pivots can also be set per renderer, and
 * a table links the variants of a material.
 */
#include "Support/GameTest.h"

#include "Common/Rendering/ReflectionMaterialsTable.h"
#include "Common/Rendering/ReflectionSetup.h"
#include "Common/Rendering/SpriteDataUpdater.h"
#include "Common/Rendering/VertexDataSetter.h"
#include "Common/Rendering/WindSwayVertexSetup.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"

namespace Velmora {

using namespace Common;

namespace {

/// A scene with its root and the sprite-data service, and a one-unit sprite with its pivot at the bottom centre:
/// corners bottom left, bottom right, top right, top left.
class SpriteVertexDataTest : public GameTest {
public:
    SpriteVertexDataTest() {
        // At sixteen pixels to a unit the sprite is one unit wide and high, so a post at x 2
        // reaches from 1.5 to 2.5.
        AddFile("sprites/test-post.json",
                R"({"type": "Sprite", "texture": "sprites/hero.png", "rect": [0, 0, 16, 16], "pivot": [0.5, 0]})");
        LoadScene(
            R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}, "SpriteDataUpdater": {}}}])");
    }

    // The components are pasted in after a comma, so they must be a non-empty JSON fragment
    // without braces around it.
    Ref<SceneObject> Post(Vec2 at, const std::string& components) {
        return Spawn(fmt::format(R"({{"position": [{}, {}], "components": {{
            "SpriteRenderer": {{"sprite": "sprites/test-post"}}, {}}}}})",
                                 at.x, at.y, components));
    }
    // This returns the one shared asset, so data written through any post can be read here.
    static Sprite& PostSprite() { return *Content::Load<Sprite>("sprites/test-post"); }
};

TEST_F(SpriteVertexDataTest, SwayGrowsWithHeightAlongTheClampedCurveAndTheFirstWriterWins) {
    struct Case {
        const char* components;
        float bottom, top;
    };
    // Sway runs from min at the bottom to max at the top, 0 and 1 by default. The last curve would
    // give -1 and 1.5, which are clamped to 0 and 1.
    for (const Case& test : std::vector<Case>{
             {R"("WindSwayVertexSetup": {"setup": "StoneBg"})", 0, 1},
             {R"("WindSwayVertexSetup": {"setup": "StoneBg", "min": 0.2, "max": 0.6})", 0.2f, 0.6f},
             {R"("WindSwayVertexSetup": {"setup": "StoneBg", "curve": [[0, -1], [1, 1.5]]})", 0, 1},
         }) {
        // The sprite outlives the round, so a new scene is loaded to let the next post count as
        // the first writer again.
        LoadScene(
            R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}, "SpriteDataUpdater": {}}}])");
        Post({3, 1}, test.components);
        // This later post uses the same sprite with another setup and a maximum of 9; neither may
        // appear in the data.
        Post({0, 0}, R"("WindSwayVertexSetup": {"setup": "Lighter", "max": 9})");
        Step();
        const std::vector<Vec2>& data = PostSprite().VertexData(2);
        ASSERT_EQ(data.size(), 4u) << test.components;
        // The post stands at y 1 and its bottom still gets the minimum, so height is measured
        // within the sprite and not in the world.
        EXPECT_EQ(data[0], Vec2(3, test.bottom)) << test.components;
        EXPECT_EQ(data[2], Vec2(3, test.top)) << test.components;
    }
}

TEST_F(SpriteVertexDataTest, ReflectionOffsetsPointAtThePivotAndExtraFramesGetNoOffset) {
    AddFile("sprites/test-frame.json",
            R"({"type": "Sprite", "texture": "sprites/hero.png", "rect": [0, 0, 16, 16], "pivot": [0, 0]})");
    Spawn(R"({"name": "Pivot", "position": [0, -1]})");
    Post(
        {2, 0},
        R"("ReflectionSetup": {"target": "/Pivot", "vertexPivotYOffset": 0.5, "extraSprites": ["sprites/test-frame"]})");
    const Ref<ReflectionSetup> late = Post({5, 0}, R"("ReflectionSetup": {})")->GetComponent<ReflectionSetup>();
    Step();
    const std::vector<Vec2>& main = PostSprite().VertexData(1);
    ASSERT_EQ(main.size(), 4u);
    EXPECT_EQ(main[0], Vec2(-1.5f, -0.5f)) << "bottom left, at (1.5, 0), to the raised pivot at (0, -0.5)";
    // The top right corner is at (2.5, 1), and the pivot at (0, -0.5) minus that corner gives
    // (-2.5, -1.5).
    EXPECT_EQ(main[2], Vec2(-2.5f, -1.5f));
    // This frame's pivot is its bottom left corner, so its top right lies at (3, 1). The pivot
    // without the 0.5 is (0, -1), which gives (-3, -2).
    EXPECT_EQ(Content::Load<Sprite>("sprites/test-frame")->VertexData(1)[2], Vec2(-3, -2)) << "no offset";
    EXPECT_FALSE(late->IsEnabled()) << "nothing to do each frame";

    // The post shares its sprite with the first one, so its own offsets are written only when
    // forced. From its bottom left corner at (4.5, 0) to its object at (5, 0) is (0.5, 0).
    late->RefreshVertexData(true);
    EXPECT_EQ(PostSprite().VertexData(1)[0], Vec2(0.5f, 0)) << "forced: its own object is its pivot";
}

TEST_F(SpriteVertexDataTest, OnlyReflectingMaterialsGetTheRenderersPivot) {
    AddFile("materials/test-water.json",
            R"({"type": "Material", "shader": "shaders/world.glsl", "values": {"_ReflectionEnabled": 1}})");
    // A value of 0.01 is not zero but must still count as not reflecting.
    AddFile("materials/test-dry.json",
            R"({"type": "Material", "shader": "shaders/world.glsl", "values": {"_ReflectionEnabled": 0.01}})");
    const auto make = [&](const char* material) {
        return Spawn<SpriteRenderer>(fmt::format(R"({{"position": [1, 2], "components": {{
            "SpriteRenderer": {{"sprite": "sprites/test-post", "material": "materials/{}"}},
            "ReflectionSetup": {{"useMaterialPropertyBlock": true, "yOffsetPropBlock": 0.25}}}}}})",
                                                 material));
    };
    const Ref<SpriteRenderer> wet = make("test-water"), dry = make("test-dry");
    Step();
    // The pivot is the object's position raised by 0.25. It is kept in the renderer's own values,
    // so two renderers of one sprite can differ.
    EXPECT_EQ(wet->Values().GetVector("_PivotOverride"), Vec4(1, 2.25f, 0, 0));
    EXPECT_EQ(dry->Values().Find("_PivotOverride"), nullptr);
}

TEST_F(SpriteVertexDataTest, HeightDataFollowsTheRendererEveryFrame) {
    const Ref<SceneObject> post = Post({0, 0}, R"("VertexDataSetter": {})");
    Step();
    EXPECT_EQ(PostSprite().VertexData(3)[3], Vec2(0, 1));
    EXPECT_EQ(PostSprite().VertexData(3)[0], Vec2(0, 0));
    // The flip puts the bottom corner above the others. The second Step must replace the data
    // written by the first, so here a later write does win.
    post->SetLocalScale({1, -1, 1});
    Step();
    EXPECT_EQ(PostSprite().VertexData(3)[0], Vec2(0, 1)) << "upside down, the first corner is on top";
}

TEST_F(SpriteVertexDataTest, TheMaterialsTableFindsEntriesByAnyOfTheirMaterials) {
    AddFile("materials/test-slow.json", R"({"type": "Material", "shader": "shaders/world.glsl"})");
    const auto* table = AddAsset<ReflectionMaterialsTable>("materials/test-reflections", R"({
        "type": "ReflectionMaterialsTable", "entries": [{
            "noReflectOptimized": "materials/sprite", "waterInteractionNoReflect": "materials/world",
            "reflectionVersion": "materials/unlit", "submergeVersion": "materials/glow",
            "slowVersion": "materials/test-slow"}]})");
    const auto& entry = table->entries[0];
    EXPECT_EQ(entry.GetMaterial(ReflectionMaterialsTable::ReflectionMode::Submerge), entry.submergeVersion);
    // A number outside the enum must throw instead of falling back to some material.
    EXPECT_THROW(entry.GetMaterial(static_cast<ReflectionMaterialsTable::ReflectionMode>(5)), OutOfRangeError);
    // The dictionary points into the table's entries, so it may not be used after the table has
    // gone or its entries have moved.
    EXPECT_EQ(table->BuildDictionary().at(entry.reflectionVersion), &entry);

    ReflectionMaterialsTable twice;
    twice.entries = table->entries;
    // One material in two places would make the lookup ambiguous, so building the dictionary is
    // refused. The change is made on a copy because the loaded table is const.
    twice.entries[0].slowVersion = twice.entries[0].noReflectOptimized;
    EXPECT_THROW(twice.BuildDictionary(), InvalidOperationError);
}

} // namespace
} // namespace Velmora
