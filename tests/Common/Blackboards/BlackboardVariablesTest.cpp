/*
 * Checks blackboard variables from authored asset to stored value, together with their checks and
 * the components that drive them from scene objects. A test writes a variable as JSON, gets it
 * back as a typed asset, and then acts on it directly or through a spawned component. The value
 * lives in the manager's board under the variable's id, so a test can also read or overwrite it
 * there, past the asset. Where notifications are counted, the listener is added before the first
 * read, because that read already writes.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/VariableComponents.h"
#include "Engine/Content/Type.h"

namespace Velmora {

using namespace Common;

namespace {

class BlackboardVariablesTest : public GameTest {
protected:
    // The path and the _id share one name, so the variable made as "open" is what a component
    // finds under vars/open. The extra text is pasted in just before the closing brace and has to
    // bring its own leading comma.
    template <class T>
    const T* Variable(const std::string& id, const std::string& extra = "") {
        return AddAsset<T>("vars/" + id, R"({"type": ")" + ShortTypeName(typeid(T)) + R"(", "_id": ")" + id +
                                             R"(", "scope": "Game")" + extra + "}");
    }

    // Returns an index to pass to Calls. The counter is owned by both the callback and counts_, so
    // it keeps its address when the vector grows and lives as long as either holder.
    int Heard(const BlackboardVariable& variable) {
        auto count = std::make_shared<int>(0);
        BlackboardManager::Instance()->AddListener(variable, {&owner, [count] { ++*count; }});
        counts_.push_back(count);
        return static_cast<int>(counts_.size()) - 1;
    }
    int Calls(int listener) const { return *counts_[listener]; }

private:
    std::vector<std::shared_ptr<int>> counts_;
};

TEST_F(BlackboardVariablesTest, AFirstReadStoresTheDefaultInTheVariablesBoard) {
    const auto* lives = Variable<IntegerVariable>("lives", R"(, "defaultValue": 5)");
    const int heard = Heard(*lives);
    // This read finds nothing stored, writes the default 5 and so notifies once. The second read
    // finds the 5 and stays silent, which is why the count is 1 and not 2.
    EXPECT_EQ(lives->Value(), 5);
    EXPECT_EQ(BlackboardManager::Instance()->GetValue<int>("lives", BlackboardScope::Game), 5);
    EXPECT_EQ(lives->Value(), 5);
    EXPECT_EQ(Calls(heard), 1);

    lives->SetValue(2);
    EXPECT_EQ(lives->Value(), 2);
    EXPECT_EQ(Calls(heard), 2);

    const auto* armed = Variable<BoolVariable>("armed", R"(, "defaultValue": true)");
    // Stores the default without a read through the variable, so that code asking the manager
    // directly finds true.
    armed->ForceInitialized();
    EXPECT_TRUE(BlackboardManager::Instance()->GetValue<bool>("armed", armed->scope));
}

// The twelve notifications are nine raises and lowers, one forced value, one reset and the single
// store of the default at the first raise.
TEST_F(BlackboardVariablesTest, FlagsCountRaisesAndLowersAndNotifyEachStep) {
    const auto* flag = Variable<FlagVariable>("door-held");
    const int heard = Heard(*flag);
    flag->Raise();
    flag->Raise();
    flag->Lower();
    EXPECT_EQ(flag->Value(), 1);
    EXPECT_TRUE(flag->IsUp());
    flag->Lower();
    // The count is signed and not clamped: from 1, two lowers lead to 0 and then -1. The next
    // raise only gets back to 0, which still isn't up, and three more make 3.
    flag->Lower();
    EXPECT_EQ(flag->Value(), -1);
    flag->Raise();
    EXPECT_FALSE(flag->IsUp());
    flag->Raise();
    flag->Raise();
    flag->Raise();
    EXPECT_EQ(flag->Value(), 3);
    // Forcing replaces the count instead of adding to it, so 3 becomes 1 and a single Lower would
    // then bring the flag down.
    flag->ForceValueTo(true);
    EXPECT_EQ(flag->Value(), 1);
    flag->Reset();
    EXPECT_EQ(flag->Value(), 0);
    // Each raise and lower reads (storing the default once) and writes.
    EXPECT_EQ(Calls(heard), 12);
}

TEST_F(BlackboardVariablesTest, ChecksTestTheirKindsValue) {
    const auto* ratio = Variable<FloatVariable>("ratio");
    FloatVariable::Check atLeastTwo;
    atLeastTwo.condition = VariableComparison::GTorEqual;
    atLeastTwo.comparison = 2;
    ratio->SetValue(2.0f);
    EXPECT_TRUE(atLeastTwo.PerformOn(*ratio));
    // A check that rounded the value would take 1.99 for 2 and pass.
    ratio->SetValue(1.99f);
    EXPECT_FALSE(atLeastTwo.PerformOn(*ratio));

    struct Case {
        VariableComparison condition;
        int value;
        bool expected;
    };
    const auto* count = Variable<IntegerVariable>("count");
    // The variable stands on the left of the comparison and 3 on the right: 3 > 3 fails, 3 >= 3
    // passes, 2 < 3 passes and 4 <= 3 fails.
    for (const Case& c : {Case{VariableComparison::GreaterThan, 3, false}, Case{VariableComparison::GTorEqual, 3, true},
                          Case{VariableComparison::LessThan, 2, true}, Case{VariableComparison::LTOrEqual, 4, false},
                          Case{VariableComparison::Equal, 3, true}}) {
        IntegerVariable::Check check;
        check.condition = c.condition;
        check.comparison = 3;
        count->SetValue(c.value);
        EXPECT_EQ(check.PerformOn(*count), c.expected) << EnumName(c.condition) << " " << c.value;
    }
    IntegerVariable::Check broken;
    // A condition outside the known comparisons throws; it doesn't quietly count as not met.
    broken.condition = static_cast<VariableComparison>(9);
    EXPECT_THROW(broken.PerformOn(*count), OutOfRangeError);

    // Another kind written under the same id is a cast error.
    BlackboardManager::Instance()->SetValue("count", true, BlackboardScope::Game);
    EXPECT_THROW(IntegerVariable::Check().PerformOn(*count), InvalidCastError);
    EXPECT_THROW(count->Value(), InvalidCastError);
}

// The test keeps its own reference to the object throughout, so the last result comes from the
// object being destroyed, not from the reference going away. Nobody writes the variable in
// between.
TEST_F(BlackboardVariablesTest, ATransformCheckFailsForADestroyedObject) {
    const auto* target = Variable<TransformVariable>("target");
    TransformVariable::Check present;
    EXPECT_FALSE(present.PerformOn(*target));
    const Ref<SceneObject> object = SceneObject::Create("Target");
    target->SetValue(object);
    EXPECT_TRUE(present.PerformOn(*target));
    object->Destroy();
    Step();
    EXPECT_FALSE(present.PerformOn(*target));
}

TEST_F(BlackboardVariablesTest, TheContentCheckKeepsSceneObjectsOutOfTheSavedBoard) {
    AddFile("vars/saved-target.json", R"({"type": "TransformVariable", "_id": "saved-target", "scope": "Game"})");
    AddFile("vars/nameless.json", R"({"type": "BoolVariable", "_id": "", "scope": "Scene"})");
    // The mistakes are joined into one text, so the order in which files are checked doesn't
    // matter. The path at the start of each expected message ties it to its file.
    std::string mistakes;
    for (const std::string& mistake : Content::CheckAll())
        mistakes += mistake + "\n";
    EXPECT_NE(mistakes.find("vars/saved-target.json: the Game board is saved"), std::string::npos) << mistakes;
    EXPECT_NE(mistakes.find("vars/nameless.json: a blackboard variable needs an \"_id\""), std::string::npos)
        << mistakes;
}

TEST_F(BlackboardVariablesTest, TriggersCountTheirFiring) {
    const auto* bell = Variable<TriggerVariable>("bell");
    // A check with its default settings fails at zero firings and passes at two, since the
    // variable keeps a count and not a momentary signal.
    TriggerVariable::Check fired;
    EXPECT_FALSE(fired.PerformOn(*bell));
    bell->Fire();
    bell->Fire();
    EXPECT_EQ(bell->Value(), 2);
    EXPECT_TRUE(fired.PerformOn(*bell));
}

TEST_F(BlackboardVariablesTest, EachKindMakesItsOwnCheck) {
    const BlackboardVariable* kinds[] = {Variable<BoolVariable>("b"),      Variable<FlagVariable>("f"),
                                         Variable<IntegerVariable>("i"),   Variable<FloatVariable>("x"),
                                         Variable<TransformVariable>("t"), Variable<TriggerVariable>("g")};
    for (const BlackboardVariable* kind : kinds) {
        const auto check = kind->GenerateCheck();
        // Dereferencing the check makes typeid give its dynamic type, which has to agree with what
        // the variable declares in CheckType.
        EXPECT_EQ(typeid(*check), kind->CheckType()) << kind->TypeName();
    }
}

TEST_F(BlackboardVariablesTest, PrintsItsValue) {
    const auto* seen = Variable<BoolVariable>("seen", R"(, "defaultValue": true)");
    // Nothing was written before, so the printed True is the authored default.
    seen->Debug_PrintValue();
    EXPECT_EQ(Logged("Var seen(BoolVariable) has Value True"), 1);
}

TEST_F(BlackboardVariablesTest, AFlagToggleHoldsOneRaiseAndDropsItWhenDestroyed) {
    const auto* flag = Variable<FlagVariable>("lit");
    const Ref<FlagVariableMonoToggle> toggle = Spawn<FlagVariableMonoToggle>(
        R"({"name": "Torch", "components": {"FlagVariableMonoToggle": {"variable": "vars/lit", "startingState": false}}})");
    // The toggle remembers its state, and setting the same state again doesn't raise again: the
    // count goes 1, 0, 1, 1. Without that memory the last call would make it 2, and destroying the
    // toggle would leave one raise behind.
    toggle->SetState(true);
    toggle->SetState(false);
    toggle->SetState(true);
    toggle->SetState(true);
    EXPECT_EQ(flag->Value(), 1);
    toggle->GetObject().Destroy();
    Step();
    EXPECT_EQ(flag->Value(), 0);
}

TEST_F(BlackboardVariablesTest, EnableHooksDriveFlagsAndFloats) {
    const auto* busy = Variable<FlagVariable>("busy");
    const auto* speed = Variable<FloatVariable>("speed", R"(, "defaultValue": 1.25)");
    const Ref<SceneObject> object = Spawn(R"({"name": "Boost", "components": {
        "RaiseFlagWhileEnabled": {"variable": "vars/busy"},
        "IncrementFloatWhileEnabled": {"variable": "vars/speed", "amount": 0.5}}})");
    EXPECT_TRUE(busy->IsUp());
    // 1.25 + 0.5 is exact in binary, so plain equality holds here.
    EXPECT_EQ(speed->Value(), 1.75f);
    // Each round takes the contribution away and gives it back, so the object ends active with one
    // raise and one increment. The final deactivation must then leave exactly the starting values,
    // with no drift from the repeats.
    for (int i = 0; i < 3; ++i) {
        object->SetActive(false);
        object->SetActive(true);
    }
    object->SetActive(false);
    EXPECT_EQ(busy->Value(), 0);
    EXPECT_FLOAT_EQ(speed->Value(), 1.25f);
}

TEST_F(BlackboardVariablesTest, ASceneFlagIsBackAtZeroAfterASceneChange) {
    // Authored by hand because Variable writes the Game scope, and this test needs a board that a
    // scene change clears. If the hooks ran after the clearing, the lower would start from 0 and
    // leave -1.
    const auto* busy =
        AddAsset<FlagVariable>("vars/scene-busy", R"({"type": "FlagVariable", "_id": "scene-busy", "scope": "Scene"})");
    LoadScene(R"([{"name": "Crowd", "components": {"RaiseFlagWhileEnabled": {"variable": "vars/scene-busy"}}}])");
    EXPECT_EQ(busy->Value(), 1);
    // The old scene's disable hooks lower the flag before its board is cleared.
    LoadScene();
    EXPECT_EQ(busy->Value(), 0);
}

TEST_F(BlackboardVariablesTest, QuittingWithRaisedFlagsIsQuiet) {
    const auto* busy = Variable<FlagVariable>("quit-busy");
    Spawn(R"({"name": "Guards", "components": {"RaiseFlagWhileEnabled": {"variable": "vars/quit-busy"},
        "FlagVariableMonoToggle": {"variable": "vars/quit-busy"}}})");
    // One raise comes from each component. The toggle's startingState is left out here, and it
    // starts raised.
    EXPECT_EQ(busy->Value(), 2);
    // Their disable and destroy hooks lower the flag while the store is torn down, or after it is gone.
    Restart();
    EXPECT_EQ(Logged("singleton"), 0);
}

TEST_F(BlackboardVariablesTest, ABooleanToggleFlipsItsVariable) {
    const auto* open = Variable<BoolVariable>("open");
    const Ref<BooleanToggle> toggle =
        Spawn<BooleanToggle>(R"({"name": "Lever", "components": {"BooleanToggle": {"variable": "vars/open"}}})");
    // The variable has neither a default nor a written value yet and counts as false, so the first
    // firing gives true.
    toggle->Fire();
    EXPECT_TRUE(open->Value());
    toggle->Fire();
    EXPECT_FALSE(open->Value());
}

TEST_F(BlackboardVariablesTest, ToggleByDefaultValueReadsTheAuthoredDefaultOnly) {
    const auto* shown = Variable<BoolVariable>("shown", R"(, "defaultValue": true)");
    // Current value and default are made to differ. The lamp starts inactive and must become
    // active, which happens only if the default true is used; the current false would leave it
    // off.
    shown->SetValue(false);
    const Ref<SceneObject> root = Spawn(R"({"name": "Root", "children": [
        {"name": "Lamp", "active": false},
        {"name": "Switch", "components": {"ToggleByVarDefaultValue": {"variable": "vars/shown", "targets": ["../Lamp"]}}}]})");
    root->Find("Switch")->GetComponent<ToggleByVarDefaultValue>()->Fire();
    EXPECT_TRUE(root->Find("Lamp")->ActiveSelf());
}

} // namespace
} // namespace Velmora
