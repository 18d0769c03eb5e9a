/*
 * Builds objects from JSON, by spawning, loading scenes or instantiating templates, and checks the
 * resulting tree. The fixture writes one key and one lamp template that many of the tests share.
 * Overrides merge by component key and child name, references are resolved by path or asset name,
 * and copies must point at their own parts. The last tests wire events from a file and then invoke
 * them to see which object was reached.
 */
#include "ContentTestTypes.h"

#include "Engine/Content/Codecs.h"
#include "Engine/Content/ObjectBuilder.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

class ObjectBuilderTest : public GameTest {
public:
    ObjectBuilderTest() {
        AddFile("items/key.json", R"({"type": "ContentKey", "worth": 7})");
        // The lamp and its Flame child refer to each other, by "Flame" one way and ".." the other,
        // so a copy has a cycle to re-point. The "#spare" suffix gives the object a second
        // component of the same type.
        AddFile("templates/lamp.json", R"({
            "position": [1, 2],
            "components": {
                "ContentLamp": {"brightness": 2, "tags": ["a", "b"], "mood": "Warm", "key": "items/key",
                                "target": "Flame", "partner": "Flame",
                                "lit": [{"target": "Flame", "call": "ContentLamp.Light"}]},
                "ContentLamp#spare": {}
            },
            "children": [{"name": "Flame", "components": {"ContentLamp": {"brightness": 1, "partner": ".."}}}]
        })");
    }

    static ContentLamp& LampOf(const Ref<SceneObject>& object, std::string_view key = "ContentLamp") {
        // The key must exist, since the result is dereferenced without a check.
        return dynamic_cast<ContentLamp&>(*ObjectBuilder::FindComponent(*object, key));
    }
};

TEST_F(ObjectBuilderTest, AnInstanceOverridesItsTemplateMemberByMember) {
    // Lists are replaced whole, a null removes the component, a child with a known name is merged
    // and one with a new name is added.
    const Ref<SceneObject> shrine = Spawn(R"({
        "name": "Shrine", "template": "templates/lamp", "rotation": 90,
        "components": {"ContentLamp": {"tags": ["c"], "mood": "Harsh"}, "ContentLamp#spare": null},
        "children": [{"name": "Flame", "components": {"ContentLamp": {"brightness": 5}}}, {"name": "Smoke"}]
    })");
    const ContentLamp& lamp = LampOf(shrine);
    // Brightness is not overridden, so the template's 2 remains, while tags go from ["a", "b"] to
    // ["c"].
    EXPECT_EQ(lamp.brightness, 2.0f);
    EXPECT_EQ(lamp.tags, std::vector<std::string>{"c"});
    EXPECT_EQ(lamp.mood, LampMood::Harsh);
    EXPECT_EQ(lamp.key, Content::Load<ContentKey>("items/key"));
    EXPECT_EQ(shrine->GetComponents<ContentLamp>().size(), 1u);
    // The template's position has two numbers, so z is 0.
    EXPECT_EQ(shrine->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(shrine->LocalRotation(), 90.0f);
    ASSERT_EQ(shrine->ChildCount(), 2);
    EXPECT_EQ(LampOf(shrine->Find("Flame")).brightness, 5.0f);
    // Smoke comes after the template's own children, at index 1.
    EXPECT_EQ(shrine->Child(1).Name(), "Smoke");
}

TEST_F(ObjectBuilderTest, TemplatesBuildOnTemplates) {
    AddFile("templates/bright-lamp.json",
            R"({"template": "templates/lamp", "components": {"ContentLamp": {"brightness": 9}}})");
    // A base that is loaded already is still a template to build on.
    Content::Load<SceneObject>("templates/lamp");
    const Ref<SceneObject> lamp = Spawn(R"({"template": "templates/bright-lamp"})");
    // With no name given anywhere, the object is called after the last part of the template's
    // path.
    EXPECT_EQ(lamp->Name(), "bright-lamp");
    EXPECT_EQ(LampOf(lamp).brightness, 9.0f);
    // Both tags come from the base two levels down, although "bright-lamp" changes only the
    // brightness.
    EXPECT_EQ(LampOf(lamp).tags.size(), 2u);
    // The spare lamp is described as {}, so it keeps the default of 1 and is untouched by the 9.
    EXPECT_EQ(LampOf(lamp, "ContentLamp#spare").brightness, 1.0f);
}

