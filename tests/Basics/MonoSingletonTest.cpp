/*
 * Tests the lifetimes of singletons that are built on first access and placed under a root for
 * their mode: scene, game session or application. Small probe classes pick one mode each, and the
 * tests then reset the session, load a scene or restart the run to see which instances survive.
 * Destruction after a reset is deferred to the end of the frame, so several checks depend on
 * whether Step has run yet. The log is part of the checked behaviour, with counts of its lines
 * showing how often roots and instances were made.
 */
#include "Support/GameTest.h"

#include "Basics/ConfigurableSingleton.h"
#include "Engine/Content/Type.h"

namespace Velmora {

using Basics::ConfigurableSingleton;
using Basics::MonoSingleton;
using Basics::MonoSingletonBase;

namespace {

class ProbeSceneSingleton : public MonoSingleton<ProbeSceneSingleton> {
    Mode InstanceMode() const override { return Mode::Scene; }
};

class ProbeSessionSingleton : public MonoSingleton<ProbeSessionSingleton> {
    Mode InstanceMode() const override { return Mode::GameSession; }
};

class ProbeApplicationSingleton : public MonoSingleton<ProbeApplicationSingleton> {
    Mode InstanceMode() const override { return Mode::Application; }
};

// Casts a number that is none of the modes used above, to reach the branch for a mode without a
// root.
class ProbeLostSingleton : public MonoSingleton<ProbeLostSingleton> {
    Mode InstanceMode() const override { return static_cast<Mode>(7); }
};

} // namespace

class ProbeSingletonConfigs : public Asset {
public:
    int level = 0;
};

VELMORA_TYPE(ProbeSingletonConfigs, Asset) {
    type.Field("level", &ProbeSingletonConfigs::level);
}

namespace {

class ProbeConfigured : public ConfigurableSingleton<ProbeConfigured, ProbeSingletonConfigs> {
public:
    // Both start with values OnAwake would not leave behind here, so a test can tell a hook that
    // ran from one that was skipped.
    int levelAtAwake = -1;
    bool sawItselfAtAwake = true;

private:
    Mode InstanceMode() const override { return Mode::GameSession; }
    void OnAwake() override {
        levelAtAwake = config->level;
        sawItselfAtAwake = HasInstance();
    }
};

// Reads singletons while the application quits, as disable and destroy hooks do.
struct QuitReadings {
    // Each flag starts as the opposite of what the test expects, so a hook that never runs makes
    // the test fail.
    bool aliveWhenDisabled = false;
    bool reachableWhenDestroyed = false;
    bool unbuiltAnswered = true;
};
// Kept outside the component because the test reads it after the component has been destroyed.
QuitReadings quitReadings;

class ReadsSingletonsAtQuit : public MonoBehaviour {
    void OnDisable() override {
        // Converting the Ref to bool asks whether the object is alive, which it still must be
        // while hooks for disabling run.
        quitReadings.aliveWhenDisabled = static_cast<bool>(ProbeApplicationSingleton::Instance());
    }
    void OnDestroy() override {
        // Torn down in the same batch: no longer alive, but still there to be written to.
        const Ref<ProbeApplicationSingleton> dying = ProbeApplicationSingleton::Instance();
        // IsAbsent tells a missing object from a destroyed one: the Ref may be dead here and still
        // point to an instance that answers calls.
        quitReadings.reachableWhenDestroyed = !dying.IsAbsent() && dying->ResetIndex() == 0;
        // No test step builds the scene singleton before this, so asking for it now is a request
        // to create one while quitting. It must come back absent, and it raises the error the test
        // announces.
        quitReadings.unbuiltAnswered = !ProbeSceneSingleton::Instance().IsAbsent();
    }
};

} // namespace

using MonoSingletonTest = GameTest;

TEST_F(MonoSingletonTest, FirstUseMakesAllRootsAndPlacesTheInstanceUnderItsOwn) {
    const Ref<ProbeSessionSingleton> instance = ProbeSessionSingleton::Instance();

    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetObject().Path(), "[SINGLETONS - GAME]/Singleton - ProbeSessionSingleton");
    for (const char* root : {"[SINGLETONS - SCENE]", "[SINGLETONS - GAME]", "[SINGLETONS - APPLICATION]"})
        EXPECT_TRUE(Scenes::Find(root)) << root;
    // Three roots are made but reported by a single line, as they are created together.
    EXPECT_EQ(Logged("Created Singleton parent"), 1);
    const auto& lines = LogLines();
    const auto parent = std::find(lines.begin(), lines.end(), "Created Singleton parent");
    const auto created = std::find(lines.begin(), lines.end(), "Created Singleton: ProbeSessionSingleton");
    // Compares positions in the log: the roots must be reported before the first instance.
    EXPECT_LT(parent, created);
    // Needed beside the order check, which would also pass if the line were missing and the search
    // had returned end().
    EXPECT_NE(created, lines.end());
    EXPECT_EQ(ProbeSessionSingleton::Instance(), instance);
    // The second access above must find the stored instance, not build another.
    EXPECT_EQ(Logged("Created Singleton: "), 1);
}

