/*
 * Checks three small widgets with real text objects and key taps: a label bound to a stat, a set
 * of labels filled from named members, and a skip prompt. Each test spawns its own object tree and
 * reads the result from the child objects that the component names.
 */
#include "Engine/Input/InputTest.h"

#include "Common/StatVariables/StatModifier.h"
#include "Common/StatVariables/StatVariable.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Common/UI/Widgets/Labels.h"
#include "Common/UI/Widgets/SkipTrigger.h"
#include "Engine/Text/Text.h"

namespace Velmora {

using namespace Common;

namespace {

using LabelsTest = InputTest;

TEST_F(LabelsTest, AStatLabelShowsTheFormattedStatAndFollowsIt) {
    const Ref<SceneObject> hero = Spawn(R"({"name": "Hero", "components": {"StatsHolder": {}}, "children": [
        {"name": "Label", "components": {"Text": {}, "StatLabel": {"statId": "speed", "text": ".",
            "format": "{0:0}"}}}]})");
    // The stat is created after the label is spawned but before the first step. The format rounds
    // to whole numbers: 4.6 shows as 5.
    hero->GetComponent<StatsHolder>()->CreateStat("speed", 4.6f);
    Step();
    const Ref<Text> text = hero->Find("Label")->GetComponent<Text>();
    EXPECT_EQ(text->GetText(), "5");
    hero->GetComponent<StatsHolder>()->AddModifier("speed", "boots", StatModifier::Additive(6));
    // 4.6 + 6 = 10.6 shows as 11. No step lies between, so the label must react to the change
    // itself.
    EXPECT_EQ(text->GetText(), "11");
}

/// A slot summary that knows two names.
struct Summary : INamedMembers {
    DataValue GetMember(std::string_view name) const override {
        if (name == "title")
            return DataValue("Chapter 2");
        if (name == "finished")
            return DataValue(true);
        // An empty value is how a member reports that it does not know the name.
        return {};
    }
};

TEST_F(LabelsTest, AGenericLabelSetShowsNamedMembersAndNothingForUnknownNames) {
    const Ref<GenericLabelSet> set = Spawn<GenericLabelSet>(R"({"name": "Slot", "components": {"GenericLabelSet": {
        "labels": {"title": "Title", "hours": "Hours"}, "boolToggles": {"finished": "Done"},
        "presenceToggles": {"hours": "Clock"}}}, "children": [
        {"name": "Title", "components": {"Text": {}}}, {"name": "Hours", "components": {"Text": {"text": "old"}}},
        {"name": "Done", "active": false}, {"name": "Clock"}]})");
    // "hours" is unknown to Summary, so its label must lose the text "old" and its presence toggle
    // must switch Clock off.
    set->Refresh(Summary{});
    const SceneObject& slot = set->GetObject();
    EXPECT_EQ(slot.Find("Title")->GetComponent<Text>()->GetText(), "Chapter 2");
    EXPECT_EQ(slot.Find("Hours")->GetComponent<Text>()->GetText(), "");
    EXPECT_TRUE(slot.Find("Done")->ActiveSelf());
    EXPECT_FALSE(slot.Find("Clock")->ActiveSelf());
    EXPECT_EQ(set->Type(), typeid(Summary));
}

TEST_F(LabelsTest, ASkipWithConfirmationTakesTwoPressesAndHappensOnce) {
    const Ref<SkipTrigger> skip = Spawn<SkipTrigger>(R"({"name": "Skip", "components": {"SkipTrigger": {
        "requireConfirmation": true, "instruction": "Prompt", "skipInputs": ["input/VelmoraInput#UI/Submit"]}},
        "children": [{"name": "Prompt"}]})");
    int skips = 0;
    skip->skipEvent.Subscribe(owner, [&] { ++skips; });
    Step();
    EXPECT_FALSE(skip->GetObject().Find("Prompt")->ActiveSelf());
    Tap("enter");
    EXPECT_TRUE(skip->GetObject().Find("Prompt")->ActiveSelf());
    EXPECT_EQ(skips, 0);
    Tap("enter");
    // The first press showed the prompt and the second skipped; this third one must not raise the
    // event again.
    Tap("enter");
    EXPECT_EQ(skips, 1);
    skip->GetObject().Destroy();
    Step();
    EXPECT_TRUE(Game().GetAction("UI/Submit").IsEnabled()) << "shared actions stay enabled";
}

} // namespace
} // namespace Velmora