TEST_F(ObjectBuilderTest, CopiesRepointReferencesAtThemselves) {
    const SceneObject* original = Content::Load<SceneObject>("templates/lamp");
    EXPECT_TRUE(original->IsTemplate());
    const Ref<SceneObject> first = Instantiate(original);
    const Ref<SceneObject> second = Instantiate(original);

    for (const Ref<SceneObject>& copy : {first, second}) {
        // loads is not a described field, so a copy does not inherit the original's count.
        EXPECT_EQ(LampOf(copy).loads, 1);
        const Ref<SceneObject> flame = copy->Find("Flame");
        ContentLamp& lamp = LampOf(copy);
        // Each copy must point at its own Flame; the original's would have the same name but be
        // another object.
        EXPECT_EQ(lamp.target, flame);
        EXPECT_EQ(lamp.partner.Get(), &LampOf(flame));
        EXPECT_EQ(LampOf(flame).partner.Get(), &lamp);
        // What lies outside the copy stays shared.
        EXPECT_EQ(lamp.key, Content::Load<ContentKey>("items/key"));
        // The wired call has to follow the copy too. Two copies each raise only their own Flame's
        // count, so the template's stays at 0.
        lamp.lit.Invoke();
        EXPECT_EQ(LampOf(flame).lights, 1);
    }
    EXPECT_EQ(LampOf(original->Find("Flame")).lights, 0);
}

TEST_F(ObjectBuilderTest, ATemplateIsLoadedAsAnyComponentOfItsTopObject) {
    // Loading by component type gives the component of the loaded template itself, not a fresh
    // copy.
    EXPECT_EQ(Content::Load<ContentLamp>("templates/lamp"), &LampOf(Content::Load<SceneObject>("templates/lamp")));
    // Instantiating a component copies the whole object around it, which is why Flame can be found
    // beside it.
    const Ref<ContentLamp> copy = Instantiate(Content::Load<ContentLamp>("templates/lamp"));
    EXPECT_EQ(copy->target, copy->GetObject().Find("Flame"));
}

TEST_F(ObjectBuilderTest, PositionsMakeOneObjectAtEach) {
    LoadScene(R"([{"name": "Post", "positions": [[1, 0], [2, 0], [3, 0]], "components": {"ContentLamp": {}}}])");
    // The first object keeps the plain name and later ones get a number from 2 on.
    ASSERT_TRUE(Scenes::Find("Post 3"));
    EXPECT_EQ(Scenes::Find("Post")->LocalPosition().x, 1.0f);
    EXPECT_EQ(Scenes::Find("Post 2")->LocalPosition().x, 2.0f);
    EXPECT_EQ(Scenes::Find("Post 3")->LocalPosition().x, 3.0f);
}

TEST_F(ObjectBuilderTest, ScenePathsReachAcrossTheTree) {
    // A leading slash starts at the scene's roots, ".." at the parent, and "." is the object
    // itself. A colon picks one component by its key.
    LoadScene(R"([
        {"name": "Player", "components": {"ContentLamp": {}}},
        {"name": "Village", "children": [
            {"name": "Gate", "components": {"ContentLamp": {}, "ContentLamp#left": {"brightness": 3}}},
            {"name": "Shrine", "components": {
                "ContentLamp": {"target": "/Player", "partner": "../Gate:ContentLamp#left"},
                "ContentLamp#self": {"target": ".", "partner": "/Village/Gate"}}}
        ]}
    ])");
    const Ref<SceneObject> shrine = Scenes::Find("Village/Shrine");
    EXPECT_EQ(LampOf(shrine).target, Scenes::Find("Player"));
    // 3 is the brightness of "#left"; the Gate's plain lamp would give 1.
    EXPECT_EQ(LampOf(shrine).partner->brightness, 3.0f);
    EXPECT_EQ(LampOf(shrine, "ContentLamp#self").target, shrine);
    // Without a colon the path leads to the component under the plain key, not to "#left".
    EXPECT_EQ(LampOf(shrine, "ContentLamp#self").partner.Get(), &LampOf(Scenes::Find("Village/Gate")));
}

