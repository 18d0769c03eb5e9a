/*
 * Checks the order in which scene objects wake, start and are torn down, and how scene loads wait
 * for a frame and report back. Probe components append "Object:Hook" entries to one shared
 * journal; a test drives frames with Step and compares the joined entries with an exact sequence.
 * The journal outlives a single test, so the fixture empties it on construction, and tests empty
 * it again after setup or teardown that would otherwise leak into the next check.
 */
#include "Support/GameTest.h"

#include "Engine/Content/Type.h"

namespace Velmora {

namespace {

std::vector<std::string> journal;

// Reading also empties the journal, so each call returns just the entries made since the one
// before. Entries "A:Awake" and "B:Awake" give "A:Awake B:Awake"; with no entries the result is
// "", which is how the tests assert that nothing ran.
std::string Joined() {
    std::string text;
    for (const std::string& entry : journal)
        text += (text.empty() ? "" : " ") + entry;
    journal.clear();
    return text;
}

/// Notes the hooks that decide the order of a scene's start: "Object:Hook".
class OrderProbe : public MonoBehaviour {
protected:
    void Note(const char* hook) { journal.push_back(Name() + ":" + hook); }

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

/// Stands for a scene's starter, which must wake and start before everything else in its scene.
class EarlyProbe : public OrderProbe {
    // Lower values go first: the probe without an override is expected to come after this one,
    // even when it is listed earlier in the scene file.
    int ExecutionOrder() const override { return -1000; }
};

} // namespace

VELMORA_TYPE(OrderProbe, MonoBehaviour) {}
VELMORA_TYPE(EarlyProbe, OrderProbe) {}

class SceneOrderTest : public GameTest {
protected:
    SceneOrderTest() {
        journal.clear();
        AddFile("templates/order-probe.json", R"({
            "components": {"OrderProbe": {}},
            "children": [{"name": "Child", "components": {"OrderProbe": {}}}]
        })");
    }
    SceneObject* Template() { return Content::Load<SceneObject>("templates/order-probe"); }
};

TEST_F(SceneOrderTest, InstantiatingWakesUnderAnActiveParentAndStartsLater) {
    struct Case {
        const char* name;
        bool parentActive;
        bool deactivateAfter;
        std::string during, next;
    };
    const Case cases[] = {
        {"under an active parent", true, false, "order-probe:Awake Child:Awake order-probe:OnEnable Child:OnEnable",
         "order-probe:Start Child:Start"},
        {"under an inactive parent", false, false, "", ""},
        {"activated then deactivated", true, true,
         "order-probe:Awake Child:Awake order-probe:OnEnable Child:OnEnable order-probe:OnDisable Child:OnDisable", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto parent = SceneObject::Create("Parent");
        parent->SetActive(test.parentActive);
        Ref<SceneObject> copy = Instantiate(Template(), {parent, Vec3(2, 3, 0.5f)});
        // Deactivating happens before the first Step, so OnDisable is noted at once and the
        // expected next frame holds no Start.
        if (test.deactivateAfter)
            copy->SetActive(false);
        EXPECT_EQ(Joined(), test.during);
        // Checked in every case, so the position has to be applied even when no hook has run
        // because the parent is inactive.
        EXPECT_EQ(copy->Position(), Vec3(2, 3, 0.5f));
        EXPECT_FALSE(copy->IsTemplate());
        Step();
        EXPECT_EQ(Joined(), test.next);
        parent->Destroy();
        // Destroying the parent takes the copy with it, and its closing hooks may add entries;
        // this frame lets them run so that the clear below keeps them out of the next case.
        Step();
        journal.clear();
    }
}

TEST_F(SceneOrderTest, ACopyOfACopyIsANewObjectWithItsOwnComponents) {
    Ref<SceneObject> first = Instantiate(Template());
    Ref<SceneObject> second = Instantiate(first.Get(), {{}, Vec3(1, 0, 0)});
    EXPECT_NE(first, second);
    EXPECT_NE(first->GetComponent<OrderProbe>(), second->GetComponent<OrderProbe>());
    // Going from the child's component back up to the parent shows that the copied hierarchy is
    // joined to itself and not to the first copy.
    EXPECT_EQ(second->Find("Child")->GetComponent<OrderProbe>()->GetObject().Parent(), second);
    EXPECT_THROW(Instantiate(static_cast<const SceneObject*>(nullptr)), MissingObjectError);
}

TEST_F(SceneOrderTest, ASceneSwapDestroysTheOldThenReportsThenWakesTheNewStarterFirst) {
    LoadScene(R"([{"name": "Old", "components": {"OrderProbe": {}}}])");
    Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->AddComponent<OrderProbe>();
    kept->KeepAcrossScenes();
    // Lets Old and Kept run their opening hooks now, so that after the clear the journal holds the
    // swap alone.
    Step();
    journal.clear();
    // Writes into the same journal as the hooks, which makes the moment of the event visible
    // between the old scene's last hook and the new scene's first.
    Scenes::Unloaded().Subscribe(owner, [] { journal.push_back("Unloaded"); });

    AddFile("scenes/next.json", R"({"objects": [
        {"name": "New", "components": {"OrderProbe": {}}},
        {"name": "Starter", "components": {"EarlyProbe": {}}}
    ]})");
    const auto load = Scenes::Load("next");
    EXPECT_EQ(Joined(), "") << "the swap waits for the next frame";
    EXPECT_FALSE(load->done);
    Step();
    // Each phase runs over all new objects before the next begins, and Starter leads in each
    // although the file lists it second. Kept has no entry, so the swap neither disables nor wakes
    // it again.
    EXPECT_EQ(Joined(), "Old:OnDisable Old:OnDestroy Unloaded Starter:Awake New:Awake Starter:OnEnable New:OnEnable "
                        "Starter:Start New:Start");
    EXPECT_TRUE(load->done);
    EXPECT_EQ(load->progress, 1);
    EXPECT_EQ(Scenes::CurrentName(), "next");
    EXPECT_TRUE(kept) << "kept across scenes";
    EXPECT_TRUE(Scenes::Find("Starter"));
    EXPECT_FALSE(Scenes::Find("Old"));
}

