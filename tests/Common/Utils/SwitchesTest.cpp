/*
 * Drives the index and key switches, the activation helpers, the reference dependents and the
 * target-finding scripts through probes that record their callbacks, then compares the records
 * with expected lists. Exact list comparison means that a surplus or repeated callback fails a
 * test just as an absent one does. The probes named in JSON are registered through VELMORA_TYPE,
 * whose bodies hand over the fields of their template base. ProbeDependent is added from code
 * instead and shares one static record, so its test has to empty that first.
 */
#include "Support/GameTest.h"

#include "Common/Utils/IndexedActivationHelper.h"
#include "Common/Utils/MonoSwitch.h"
#include "Common/Utils/RefDependentBehaviour.h"
#include "Common/Utils/ScriptFor.h"
#include "Engine/Content/Type.h"

namespace Velmora {

using namespace Common;

class ProbeWordSwitch : public MonoSwitch<std::string> {
public:
    std::vector<std::string> refreshes;

private:
    // Receives the states' values, not their keys: going from "shut" to "open" is recorded as "go
    // away>come in".
    void Refresh(const std::string& previous, const std::string& current) override {
        refreshes.push_back(previous + ">" + current);
    }
};

class ProbeIndexSwitch : public MonoIndexedSwitch<std::string> {
public:
    std::vector<std::pair<int, int>> refreshes;

private:
    // On the first refresh previous is -1, which stands for no state yet.
    void Refresh(int previous, int index) override { refreshes.emplace_back(previous, index); }
};

class ProbeAnchor : public MonoBehaviour {};

class ProbeDependent : public RefDependentBehaviour<ProbeAnchor> {
public:
    // Static because the test counts calls over several instances, some of them already destroyed.
    // It outlives a test, so clear it before use.
    static inline std::vector<std::string> calls;

private:
    // Reads the reference straight away, so the reference must be set before Activate runs.
    void Activate() override { calls.push_back("activate " + Reference()->Name()); }
    void Deactivate() override { calls.push_back("deactivate"); }
};

class ProbeScript : public ScriptFor<ProbeAnchor> {
public:
    int inits = 0;

private:
    void OnInit() override { ++inits; }
};

// The macro body registers the base template's fields, which is what lets JSON set "states" and
// "startingState" on the probe.
VELMORA_TYPE(ProbeWordSwitch, MonoBehaviour) {
    MonoSwitch<std::string>::DescribeFields(type);
}
VELMORA_TYPE(ProbeIndexSwitch, MonoBehaviour) {
    MonoIndexedSwitch<std::string>::DescribeFields(type);
}
VELMORA_TYPE(ProbeAnchor, MonoBehaviour) {}
VELMORA_TYPE(ProbeScript, MonoBehaviour) {
    ScriptFor<ProbeAnchor>::DescribeFields(type);
}

using SwitchesTest = GameTest;

namespace {
// Starting at 2, the last of three states, makes the very first NextState wrap.
constexpr const char* ThreeStates = R"({"name": "Lamp", "components": {"ProbeIndexSwitch": {
    "states": ["dim", "warm", "harsh"], "startingIndex": 2}}})";
}

TEST_F(SwitchesTest, AnIndexedSwitchStartsAtItsStartingIndexAndWrapsBothWays) {
    const Ref<ProbeIndexSwitch> lamp = Spawn<ProbeIndexSwitch>(ThreeStates);
    EXPECT_EQ(lamp->CurrentValue(), "harsh");
    // Wraps from 2 to 0, and the next call wraps back from 0 to 2.
    lamp->NextState();
    lamp->PreviousState();
    // Index 2 is already current, so no refresh is recorded. Index 5 is outside 0 to 2: it is
    // logged and leaves the current index alone.
    lamp->SetState(2);
    lamp->SetState(5);
    EXPECT_EQ(lamp->refreshes, (std::vector<std::pair<int, int>>{{-1, 2}, {2, 0}, {0, 2}}));
    EXPECT_EQ(Logged("Lamp: MonoIndexedSwitch tried to set invalid index 5."), 1);
    EXPECT_EQ(lamp->CurrentIndex(), 2);
}

