/*
 * Checks how conditions on blackboard variables are evaluated and how listeners turn changed
 * results into calls. A condition pairs a variable with a check of the matching kind; listeners
 * hold one condition or a tree of them, and subscribe to the variables they name. Writing a flag
 * therefore leads to a new evaluation and, when the result changes, to an up or down call, at once
 * or on the next frame if buffered. Probes record those calls in order, and later tests let
 * listeners authored in JSON act on real scene objects.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/ConditionListeners.h"
#include "Common/Blackboards/ManualConditionCheck.h"
#include "Common/Blackboards/VariableComponents.h"
#include "Common/Utils/TriggerComponents.h"
#include "Engine/Content/Type.h"

namespace Velmora {

using namespace Common;

namespace {

// Both hooks write to one list, so a test can compare the order of calls as well as their number.
class ProbeListener : public ConditionListenerBase {
public:
    std::vector<std::pair<bool, bool>> calls; // (up, first time)

    void OnIsUp(bool isFirstTime) override { calls.emplace_back(true, isFirstTime); }
    void OnIsDown(bool isFirstTime) override { calls.emplace_back(false, isFirstTime); }
};

// Counts how often conditions read it.
struct CountingCheck : StatusCheck<std::int32_t> {
    // Perform is const, so the counter has to be mutable to grow.
    mutable int performed = 0;
    bool Perform(std::int32_t value) const override {
        ++performed;
        return value > 0;
    }
};

// The base receives the flag as the list of variables to listen to, while flag_ keeps its own type
// so that IsUp can be called. A base constructor can't reach these overrides, so the first result
// has to wait for Init.
class ProbeManualCheck : public ManualConditionCheck {
public:
    ProbeManualCheck(const FlagVariable* flag)
        : ManualConditionCheck({static_cast<const BlackboardVariable*>(flag)}), flag_(flag) {}
    std::vector<bool> applied;

private:
    void Apply(bool value) override { applied.push_back(value); }
    bool IsConditionActive() override { return flag_->IsUp(); }
    const FlagVariable* flag_;
};

class ConditionListenerTest : public GameTest {
protected:
    // The flag "alarm" drives the conditions. The flag "bell" is a second operand in expressions
    // and the output of the toggles in the authored scene.
    ConditionListenerTest() {
        flag = AddAsset<FlagVariable>("vars/alarm", R"({"type": "FlagVariable", "_id": "alarm", "scope": "Scene"})");
        other = AddAsset<FlagVariable>("vars/bell", R"({"type": "FlagVariable", "_id": "bell", "scope": "Scene"})");
    }

    // Refresh has to come after the variable is set, because it chooses the check by the
    // variable's kind.
    static Condition FlagUp(const FlagVariable* variable) {
        Condition condition;
        condition.targetVariable = variable;
        condition.Refresh();
        return condition;
    }

    // The condition and the buffering are set before the step because the first result is
    // delivered during it. A test therefore starts with one recorded call, down and first time, as
    // long as the flag is at 0.
    Ref<ProbeListener> Listener(bool buffered = false) {
        const Ref<ProbeListener> listener = Make<ProbeListener>();
        listener->simpleCondition = FlagUp(flag);
        listener->bufferRefresh = buffered;
        Step();
        return listener;
    }

    const FlagVariable* flag = nullptr;
    const FlagVariable* other = nullptr;
};

using Calls = std::vector<std::pair<bool, bool>>;

TEST_F(ConditionListenerTest, HearsItsResultAtStartAndThenOnlyItsChanges) {
    const Ref<ProbeListener> listener = Listener();
    EXPECT_EQ(listener->calls, (Calls{{false, true}}));
    flag->Raise();
    // The count goes 1, 2, 1 and the flag is up throughout, so three writes give a single up call.
    flag->Raise();
    flag->Lower();
    EXPECT_EQ(listener->calls, (Calls{{false, true}, {true, false}}));
    // Repeats the current result without any change, and doesn't mark it as a first time.
    listener->ForceRetrigger();
    EXPECT_EQ(listener->calls.back(), std::make_pair(true, false));

    listener->GetObject().Destroy();
    Step();
    // The store still holds the dead listener's callback, which does nothing.
    EXPECT_NO_THROW(flag->Reset());
}

TEST_F(ConditionListenerTest, ABufferedListenerHearsOnceNextFrameForTheFinalResult) {
    const Ref<ProbeListener> listener = Listener(true);
    flag->Raise();
    flag->Lower();
    flag->Raise();
    // Still just the call from the start: three writes have happened, but the frame hasn't ended.
    EXPECT_EQ(listener->calls.size(), 1u);
    Step();
    EXPECT_EQ(listener->calls, (Calls{{false, true}, {true, false}}));

    // A change and its reversal still give one call, for the restored state.
    flag->Lower();
    flag->Raise();
    Step();
    EXPECT_EQ(listener->calls.back(), std::make_pair(true, false));
    // One call from the start and one for each of the two frames with writes.
    EXPECT_EQ(listener->calls.size(), 3u);
}

TEST_F(ConditionListenerTest, ADisabledListenerReactsAtOnceAndAgainWhenEnabled) {
    const Ref<ProbeListener> listener = Listener(true);
    flag->Raise();
    // Disabling delivers the waiting change right away. The step that follows adds nothing, so the
    // change isn't delivered a second time from the buffer.
    listener->GetObject().SetActive(false);
    EXPECT_EQ(listener->calls, (Calls{{false, true}, {true, false}}));
    Step();
    EXPECT_EQ(listener->calls.size(), 2u);
    // Enabling again repeats the up result although the flag hasn't moved. The next switch off and
    // on, with no write in between, adds no further call.
    listener->GetObject().SetActive(true);
    EXPECT_EQ(listener->calls.size(), 3u);
    listener->GetObject().SetActive(false);
    listener->GetObject().SetActive(true);
    EXPECT_EQ(listener->calls.size(), 3u);

    // While inactive, changes are not buffered.
    listener->GetObject().SetActive(false);
    flag->Lower();
    // The down call is there without a Step, even though this listener is buffered.
    EXPECT_EQ(listener->calls.back(), std::make_pair(false, false));
}

TEST_F(ConditionListenerTest, ExpressionsFoldEveryChildAndListenToEachVariableOnce) {
    ConditionNode leaf;
    leaf.self = FlagUp(flag);
    auto counting = std::make_unique<CountingCheck>();
    // The reference is taken before the check is moved away. Moving a unique_ptr leaves the object
    // where it is, so the counter stays readable while the listener's expression owns it.
    const CountingCheck& counter = *counting;
    leaf.self.check = std::move(counting);

    ConditionNode expression;
    expression.mode = ConditionNode::Mode::And;
    // Without children, And gives true and Or gives false, the neutral results of the two folds.
    EXPECT_TRUE(expression.PerformCheck());
    expression.mode = ConditionNode::Mode::Or;
    EXPECT_FALSE(expression.PerformCheck());
    // The flag is at 0, so the leaf's check fails, and the result stays false: invertExpression
    // doesn't turn a leaf's own result round. This call is also the first of the reads counted
    // below.
    leaf.invertExpression = true;
    EXPECT_FALSE(leaf.PerformCheck());

    expression.mode = ConditionNode::Mode::And;
    ConditionNode downFirst;
    downFirst.self = FlagUp(other);
    expression.children.push_back(std::move(downFirst));
    expression.children.push_back(std::move(leaf));
    ConditionNode again;
    again.self = FlagUp(flag);
    expression.children.push_back(std::move(again));
    // The list isn't reduced to distinct variables: bell appears once and alarm twice. Avoiding
    // double calls is left to the listener.
    EXPECT_EQ(expression.AllVariables().size(), 3u);

    const Ref<ProbeListener> listener = Make<ProbeListener>();
    listener->mode = ConditionListenerBase::Mode::Expression;
    listener->expression = std::move(expression);
    Step();
    // The first operand is down, and still the second was read.
    EXPECT_EQ(counter.performed, 2);
    flag->Raise();
    // One write of a variable named twice reaches the listener once.
    EXPECT_EQ(counter.performed, 3);
    // Alarm is already up, so this makes all three operands true and the And turns up.
    other->Raise();
    EXPECT_EQ(listener->calls.back(), std::make_pair(true, false));

    // The tree was moved into the listener, but the mode is set afresh here, and an unknown mode
    // throws instead of giving a result.
    expression.mode = static_cast<ConditionNode::Mode>(5);
    EXPECT_THROW(expression.PerformCheck(), NotImplementedError);
}

TEST_F(ConditionListenerTest, ConditionsRefreshTheirCheckToTheVariablesKind) {
    Condition condition;
    // Refresh reports whether it replaced the check. Without a variable there is nothing to choose
    // by, so it returns false, and evaluating such a condition throws.
    EXPECT_FALSE(condition.Refresh());
    EXPECT_THROW(condition.PerformCheck(), InvalidOperationError);
    condition.targetVariable = flag;
    // A check of the wrong kind is put in on purpose. The first Refresh swaps it for the flag's
    // own and returns true; the second finds it fitting and returns false.
    condition.check = std::make_unique<BoolVariable::Check>();
    EXPECT_TRUE(condition.Refresh());
    EXPECT_EQ(typeid(*condition.check), typeid(FlagVariable::Check));
    EXPECT_FALSE(condition.Refresh());
    // The flag is at 0, so the check fails and the inversion makes the condition true.
    condition.invert = true;
    EXPECT_TRUE(condition.PerformCheck());
}

TEST_F(ConditionListenerTest, FireCallbacksAuthoredInContent) {
    AddAsset<IntegerVariable>("vars/coins", R"({"type": "IntegerVariable", "_id": "coins", "scope": "Game"})");
    const Ref<SceneObject> object = Spawn(R"({"name": "Chest", "components": {"OnConditionFireCallbacks": {
        "ignoreDownOnFirstTime": true,
        "simpleCondition": {"targetVariable": "vars/coins",
                            "check": {"type": "IntegerVariable.Check", "condition": "GTorEqual", "comparison": 3}},
        "Up": [{"call": "SceneObject.active", "with": false}],
        "Down": [{"target": "/Chest/Lid", "call": "SceneObject.active", "with": false}]}},
        "children": [{"name": "Lid"}]})");
    // With no coins the first result is down, but ignoreDownOnFirstTime suppresses it, so the lid
    // stays active.
    Step();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(object->Find("Lid")->ActiveSelf());
    const auto* coins = Content::Load<IntegerVariable>("vars/coins");
    // 3 >= 3 turns the condition up, and the Up entry, having no target, switches off the chest
    // itself.
    coins->SetValue(3);
    EXPECT_FALSE(object->ActiveSelf());
    // The listener now sits on an inactive object and still has to react: 1 is below 3, so Down
    // switches off the lid.
    coins->SetValue(1);
    EXPECT_FALSE(object->Find("Lid")->ActiveSelf());
}

TEST_F(ConditionListenerTest, SetActiveOnChildrenReachesOnlyDirectChildren) {
    AddFile("vars/alarm.json", R"({"type": "FlagVariable", "_id": "alarm", "scope": "Scene"})");
    const Ref<SceneObject> object = Spawn(R"({"name": "Lights", "components": {"OnConditionSetActive": {
        "toggleTarget": "Children",
        "simpleCondition": {"targetVariable": "vars/alarm", "check": {"type": "FlagVariable.Check"}}}},
        "children": [{"name": "Lamp", "children": [{"name": "Bulb", "active": false}]}]})");
    Step();
    // The first result is down and switches the lamp off. Raising the flag switches it on, while
    // the bulb one level below keeps the inactive state it was authored with.
    EXPECT_FALSE(object->Find("Lamp")->ActiveSelf());
    flag->Raise();
    EXPECT_TRUE(object->Find("Lamp")->ActiveSelf());
    EXPECT_FALSE(object->Find("Lamp/Bulb")->ActiveSelf());
}

TEST_F(ConditionListenerTest, ToggleAndEnableListenersSwitchTheirTargets) {
    const Ref<SceneObject> object = Spawn(R"({"name": "Panel", "children": [
        {"name": "Listener", "components": {
            "OnConditionSetMonoToggle": {"targets": ["../Lit"], "targetsInverted": ["../Dark"],
                "simpleCondition": {"targetVariable": "vars/alarm", "check": {"type": "FlagVariable.Check"}}},
            "OnConditionSetBehaviourEnabled": {"targets": ["../Lit:FlagVariableMonoToggle"],
                "simpleCondition": {"targetVariable": "vars/alarm", "check": {"type": "FlagVariable.Check"}}},
            "OnConditionSetEnabledLegacy": {"targets": ["../Spare:OnUpdateTrigger"],
                "simpleCondition": {"targetVariable": "vars/alarm", "check": {"type": "FlagVariable.Check"}}}}},
        {"name": "Lit", "components": {"FlagVariableMonoToggle": {"variable": "vars/bell"}}},
        {"name": "Spare", "components": {"OnUpdateTrigger": {}}},
        {"name": "Dark", "components": {"FlagVariableMonoToggle": {"variable": "vars/bell"}}}]})");
    Step();
    const auto lit = object->Find("Lit")->GetComponent<FlagVariableMonoToggle>();
    const auto dark = object->Find("Dark")->GetComponent<FlagVariableMonoToggle>();
    // The first result is down, so the plain target is set to false and the inverted one to true.
    // The same result disables the components named after the colon in the other two target lists.
    EXPECT_EQ(lit->State(), false);
    EXPECT_EQ(dark->State(), true);
    const auto spare = object->Find("Spare")->GetComponent<OnUpdateTrigger>();
    EXPECT_FALSE(lit->IsEnabled());
    EXPECT_FALSE(spare->IsEnabled());
    flag->Raise();
    EXPECT_EQ(lit->State(), true);
    EXPECT_EQ(dark->State(), false);
    EXPECT_TRUE(lit->IsEnabled());
    EXPECT_TRUE(spare->IsEnabled());
    // Both toggles act on bell. Lit now holds its raise and Dark has dropped the one it had, which
    // leaves 1.
    EXPECT_EQ(other->Value(), 1);
}

TEST_F(ConditionListenerTest, ParticlesPlayWhileTheConditionIsUp) {
    const Ref<SceneObject> object = Spawn(R"({"name": "Smoke", "components": {
        "ParticleSystem": {"playOnAwake": true},
        "OnConditionToggleParticles": {"simpleCondition": {"targetVariable": "vars/alarm", "check": {"type": "FlagVariable.Check"}}}}})");
    Step();
    const auto particles = object->GetComponent<ParticleSystem>();
    // The system would play from the start by its own setting, so this shows that the first down
    // result stops it.
    EXPECT_FALSE(particles->IsPlaying());
    flag->Raise();
    EXPECT_TRUE(particles->IsPlaying());
}

TEST_F(ConditionListenerTest, TheContentCheckReportsChecksOfTheWrongKind) {
    AddFile("scenes/mistaken-conditions.json", R"({"objects": [
        {"name": "Simple", "components": {"OnConditionFireCallbacks": {
            "simpleCondition": {"targetVariable": "vars/alarm", "check": {"type": "BoolVariable.Check"}}}}},
        {"name": "Nested", "components": {"OnConditionSetActive": {"mode": "Expression",
            "expression": {"mode": "Or", "children": [
                {"self": {"targetVariable": "vars/bell", "check": {"type": "FlagVariable.Check"}}},
                {"self": {"targetVariable": "vars/bell"}}]}}}}]})");
    std::string mistakes;
    for (const std::string& mistake : Content::CheckAll())
        mistakes += mistake + "\n";
    // The message gives type names without the dot used in the authored "type" entries.
    EXPECT_NE(mistakes.find("simpleCondition: the check is a BoolVariableCheck, but the variable wants a "
                            "FlagVariableCheck"),
              std::string::npos)
        << mistakes;
    EXPECT_NE(mistakes.find("expression/children/1/self: the condition needs a \"check\""), std::string::npos)
        << mistakes;
    // The children are numbered from zero. The first one has a fitting check and must not be
    // reported along with its neighbour.
    EXPECT_EQ(mistakes.find("children/0"), std::string::npos) << mistakes;
}

TEST_F(ConditionListenerTest, AManualCheckAppliesItsFirstResultAndThenChanges) {
    ProbeManualCheck check(flag);
    // Init applies the current result even when it is false. Of the two raises after it, just the
    // first changes the result and is applied.
    check.Init();
    EXPECT_EQ(check.applied, std::vector<bool>{false});
    flag->Raise();
    flag->Raise();
    EXPECT_EQ(check.applied, (std::vector<bool>{false, true}));
    EXPECT_TRUE(check.IsActive());
    // After Dispose the reset from 2 to 0 isn't heard; otherwise a third entry, false, would
    // follow.
    check.Dispose();
    flag->Reset();
    EXPECT_EQ(check.applied.size(), 2u);
}

} // namespace
} // namespace Velmora