TEST_F(SceneOrderTest, TheLastRequestOfAFrameLoadsAndEveryRequestReportsDone) {
    AddFile("scenes/first.json", R"({"objects": [{"name": "First"}]})");
    AddFile("scenes/second.json", R"({"objects": [{"name": "Second"}]})");
    const auto first = Scenes::Load("first");
    const auto second = Scenes::Load("second");
    Step();
    // The first request is done although its scene never became current, so done means that the
    // request is settled, not that its scene was loaded.
    EXPECT_TRUE(first->done);
    EXPECT_TRUE(second->done);
    EXPECT_EQ(Scenes::CurrentName(), "second");
    EXPECT_TRUE(Scenes::Find("Second"));
    EXPECT_FALSE(Scenes::Find("First"));
}

TEST_F(SceneOrderTest, ScenesAreNamedByFileAndTheProjectsFirstSceneComesFirst) {
    AddFile("project.json", R"({"type": "ProjectSettings", "firstScene": "zzz", "layers": ["Default"]})");
    AddFile("scenes/aaa.json", R"({"objects": []})");
    AddFile("scenes/zzz.json", R"({"objects": []})");
    Restart();
    const std::vector<std::string> names = Scenes::Names();
    // Other scenes may exist as well, so only a lower bound is required; it guards the two indexed
    // reads below.
    ASSERT_GE(names.size(), 2u);
    // By name "zzz" would follow "aaa", so its place at index 0 can only come from the firstScene
    // setting.
    EXPECT_EQ(names[0], "zzz");
    EXPECT_EQ(names[1], "aaa");
    Scenes::Load(0);
    Step();
    EXPECT_EQ(Scenes::CurrentName(), "zzz");
    EXPECT_THROW(Scenes::Load("no-such-scene"), ContentError);
    // Valid indexes end at size - 1, so the size itself is the first one out of range.
    EXPECT_THROW(Scenes::Load(static_cast<int>(names.size())), ContentError);
}

} // namespace Velmora