TEST_F(SwitchesTest, AnIndexedSwitchSetBeforeItWakesSkipsItsStartingIndex) {
    const Ref<SceneObject> parent = SceneObject::Create("Off");
    // The parent is switched off before the lamp is spawned under it, so the lamp can be given a
    // state before it wakes.
    parent->SetActive(false);
    const Ref<ProbeIndexSwitch> lamp = Spawn<ProbeIndexSwitch>(ThreeStates, parent);
    // Steps from -1 to 0. Waking must then leave that choice in place, so the record holds {-1, 0}
    // and nothing about startingIndex 2.
    lamp->NextState();
    parent->SetActive(true);
    EXPECT_EQ(lamp->refreshes, (std::vector<std::pair<int, int>>{{-1, 0}}));

    const Ref<ProbeIndexSwitch> fresh = Make<ProbeIndexSwitch>();
    fresh->states = {"a", "b", "c"};
    // The current index is still -1, so stepping back over three states gives -1 - 1 + 3 = 1, not
    // the last index 2.
    fresh->PreviousState();
    EXPECT_EQ(fresh->CurrentIndex(), 1) << "from no state, the last but one";
}

TEST_F(SwitchesTest, ANamedSwitchRefreshesOnNewKeysAndReportsMissingOnes) {
    const Ref<ProbeWordSwitch> sign = Spawn<ProbeWordSwitch>(R"({"name": "Sign", "components": {"ProbeWordSwitch": {
        "states": {"open": "come in", "shut": "go away"}, "startingState": "shut"}}})");
    // "shut" is the starting state already, so this adds no refresh. The unknown key "gone"
    // further down is logged and leaves "open" current.
    sign->SetState("shut");
    sign->SetState("open");
    sign->SetState("gone");
    EXPECT_EQ(sign->refreshes, (std::vector<std::string>{">go away", "go away>come in"}));
    EXPECT_EQ(sign->CurrentKey(), "open");
    EXPECT_EQ(Logged("Sign: MonoSwitch could not find state 'gone'."), 1);

    const Ref<ProbeWordSwitch> blank = Make<ProbeWordSwitch>();
    EXPECT_TRUE(blank->refreshes.empty()) << "no starting state, no refresh";
}

TEST_F(SwitchesTest, AnActivationHelperCallsOnlyTheItemsThatCrossTheIndex) {
    std::vector<std::pair<int, bool>> calls;
    // Items from 0 up to and including the active index are on. The helper starts at -1, with
    // everything off.
    IndexedActivationHelper<int> helper({0, 1, 2, 3, 4},
                                        {&owner, [&](int item, bool on) { calls.emplace_back(item, on); }});
    struct Case {
        int index;
        std::vector<std::pair<int, bool>> calls;
        int stored;
    };
    // The rows share one helper, so each starts from the index the row before stored and their
    // order matters. Going from 2 to 0 switches off just 1 and 2, in ascending order. 7 is clamped
    // to the last index 4, and -5 to -1, which switches everything off.
    for (const Case& test : std::vector<Case>{
             {2, {{0, true}, {1, true}, {2, true}}, 2},
             {0, {{1, false}, {2, false}}, 0},
             {7, {{1, true}, {2, true}, {3, true}, {4, true}}, 4},
             {-5, {{0, false}, {1, false}, {2, false}, {3, false}, {4, false}}, -1},
         }) {
        calls.clear();
        helper.SetActiveIndex(test.index);
        EXPECT_EQ(calls, test.calls) << test.index;
        EXPECT_EQ(helper.CurrentIndex(), test.stored);
    }

    // With no items the highest index is -1, so asking for 3 stores -1. The callback here takes no
    // arguments, which the helper accepts too.
    IndexedActivationHelper<int> none({}, {&owner, [&] { calls.emplace_back(-1, true); }});
    none.SetActiveIndex(3);
    EXPECT_EQ(none.CurrentIndex(), -1);
    // An empty callback is refused on construction, before any index is set.
    EXPECT_THROW(IndexedActivationHelper<int>({1}, {}), ArgumentError);
}

