/*
 * Exercises string lookup, locale choice, variables and the content check against a small set of
 * tables. English is the default locale and has every entry, French has only a part of them, and
 * pt-BR is listed without any table, so the gaps themselves are what the tests rely on. Lookups go
 * to the selected locale first and then to the default one. Locale and variable changes are
 * observed by counting the notices that subscribers receive.
 */
#include "Engine/Localization/Localization.h"

#include "Engine/Content/Content.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

class LocalizationTest : public GameTest {
public:
    LocalizationTest() {
        AddFile("localization/settings.json", R"({"type": "LocaleSettings", "defaultLocale": "en", "locales": [
            {"code": "en", "name": "English"}, {"code": "fr", "name": "Français"}, {"code": "pt-BR", "name": "Português"}
        ]})");
        AddFile("localization/en/Quiz.json", R"({"type": "StringTable", "entries": {
            "hello": "Hello", "blank": "", "only-en": "Only in English", "count": "{0} of {1:00}",
            "prompt": "Press {keys.jump}"
        }})");
        AddFile("localization/fr/Quiz.json",
                R"({"type": "StringTable", "entries": {"hello": "Bonjour", "blank": ""}})");
    }
};

TEST_F(LocalizationTest, FallsBackToTheDefaultLocaleAndTellsMissingFromEmpty) {
    ASSERT_TRUE(Localization::SelectLocale("fr"));
    EXPECT_EQ(Localization::Find("Quiz", "hello"), "Bonjour");
    // The French table exists but lacks this entry, so the fallback works entry by entry and not
    // just for whole tables.
    EXPECT_EQ(Localization::Find("Quiz", "only-en"), "Only in English");
    // An entry that is present but empty counts as found; only an absent one gives nullopt.
    EXPECT_EQ(Localization::Find("Quiz", "blank"), "");
    EXPECT_EQ(Localization::Find("Quiz", "nothing"), std::nullopt);
    EXPECT_EQ(Localization::Find("NoSuchTable", "hello"), std::nullopt);
    // Where Find reports absence, Get returns table and key joined by a slash, so a gap is visible
    // on screen, and logs it.
    EXPECT_EQ(Localization::Get("Quiz", "nothing"), "Quiz/nothing");
    EXPECT_EQ(Logged("no entry \"nothing\""), 1);
}

TEST_F(LocalizationTest, SelectingRaisesTheChangeOnlyForAnotherAvailableLocale) {
    int changes = 0;
    Localization::LocaleChanged().Subscribe(owner, [&] { ++changes; });
    EXPECT_EQ(Localization::SelectedLocale(), "en");
    // An unlisted locale is refused with false. Choosing the current one succeeds, yet raises no
    // change, so subscribers do not refresh for nothing.
    EXPECT_FALSE(Localization::SelectLocale("de"));
    EXPECT_TRUE(Localization::SelectLocale("en"));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Localization::SelectLocale("fr"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::SelectedLocale(), "fr");
}

TEST_F(LocalizationTest, MatchesPreferredLocalesByCodeThenLanguage) {
    EXPECT_EQ(Localization::MatchLocale("fr-CA"), "fr");
    // Codes are compared without regard to case, and the result has the spelling from the
    // settings.
    EXPECT_EQ(Localization::MatchLocale("PT-br"), "pt-BR");
    // No code equals pt-PT, so the language part pt decides and finds pt-BR. With no match in
    // either way the result is empty, not the default locale.
    EXPECT_EQ(Localization::MatchLocale("pt-PT"), "pt-BR");
    EXPECT_EQ(Localization::MatchLocale("de-DE"), "");
    EXPECT_EQ(Localization::MatchLocale(""), "");
}

TEST_F(LocalizationTest, TranslatesWithArgumentsAndVariables) {
    const FormatArgument arguments[] = {2, 5};
    EXPECT_EQ(Localization::Translate("Quiz", "count", arguments), "2 of 05");

    struct Keys : VariablesGroup {
        StringVariable jump{"Space"};
        LocalVariable* FindVariable(std::string_view name) override { return name == "jump" ? &jump : nullptr; }
    } keys;
    Localization::AddVariables("keys", keys);
    EXPECT_EQ(Localization::Translate("Quiz", "prompt"), "Press Space");
    Localization::RemoveVariables("keys");
    // Once the group is gone the placeholder cannot be filled, and Translate throws instead of
    // returning the raw text.
    EXPECT_THROW(Localization::Translate("Quiz", "prompt"), MissingKeyError);
}

TEST_F(LocalizationTest, VariableChangesInABatchNotifyOnce) {
    StringVariable first, second;
    int notices = 0;
    Localization::VariablesChanged().Subscribe(owner, [&] { ++notices; });
    first.Set("a");
    EXPECT_EQ(notices, 1);
    // Setting the value it already has is no change and sends no notice.
    first.Set("a");
    EXPECT_EQ(notices, 1);
    {
        const VariableBatch outer;
        first.Set("b");
        {
            // Batches nest: the end of the inner one sends nothing, and the end of the outer one
            // sends a single notice for both variables, taking the count from 1 to 2.
            const VariableBatch inner;
            second.Set("c");
        }
        EXPECT_EQ(notices, 1);
    }
    EXPECT_EQ(notices, 2);
    { const VariableBatch unchanged; }
    // A batch in which nothing was set ends silently.
    EXPECT_EQ(notices, 2);
}

TEST_F(LocalizationTest, TheCheckHoldsEveryLocaleToTheDefaultLocalesTablesAndEntries) {
    // Takes the place of the fixture's French table: only-en is left out and adieu has no English
    // counterpart, one mistake in each direction.
    AddFile("localization/fr/Quiz.json", R"({"type": "StringTable", "entries": {
        "hello": "Bonjour", "blank": "", "count": "{0} sur {1:00}", "prompt": "Appuie sur {keys.jump}", "adieu": "Adieu"
    }})");
    AddFile("localization/fr/Stray.json", R"({"type": "StringTable", "entries": {}})");
    std::vector<std::string> mistakes;
    // The check covers all content, so only messages about these two tables are kept; others would
    // upset the exact match below.
    for (const std::string& mistake : Content::CheckAll())
        if (mistake.find("/Quiz") != std::string::npos || mistake.find("/Stray") != std::string::npos)
            mistakes.push_back(mistake);
    // A locale that lacks a whole table gets one message for the table, not one for each of its
    // entries.
    EXPECT_THAT(mistakes,
                testing::UnorderedElementsAre(
                    "localization/settings.json: fr/Stray: a table that \"en\" does not have; remove it",
                    "localization/settings.json: fr/Quiz/only-en: not translated: add it to localization/fr/Quiz.json",
                    "localization/settings.json: fr/Quiz/adieu: an entry that \"en\" does not have; remove it",
                    "localization/settings.json: pt-BR/Quiz: no translation of this table: add "
                    "localization/pt-BR/Quiz.json"));
}

} // namespace
} // namespace Velmora
