/*
 * Checks how attack presets of a step library are looked up, expanded into tree nodes, searched
 * for their first preparation and measured in steps, and how a hitbox property check compares
 * flags. The fixture spawns an enemy and parses a small JSON library built from probe steps. A
 * probe writes its index and the extra behaviours meant for it into a task's name, so the
 * expansion test compares names and never starts a tree.
 */
#include "VelmoraGame/EnemyLogic/Attacks/AttackStepLibrary/EnemyAttackStepLibraryGraph.h"

#include "Engine/BehaviourTrees/BehaviourTrees.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackStepLibrary/HitboxPropertyCheck.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/HitStepNodes.h"
#include "VelmoraGame/EnemyLogic/Support/EnemyFixture.h"

#include <fmt/format.h>

namespace Velmora {
namespace Game {

/// A step that builds one task named "<node>@<index>+<indices of the extra behaviours it was given for its index>".
class LibraryProbeStep : public HitActionStepNodeBase {
public:
    // The indices in `extraBehaviours` are compared with `startIndex` as they stand, so the caller
    // must have shifted them already. Node "two" built at 4 with the pair {4, extra} yields
    // "two@4+extra"; a pair for index 3 is passed over.
    std::vector<std::shared_ptr<Node>> BuildStepTreeNodes(const GraphNode&, EnemyImpl&,
                                                          const ExtraStepBehaviours& extraBehaviours,
                                                          int startIndex) const override {
        std::string name = fmt::format("{}@{}", Name(), startIndex);
        for (const ExtraStepBehaviour& extra : extraBehaviours)
            if (extra.index == startIndex)
                name += "+" + extra.node->Name();
        return {std::make_shared<Action>(), std::make_shared<NameProbe>(name)};
    }

    class NameProbe : public Task {
    public:
        explicit NameProbe(std::string name) : Task(std::move(name)) {}

    protected:
        void DoStart() override { Stopped(true); }
        void DoStop() override { Stopped(false); }
    };
};

} // namespace Game

using Game::HitActionStepNodeBase;
using Game::LibraryProbeStep;

// Lets the JSON below create this class through "type": "LibraryProbeStep".
VELMORA_TYPE(LibraryProbeStep, HitActionStepNodeBase) {}

namespace {

using namespace Game;

// Each probe step builds two tasks, so the indices of a preset count steps, not tasks.
constexpr const char* Library = R"({"type": "EnemyAttackStepLibraryGraph", "nodes": {
    "combo":  {"type": "EnemyAttackPreset", "id": "combo", "steps": "one", "properties": ["extra"]},
    "one":    {"type": "LibraryProbeStep", "nextStep": "two"},
    "two":    {"type": "LibraryProbeStep"},
    "extra":  {"type": "ExtraStepBehavioursPropertyNodeBase", "stepIndex": 1},
    "again":  {"type": "EnemyAttackPreset", "id": "combo"},
    "single": {"type": "EnemyAttackPreset", "id": "single", "steps": "three"},
    "three":  {"type": "LibraryProbeStep"}}})";

class AttackStepLibraryTest : public EnemyFixture {
protected:
    AttackStepLibraryTest() {
        SpawnEnemy(R"({"type": "EnemyStanceAsset"})");
        library = AddAsset<EnemyAttackStepLibraryGraph>("attacks/library", Library);
    }
    EnemyAttackStepLibraryGraph* library = nullptr;
};

TEST_F(AttackStepLibraryTest, PresetsAreFoundByIdTheFirstOfTwoWinning) {
    // Two presets carry the id "combo"; comparing with the node of that name shows that "again"
    // was not returned.
    EXPECT_EQ(library->GetAttackPreset("combo"), library->FindNode("combo"));
    EXPECT_EQ(library->GetAttackPreset("single"), library->FindNode("single"));
    EXPECT_EQ(library->GetAttackPreset("Combo"), nullptr);
    // The list keeps duplicate ids, one entry for each preset node.
    EXPECT_EQ(library->GetAttackIds(), (std::vector<std::string>{"combo", "combo", "single"}));
}

TEST_F(AttackStepLibraryTest, APresetNumbersItsStepsFromWhereItStandsAndShiftsItsExtraBehaviours) {
    const EnemyAttackPreset& preset = *library->GetAttackPreset("combo");
    const GraphNode& parent = *library->FindNode("combo");
    std::vector<std::string> names;
    // Building starts at 3, so the preset's own stepIndex 1 becomes 3 + 1 = 4 and lands on the
    // second step. Nodes named "Action" are the probes' padding tasks.
    for (const auto& node : preset.BuildStepTreeNodes(parent, Impl(), {}, 3))
        if (node->Name() != "Action")
            names.push_back(node->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"one@3", "two@4+extra"}));

    // A pair it was given already is not added twice.
    const auto* extra = dynamic_cast<const ExtraStepBehavioursPropertyNodeBase*>(library->FindNode("extra"));
    names.clear();
    // The pair {4, extra} equals the one the preset derives itself and must appear once on "two".
    // The pair {3, extra} has another index, so the same node also reaches "one".
    for (const auto& node : preset.BuildStepTreeNodes(parent, Impl(), {{4, extra}, {3, extra}}, 3))
        if (node->Name() != "Action")
            names.push_back(node->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"one@3+extra", "two@4+extra"}));
}

