/*
 * Checks that a label component keeps the Text beside it in step with the selected locale, the
 * variables in its entry and its own arguments. Each test spawns an object with both components
 * and reads the shown string back from the Text. The fixture registers a group with two variables,
 * and changing them through its member is what triggers a refresh.
 */
#include "Engine/Localization/LocalizedLabel.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Text.h"

#include "Support/GameTest.h"

#include <fmt/format.h>

namespace Velmora {
namespace {

class LocalizedLabelTest : public GameTest {
public:
    LocalizedLabelTest() {
        // No default locale is named here; the tests still start in English and fall back to it.
        AddFile("localization/settings.json", R"({"type": "LocaleSettings", "locales": [
            {"code": "en", "name": "English"}, {"code": "fr", "name": "Français"}]})");
        AddFile("localization/en/Menu.json",
                R"({"type": "StringTable", "entries": {"jump": "Press {keys.jump} to jump", "coins": "{0} coins"}})");
        // The coins entry is left out on purpose, so that a French label has to fall back.
        AddFile("localization/fr/Menu.json",
                R"({"type": "StringTable", "entries": {"jump": "{keys.jump} pour sauter"}})");
        Localization::AddVariables("keys", keys);
    }

    struct Keys : VariablesGroup {
        StringVariable jump{"Space"};
        StringVariable dash{"Z"};
        LocalVariable* FindVariable(std::string_view name) override {
            return name == "jump" ? &jump : name == "dash" ? &dash : nullptr;
        }
    } keys;
};

TEST_F(LocalizedLabelTest, KeepsItsTextTranslatedThroughLocaleAndVariableChanges) {
    const Ref<LocalizedLabel> label = Spawn<LocalizedLabel>(R"({"name": "Prompt", "components": {
        "Text": {}, "LocalizedLabel": {"table": "Menu", "key": "jump"}}})");
    const Ref<Text> text = label->GetComponent<Text>();
    std::vector<std::string> updates;
    // Subscribed after the spawn, so the first English text is not among the updates.
    label->updated.Subscribe(owner, [&](std::string shown) { updates.push_back(shown); });
    EXPECT_EQ(text->GetText(), "Press Space to jump");

    Localization::SelectLocale("fr");
    EXPECT_EQ(text->GetText(), "Space pour sauter");
    {
        // Three changes fall into one batch. The label refreshes when it closes and sees just the
        // final value X; A does not reach the updates.
        const VariableBatch batch;
        keys.jump.Set("A");
        keys.dash.Set("B");
        keys.jump.Set("X");
    }
    EXPECT_EQ(text->GetText(), "X pour sauter");
    EXPECT_EQ(updates, (std::vector<std::string>{"Space pour sauter", "X pour sauter"})) << "one refresh per batch";

    // The new entry shows at once, with 12 filling {0}.
    label->SetEntry("Menu", "coins", {12});
    EXPECT_EQ(text->GetText(), "12 coins") << "missing in French, so English";
}

TEST_F(LocalizedLabelTest, ADisabledLabelWaitsAndAMissingEntryShowsItsName) {
    const Ref<LocalizedLabel> label = Spawn<LocalizedLabel>(R"({"name": "Prompt", "components": {
        "Text": {}, "LocalizedLabel": {"table": "Menu", "key": "nothing"}}})");
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "Menu/nothing");
    label->SetEntry("Menu", "jump");
    // While disabled the label ignores the variable change and keeps its old text; enabling it
    // translates afresh, so the change made meanwhile is not lost.
    label->SetEnabled(false);
    keys.jump.Set("Enter");
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "Press Space to jump");
    label->SetEnabled(true);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "Press Enter to jump");
}

TEST_F(LocalizedLabelTest, TheContentCheckReportsAnEntryThatIsMissing) {
    // The key is misspelt on purpose; the mistake must be found in the template without spawning
    // it.
    AddFile("templates/prompt.json",
            R"({"components": {"Text": {}, "LocalizedLabel": {"table": "Menu", "key": "jmp"}}})");
    const std::vector<std::string> mistakes = Content::CheckAll();
    // Other content may have mistakes too, so one message must name both this file and this key.
    // On failure the whole list is printed.
    const auto found = std::find_if(mistakes.begin(), mistakes.end(), [](const std::string& mistake) {
        return mistake.find("templates/prompt.json") != std::string::npos &&
               mistake.find("no entry \"jmp\"") != std::string::npos;
    });
    EXPECT_NE(found, mistakes.end()) << fmt::format("{}", fmt::join(mistakes, "\n"));
}

} // namespace
} // namespace Velmora
