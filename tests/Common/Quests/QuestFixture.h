#pragma once

#include "Support/GameTest.h"

#include "Common/Quests/QuestRunner.h"

#include <fmt/format.h>

namespace Velmora {

/// Quests written as a chain of steps "s0", "s1", ... that finish only when told to, each with the behaviours given
/// for it.
class QuestContentTest : public GameTest {
protected:
    struct StepSpec {
        /// The step's behaviour nodes, each as "name": {...}.
        std::vector<std::pair<std::string, std::string>> behaviours;
        std::string id;
    };

    /// `base` adds fields to the base node, such as `"repeatable": true`.
    const Common::QuestAsset* MakeQuest(const std::string& name, int steps, const std::string& base = "") {
        return MakeQuest(name, std::vector<StepSpec>(static_cast<std::size_t>(steps)), base);
    }

    const Common::QuestAsset* MakeQuest(const std::string& name, std::vector<StepSpec> steps,
                                        const std::string& base = "") {
        std::string nodes = fmt::format(R"("base": {{"type": "QuestBaseNode", "Id": "{}", "next": "s0"{}}})", name,
                                        base.empty() ? "" : ", " + base);
        for (std::size_t index = 0; index < steps.size(); ++index) {
            StepSpec& step = steps[index];
            std::string links;
            for (const auto& [behaviourName, behaviour] : step.behaviours) {
                links += (links.empty() ? "\"" : ", \"") + behaviourName + "\"";
                nodes += fmt::format(R"(, "{}": {})", behaviourName, behaviour);
            }
            const std::string next = index + 1 < steps.size() ? fmt::format(R"(, "next": "s{}")", index + 1) : "";
            nodes += fmt::format(R"(, "s{0}": {{"type": "QuestStepNode", "id": "{1}"{2}, "behaviours": [{3}]}})",
                                 index, step.id.empty() ? fmt::format("s{}", index) : step.id, next, links);
        }
        return AddAsset<Common::QuestAsset>(
            "quests/" + name, fmt::format(R"({{"type": "QuestAsset", "_guid": "guid-{}", "nodes": {{{}}}}})", name, nodes));
    }

    /// Finishes the running step of the quest by its id.
    static void FinishCurrentStep(Common::QuestRunner& runner, const Common::QuestAsset& quest) {
        const Common::QuestStepInstance* current = runner.GetOrCreateInstance(quest)->CurrentStep();
        ASSERT_NE(current, nullptr);
        runner.TriggerStepAdvance(quest, current->Id());
    }
};

/// With a quest runner of its own.
class QuestTest : public QuestContentTest {
protected:
    void FinishCurrentStep(const Common::QuestAsset& quest) { QuestContentTest::FinishCurrentStep(runner, quest); }

    Common::QuestRunner runner;
};

} // namespace Velmora