TEST_F(SwitchesTest, AnActivationHelperWithAParameterPassesItToEveryCall) {
    std::vector<std::string> calls;
    IndexedActivationHelper<std::string, float> helper({"a", "b"},
                                                       {&owner, [&](const std::string& item, bool on, float speed) {
                                                            calls.push_back(fmt::format("{} {} {}", item, on, speed));
                                                        }});
    helper.SetActiveIndex(1, 0.5f);
    // Reset switches off the items that were on, from the front of the list, and hands them its
    // own parameter 2 in place of the earlier 0.5.
    helper.Reset(2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a true 0.5", "b true 0.5", "a false 2", "b false 2"}));
}

TEST_F(SwitchesTest, AReferenceReachesTheDependentsOnTheObjectAndOnlyThoseDeactivate) {
    ProbeDependent::calls.clear();
    const Ref<ProbeAnchor> enemy = Make<ProbeAnchor>();
    const Ref<SceneObject> projectile = SceneObject::Create("Projectile");
    projectile->AddComponent<ProbeDependent>();
    projectile->AddComponent<ProbeDependent>();
    const Ref<SceneObject> child = SceneObject::Create("Spark", projectile);
    child->AddComponent<ProbeDependent>();
    const Ref<SceneObject> waiting = SceneObject::Create("Waiting");
    waiting->AddComponent<ProbeDependent>();

    // Reaches the two dependents on the projectile itself, not the one on its child and not the
    // one on the separate object.
    ProvideReference<ProbeAnchor>(*projectile, enemy);
    EXPECT_EQ(ProbeDependent::calls, (std::vector<std::string>{"activate ProbeAnchor", "activate ProbeAnchor"}));
    projectile->Destroy();
    waiting->Destroy();
    Step();
    // Four dependents existed, but just the two that had been given a reference report a
    // deactivation.
    EXPECT_EQ(std::count(ProbeDependent::calls.begin(), ProbeDependent::calls.end(), "deactivate"), 2);
}

TEST_F(SwitchesTest, AScriptFindsItsTargetByHierarchyByContentOrByCode) {
    // Spawned before the boss, whose "Named" child refers to it by the path "/Other".
    const Ref<ProbeAnchor> other = Spawn<ProbeAnchor>(R"({"name": "Other", "components": {"ProbeAnchor": {}}})");
    const Ref<SceneObject> boss = Spawn(R"({"name": "Boss", "components": {"ProbeAnchor": {}}, "children": [
        {"name": "Bar", "components": {"ProbeScript": {}}},
        {"name": "Named", "components": {"ProbeScript": {"provider": "ByInspector", "inspectorRef": "/Other"}}},
        {"name": "Coded", "components": {"ProbeScript": {"provider": "ByScript"}}}]})");
    const auto script = [&](const char* name) { return boss->Find(name)->GetComponent<ProbeScript>(); };

    EXPECT_EQ(script("Bar")->Target(), boss->GetComponent<ProbeAnchor>());
    EXPECT_EQ(script("Named")->Target(), other);
    EXPECT_TRUE(script("Named")->IsByInspector());
    // With the provider ByScript, OnInit waits until Init hands over a target, so this has to be
    // read before that call.
    EXPECT_EQ(script("Coded")->inits, 0);
    script("Coded")->Init(other);
    EXPECT_EQ(script("Coded")->Target(), other);

    const Ref<ProbeScript> alone = Make<ProbeScript>();
    EXPECT_EQ(alone->inits, 1) << "OnInit runs even when the hierarchy holds no target";
    EXPECT_TRUE(alone->Target().IsAbsent());
}

} // namespace Velmora