TEST_F(ObjectBuilderTest, ASpawnedObjectReachesWhatIsAlreadyThere) {
    LoadScene(R"([{"name": "Gate", "components": {"ContentLamp": {}}}])");
    // Uses a field of the object as the call: "SceneObject.active" is set to the "with" value when
    // the event fires.
    const Ref<ContentLamp> lamp = Spawn<ContentLamp>(R"({"name": "Lever", "components": {"ContentLamp": {
        "partner": "/Gate", "lit": [{"target": "/Gate", "call": "SceneObject.active", "with": false}]}}})");
    EXPECT_EQ(lamp->partner.Get(), &LampOf(Scenes::Find("Gate")));
    EXPECT_EQ(lamp->loads, 1);
    // The spawned lamp has woken by the time Spawn returns, with no frame run.
    EXPECT_TRUE(lamp->HasWoken());
    lamp->lit.Invoke();
    EXPECT_FALSE(Scenes::Find("Gate")->ActiveSelf());
    EXPECT_FALSE(Scenes::Find("Gate")->IsActive());
}

TEST_F(ObjectBuilderTest, LayersAreNamedAsTheProjectListsThem) {
    const Ref<SceneObject> object = Spawn(R"({"name": "Hero", "layer": "Player", "components": {
        "ContentLamp": {"hits": ["Enemy", "Walls"]}, "ContentLamp#all": {"hits": "all"}}})");
    EXPECT_EQ(object->GetLayer(), Layer::Named("Player"));
    // Copies the mask, so the checks below work on a value of their own.
    const LayerMask hits = LampOf(object).hits;
    EXPECT_TRUE(hits.Contains(Layer::Named("Walls")));
    EXPECT_FALSE(hits.Contains(Layer::Named("Player")));
    EXPECT_EQ(LampOf(object, "ContentLamp#all").hits, LayerMask::All());
    // A mask is written as a list of layer names and a single layer as a plain string.
    EXPECT_EQ(WriteValue(hits).Dump(), R"(["Enemy","Walls"])");
    EXPECT_EQ(ReadRecord<LayerMask>(WriteValue(hits)), hits);
    EXPECT_EQ(WriteValue(Layer::Named("Water")).Dump(), R"("Water")");

    ExpectError(R"(test: Villain/layer: no layer "Enmey" (did you mean "Enemy"?))");
    // The misspelt layer is reported, yet the object is still made and falls back to the default
    // layer.
    EXPECT_EQ(Spawn(R"({"name": "Villain", "layer": "Enmey"})")->GetLayer(), Layer());
}

TEST_F(ObjectBuilderTest, WiredEventsPassTheirArgumentOrTheirOwn) {
    // With no "target" the call goes to the panel itself. With no "with" it passes on the event's
    // argument, so 0.5 reaches only the first call. A target may also be an asset.
    const Ref<SceneObject> object = Spawn(R"({"name": "Panel", "components": {
        "ContentLamp": {"dimmed": [{"call": "ContentLamp.SetLevel"},
                                   {"target": "Bulb", "call": "ContentLamp.SetLevel", "with": 0.25},
                                   {"target": "Bulb", "call": "ContentLamp.brightness", "with": 4},
                                   {"target": "items/key", "call": "ContentKey.worth", "with": 9}]}},
        "children": [{"name": "Bulb", "components": {"ContentLamp": {}}}]})");
    LampOf(object).dimmed.Invoke(0.5f);
    EXPECT_EQ(LampOf(object).lastLevel, 0.5f);
    EXPECT_EQ(LampOf(object->Find("Bulb")).lastLevel, 0.25f);
    EXPECT_EQ(LampOf(object->Find("Bulb")).brightness, 4.0f);
    // The call changes the one loaded key, whose file says 7.
    EXPECT_EQ(Content::Load<ContentKey>("items/key")->worth, 9);
}

TEST_F(ObjectBuilderTest, AWiredCallThatCannotBeMadeIsReported) {
    // The number after "lit" is the call's place in the list, counted from 0.
    ExpectError(R"(test: Panel/ContentLamp/lit/0: "ContentLamp.SetLevel" takes a float: give it "with")");
    ExpectError(R"(test: Panel/ContentLamp/lit/1: no method or field of ContentLamp "Lihgt" (did you mean "Light"?))");
    const Ref<SceneObject> object = Spawn(R"({"name": "Panel", "components": {"ContentLamp": {"lit": [
        {"call": "ContentLamp.SetLevel"}, {"call": "ContentLamp.Lihgt"}, {"call": "ContentLamp.Light"}]}}})");
    LampOf(object).lit.Invoke();
    // The two bad calls are dropped and the good one after them still runs.
    EXPECT_EQ(LampOf(object).lights, 1);
}

} // namespace
} // namespace Velmora