TEST_F(MonoSingletonTest, AResetRebuildsSessionSingletonsAtOnceButKeepsApplicationOnes) {
    const Ref<ProbeSessionSingleton> old = ProbeSessionSingleton::Instance();
    const Ref<ProbeApplicationSingleton> application = ProbeApplicationSingleton::Instance();
    const Ref<SceneObject> oldRoot = MonoSingletonBase::GameSessionSingletonsParent();

    // The session root is only marked for destruction here, so for the rest of the frame the old
    // and the fresh instance exist side by side.
    MonoSingletonBase::ResetsSession();
    EXPECT_EQ(Logged("SINGLETONS RESET"), 1);
    EXPECT_TRUE(ProbeSessionSingleton::HasInstance()) << "the old one lives until the frame ends";

    const Ref<ProbeSessionSingleton> fresh = ProbeSessionSingleton::Instance();
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(old) << "destroyed only at the end of the frame";
    EXPECT_EQ(ProbeSessionSingleton::Instance(), fresh);
    EXPECT_NE(MonoSingletonBase::GameSessionSingletonsParent(), oldRoot);
    EXPECT_EQ(fresh->GetObject().Parent(), MonoSingletonBase::GameSessionSingletonsParent());
    // One line from the first use and one from the rebuild after the reset.
    EXPECT_EQ(Logged("Created Singleton parent"), 2);

    // Two resets in a row with no access between them, so no new session singleton is built. With
    // the earlier one they bring the index to 3.
    MonoSingletonBase::ResetsSession();
    MonoSingletonBase::ResetsSession();
    EXPECT_EQ(ProbeApplicationSingleton::Instance(), application);
    EXPECT_EQ(MonoSingletonBase::GlobalResetIndex(), 3);

    // Ends the frame, which carries out the destructions the resets have queued.
    Step();
    EXPECT_FALSE(old);
    EXPECT_FALSE(ProbeSessionSingleton::HasInstance()) << "the second reset destroyed the fresh one's root";
    EXPECT_TRUE(application);
}

TEST_F(MonoSingletonTest, ASceneLoadRebuildsSceneSingletonsOnly) {
    const Ref<ProbeSceneSingleton> sceneOne = ProbeSceneSingleton::Instance();
    const Ref<ProbeSessionSingleton> session = ProbeSessionSingleton::Instance();

    // Unlike a session reset, the load needs no Step afterwards: the scene instance is gone as
    // soon as it returns.
    LoadScene();

    EXPECT_FALSE(sceneOne);
    EXPECT_FALSE(ProbeSceneSingleton::HasInstance());
    const Ref<ProbeSceneSingleton> sceneTwo = ProbeSceneSingleton::Instance();
    EXPECT_TRUE(sceneTwo);
    EXPECT_EQ(sceneTwo->GetObject().Parent()->Name(), "[SINGLETONS - SCENE]");
    EXPECT_EQ(ProbeSessionSingleton::Instance(), session);
    // The scene root went with its scene and is made again on the next use, which logs a second
    // line.
    EXPECT_EQ(Logged("Created Singleton parent"), 2);
}

TEST_F(MonoSingletonTest, ARootForAnUnknownModeIsNotImplemented) {
    // The wake succeeds; placing the instance fails, out of the access.
    EXPECT_THROW(ProbeLostSingleton::Instance(), NotImplementedError);
}

TEST_F(MonoSingletonTest, AConfigurableSingletonReadsTheFirstConfigAssetBeforeOnAwake) {
    // Added in reverse order on purpose: level 1 from a-probe must win, so the first asset goes by
    // name and not by when it was added.
    AddAsset<ProbeSingletonConfigs>("SingletonConfigs/b-probe", R"({"type": "ProbeSingletonConfigs", "level": 2})");
    AddAsset<ProbeSingletonConfigs>("SingletonConfigs/a-probe", R"({"type": "ProbeSingletonConfigs", "level": 1})");

    const Ref<ProbeConfigured> configured = ProbeConfigured::Instance();

    EXPECT_EQ(configured->Config()->level, 1);
    EXPECT_EQ(configured->levelAtAwake, 1);
    EXPECT_FALSE(configured->sawItselfAtAwake) << "the instance is stored only after its wake";
}

TEST_F(MonoSingletonTest, AConfigurableSingletonWithoutAssetIsStillBuiltButNotAwoken) {
    // Announced before the access, since building the singleton is what logs the error.
    ExpectError("There is no ProbeSingletonConfigs in \"SingletonConfigs\"");

    const Ref<ProbeConfigured> configured = ProbeConfigured::Instance();

    ASSERT_TRUE(configured);
    EXPECT_EQ(configured->Config(), nullptr);
    // Still the initial value, so OnAwake did not run; it would have dereferenced the null config.
    EXPECT_EQ(configured->levelAtAwake, -1);
    EXPECT_EQ(configured->GetObject().Name(), "Singleton - ProbeConfigured");
}

TEST_F(MonoSingletonTest, WhileQuittingALiveInstanceIsAnsweredButNothingIsBuilt) {
    // Builds the instance before quitting begins, so that the hooks have a live one to find.
    ProbeApplicationSingleton::PingInstance();
    Make<ReadsSingletonsAtQuit>();
    // The readings are global and may hold values from an earlier run of this test in the same
    // process.
    quitReadings = {};
    ExpectError("Trying to create a singleton while quitting. This is not allowed");

    // Quits the current run, which fires the disable and destroy hooks, and starts a new one.
    Restart();

    EXPECT_TRUE(quitReadings.aliveWhenDisabled);
    EXPECT_TRUE(quitReadings.reachableWhenDestroyed);
    EXPECT_FALSE(quitReadings.unbuiltAnswered);
    EXPECT_FALSE(ProbeApplicationSingleton::HasInstance()) << "a new run starts without singletons";
}

} // namespace Velmora
