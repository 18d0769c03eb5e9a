/*
 * Loads small scenes from JSON text and checks the order of the start-up hooks, how services are
 * looked up, and which root counts as current during a scene change. The probe components write a
 * line to one shared journal from their hooks, so a single vector comparison shows how root,
 * services and plain components interleave. The fixture points that journal at its own vector
 * while a test lives. The last two tests need no loaded scene and check the state table and the
 * scene name helpers directly.
 */
#include "Support/GameTest.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/SceneStructure/ObjectStateTable.h"
#include "Common/SceneStructure/SceneHelpers.h"
#include "Engine/Content/Type.h"

namespace Velmora {

using namespace Common;

namespace {
// Components are created by the scene loader and have no reference to the fixture, so they reach
// its vector through this pointer. Null means that no fixture is listening, and notes are dropped.
std::vector<std::string>* journal = nullptr;
void Note(std::string line) {
    if (journal)
        journal->push_back(std::move(line));
}
} // namespace

class ProbeScene : public MonoScene {
    void BeforeInitialize() override { Note("before initialize"); }
    void OnInitialize() override { Note("initialize"); }
    void OnEarlyStart() override { Note("early start"); }
};

class IProbeService {
public:
    virtual ~IProbeService() = default;
};

class ProbeService : public SceneComponent, public IProbeService {
public:
    std::string label;

private:
    VELMORA_DESCRIBED;
    void OnAwake() override { Note("wake " + label); }
    void Start() override { Note("start " + label); }
};

class ProbeSpecialService : public ProbeService {};

/// A plain component that the scene order puts before the root.
class ProbeBystander : public MonoBehaviour {
    void Awake() override { Note("bystander wake"); }
    void Start() override { Note("bystander start"); }
};

VELMORA_TYPE(ProbeScene, MonoScene) {}
VELMORA_TYPE(ProbeService, SceneComponent) {
    // Lets the scene text set the label. It has to be filled in before OnAwake, or the expected
    // line "wake a" would lack its name.
    type.Field("label", &ProbeService::label);
}
VELMORA_TYPE(ProbeSpecialService, ProbeService) {}
VELMORA_TYPE(ProbeBystander, MonoBehaviour) {}

class MonoSceneTest : public GameTest {
protected:
    MonoSceneTest() { journal = &lines; }
    // Runs before lines is destroyed, so a hook that fires later in the teardown writes nothing
    // instead of touching a dead vector.
    ~MonoSceneTest() override { journal = nullptr; }

    // Puts the given object or comma-separated objects between the bystander and the root. The
    // root comes last on purpose: if it still initialises first, that is due to the starter and
    // not to its place in the list.
    static std::string Scene(const std::string& services) {
        return R"([{"name": "Early", "components": {"ProbeBystander": {}}},)" + services +
               R"(, {"name": "Root", "components": {"ProbeScene": {}, "SceneStarter": {}}}])";
    }

    std::vector<std::string> lines;
};

TEST_F(MonoSceneTest, TheStarterInitialisesTheRootBeforeAnythingWakesAndStartsItFirst) {
    const Ref<MonoSceneManager> manager = MonoSceneManager::Instance();
    manager->SceneCreated.Subscribe(owner, [&] { Note("created"); });
    manager->SceneStarted.Subscribe(owner, [&] { Note("started"); });
    LoadScene(Scene(R"({"name": "Service", "components": {"ProbeService": {"label": "a"}}})"));
    // The root's two initialise steps enclose "created" and precede both wakes. Its early start
    // and "started" then come before the first Start, although the bystander stands earlier in the
    // scene.
    EXPECT_EQ(lines, (std::vector<std::string>{"before initialize", "created", "initialize", "bystander wake", "wake a",
                                               "early start", "started", "bystander start", "start a"}));
    EXPECT_EQ(MonoScene::Current(), manager->CurrentScene());
    EXPECT_TRUE(MonoScene::GetCurrentAs<ProbeScene>());
}

TEST_F(MonoSceneTest, ServicesAreFoundByClassOrInterfaceInTheOrderTheyWoke) {
    LoadScene(Scene(R"({"name": "A", "components": {"ProbeService": {"label": "a"}}},
        {"name": "B", "components": {"ProbeSpecialService": {"label": "b"}}})"));
    // Both services match ProbeService, since the special one derives from it. The one that woke
    // first is returned, hence "a".
    EXPECT_EQ(GetSceneComponent<ProbeService>()->label, "a");
    EXPECT_EQ(GetSceneComponent<ProbeSpecialService>()->label, "b");
    const Ref<IProbeService> service = GetSceneComponent<IProbeService>();
    ASSERT_TRUE(service);
    EXPECT_EQ(dynamic_cast<ProbeService&>(*service).label, "a");
    // A class that none of the scene's services has gives a null reference, not an exception.
    EXPECT_FALSE(GetSceneComponent<MonoSceneManager>());
}

TEST_F(MonoSceneTest, CurrentNamesTheOldRootUntilTheNewOneInitialises) {
    LoadScene(Scene(R"({"name": "A", "components": {"ProbeService": {}}})"));
    const Ref<MonoScene> first = MonoScene::Current();
    bool sawOld = false;
    // Fires inside the second LoadScene, after the old scene has gone and before the new root
    // initialises. As sawOld starts false, the test also fails if the event never comes.
    Scenes::Unloaded().Subscribe(owner, [&] { sawOld = MonoScene::Current() == first; });
    LoadScene(Scene(R"({"name": "A", "components": {"ProbeService": {}}})"));
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(MonoScene::Current());
    EXPECT_NE(MonoScene::Current(), first);
}

TEST_F(MonoSceneTest, ObjectStatesAreKeptByIdAndAMissingOneFails) {
    ObjectStateTable table;
    EXPECT_THROW(table.GetState<int>("door"), MissingKeyError);
    EXPECT_EQ(table.GetOrCreateDefault("door", 3), 3);
    // The first call stored 3, so the default of 5 is ignored.
    EXPECT_EQ(table.GetOrCreateDefault("door", 5), 3);
    // An id is not tied to its first type: the int is replaced by text, after which reading an int
    // fails as a bad cast and not as a missing key.
    table.SetState<std::string>("door", "open");
    EXPECT_EQ(table.GetState<std::string>("door"), "open");
    EXPECT_THROW(table.GetState<int>("door"), InvalidCastError);
}

TEST_F(MonoSceneTest, SceneHelpersNameScenesAndFindThemInAList) {
    EXPECT_EQ(SceneHelpers::SceneNameOf("content/scenes/forest.json"), "forest");
    const std::vector<std::string> scenes{"title", "forest"};
    EXPECT_EQ(SceneHelpers::GetSceneByID(scenes, "forest"), (std::pair<std::string, int>{"forest", 1}));
    // An unknown name is handed back with index -1, so callers have to check the index and not the
    // name.
    EXPECT_EQ(SceneHelpers::GetSceneByID(scenes, "cave"), (std::pair<std::string, int>{"cave", -1}));
}

} // namespace Velmora