TEST_F(AttackStepLibraryTest, TheFirstPreparationIsFoundThroughAPresetStepThatComesFirst) {
    // The preset step names its library by the path this graph is added under, so "inner" is
    // looked up in the same graph; both strings must stay equal.
    auto* nested = AddAsset<EnemyAttackStepLibraryGraph>("attacks/nested", R"({"type": "EnemyAttackStepLibraryGraph",
        "nodes": {
            "outer":   {"type": "EnemyAttackPreset", "id": "outer", "steps": "use.attack"},
            "use":     {"type": "PresetActionStepNode", "library": "attacks/nested", "id": "inner",
                        "nextStep": "ownPrep.attack"},
            "ownPrep": {"type": "PrepHitStepNode"},
            "inner":   {"type": "EnemyAttackPreset", "id": "inner", "steps": "pause"},
            "pause":   {"type": "EmptyHitStepNode", "nextStep": "innerPrep.attack"},
            "innerPrep": {"type": "PrepHitStepNode"},
            "none":    {"type": "EnemyAttackPreset", "id": "none", "steps": "rest"},
            "rest":    {"type": "RecoverHitStepNode"}}})");
    // The search goes from "use" into "inner", passes the pause and ends at "innerPrep"; "ownPrep"
    // comes after the preset step and loses. A preset holding only a recovery gives null.
    EXPECT_EQ(nested->GetAttackPreset("outer")->GetFirstPrep(), nested->FindNode("innerPrep"));
    EXPECT_EQ(nested->GetAttackPreset("none")->GetFirstPrep(), nullptr);
}

TEST_F(AttackStepLibraryTest, APresetStepCountsTheStepsItExpandsToAndRefusesToHoldItself) {
    auto* nested = AddAsset<EnemyAttackStepLibraryGraph>("attacks/lengths", R"({"type": "EnemyAttackStepLibraryGraph",
        "nodes": {
            "outer": {"type": "EnemyAttackPreset", "id": "outer", "steps": "lead.attack"},
            "lead":  {"type": "EmptyHitStepNode", "nextStep": "use.attack"},
            "use":   {"type": "PresetActionStepNode", "library": "attacks/lengths", "id": "pair"},
            "pair":  {"type": "EnemyAttackPreset", "id": "pair", "steps": "a.attack"},
            "a":     {"type": "EmptyHitStepNode", "nextStep": "b.attack"},
            "b":     {"type": "RecoverHitStepNode"},
            "loop":  {"type": "EnemyAttackPreset", "id": "loop", "steps": "again.attack"},
            "again": {"type": "PresetActionStepNode", "library": "attacks/lengths", "id": "loop"},
            "lost":  {"type": "PresetActionStepNode", "library": "attacks/lengths", "id": "nowhere"}}})");
    const auto step = [&](const char* name) -> const PresetActionStepNode& {
        return *dynamic_cast<const PresetActionStepNode*>(nested->FindNode(name));
    };
    // "use" expands to "a" and "b", hence 2; "lead" belongs to "outer" and is not counted.
    EXPECT_EQ(step("use").GetPathLengthDebug(), 2);
    step("use").LengthCheck();
    EXPECT_EQ(Logged("Length of preset is 2"), 1);
    // The only step of "loop" is "again", which refers back to "loop", so counting must throw
    // instead of recursing forever. The id "nowhere" matches no preset and is a different error.
    EXPECT_THROW(step("again").GetPathLengthDebug(), InvalidOperationError);
    EXPECT_THROW(step("lost").GetPathLengthDebug(), MissingKeyError);
}

TEST(HitboxPropertyCheckTest, ComparesActionFlags) {
    struct Case {
        HitboxPropertyCheck::Comparison comparison;
        int flags;
        bool passes;
    };
    // The check's own value is 1 throughout. Contains accepts further bits, so 3 (1 | 2) passes
    // and 2 fails; AllMatch does not, so 3 fails.
    const Case cases[] = {
        {HitboxPropertyCheck::Comparison::Contains, 1, true},  {HitboxPropertyCheck::Comparison::Contains, 3, true},
        {HitboxPropertyCheck::Comparison::Contains, 2, false}, {HitboxPropertyCheck::Comparison::AllMatch, 1, true},
        {HitboxPropertyCheck::Comparison::AllMatch, 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ((HitboxPropertyCheck{1, c.comparison}.Perform(c.flags)), c.passes) << c.flags;
    // A value outside the enumerators must throw, not count as a mismatch. The extra parentheses
    // stop the macro from splitting its argument at the comma inside the braces.
    EXPECT_THROW((HitboxPropertyCheck{1, static_cast<HitboxPropertyCheck::Comparison>(5)}.Perform(1)), OutOfRangeError);
}

} // namespace
} // namespace Velmora
