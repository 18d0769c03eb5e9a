#include "Engine/Localization/Localization.h"

#include "Support/GameTest.h"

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
    EXPECT_EQ(Localization::Find("Quiz", "only-en"), "Only in English");
    EXPECT_EQ(Localization::Find("Quiz", "blank"), "");
    EXPECT_EQ(Localization::Find("Quiz", "nothing"), std::nullopt);
    EXPECT_EQ(Localization::Find("NoSuchTable", "hello"), std::nullopt);
    EXPECT_EQ(Localization::Get("Quiz", "nothing"), "Quiz/nothing");
    EXPECT_EQ(Logged("no entry \"nothing\""), 1);
}

TEST_F(LocalizationTest, SelectingRaisesTheChangeOnlyForAnotherAvailableLocale) {
    int changes = 0;
    Localization::LocaleChanged().Subscribe(owner, [&] { ++changes; });
    EXPECT_EQ(Localization::SelectedLocale(), "en");
    EXPECT_FALSE(Localization::SelectLocale("de"));
    EXPECT_TRUE(Localization::SelectLocale("en"));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Localization::SelectLocale("fr"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::SelectedLocale(), "fr");
}

TEST_F(LocalizationTest, MatchesPreferredLocalesByCodeThenLanguage) {
    EXPECT_EQ(Localization::MatchLocale("fr-CA"), "fr");
    EXPECT_EQ(Localization::MatchLocale("PT-br"), "pt-BR");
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
    EXPECT_THROW(Localization::Translate("Quiz", "prompt"), MissingKeyError);
}

TEST_F(LocalizationTest, VariableChangesInABatchNotifyOnce) {
    StringVariable first, second;
    int notices = 0;
    Localization::VariablesChanged().Subscribe(owner, [&] { ++notices; });
    first.Set("a");
    EXPECT_EQ(notices, 1);
    first.Set("a");
    EXPECT_EQ(notices, 1);
    {
        const VariableBatch outer;
        first.Set("b");
        {
            const VariableBatch inner;
            second.Set("c");
        }
        EXPECT_EQ(notices, 1);
    }
    EXPECT_EQ(notices, 2);
    { const VariableBatch unchanged; }
    EXPECT_EQ(notices, 2);
}

} // namespace
} // namespace Velmora
