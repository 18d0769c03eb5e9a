/*
 * Checks how a font set resolves a language to a font and its size presets, and how a switcher
 * puts that result on the Text beside it. Set() registers the shared JSON under "test/fonts", and
 * the switcher's JSON names the same path, so Set() has to run before the switcher is spawned.
 */
#include "Support/GameTest.h"

#include "Common/Localization/LocalizedFontSet.h"
#include "Engine/Content/Content.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Text.h"

namespace Velmora {

using namespace Common;

namespace {

/// English has its own sizes; a "plain" language names no font of its own; the others take the defaults.
constexpr const char* FontSet = R"({"type": "LocalizedFontSet", "defaultFont": "fonts/velmora-pixel.bdf",
    "defaultFontSizePresets": [8, 16], "entries": [
        {"locale": "en", "font": "fonts/velmora-pixel.bdf", "fontSizePresets": [10, 20, 30]},
        {"locale": "plain", "fontSizePresets": [12]}]})";

class LocalizedFontSetTest : public GameTest {
protected:
    const LocalizedFontSet& Set() { return *AddAsset<LocalizedFontSet>("test/fonts", FontSet); }
    static Font* Pixel() { return Content::Load<Font>(Font::DefaultPath); }
};

TEST_F(LocalizedFontSetTest, ALanguageTakesItsEntryElseTheDefaults) {
    const LocalizedFontSet& set = Set();
    const struct {
        std::string_view locale;
        Font* font;
        // The preset expected at index 1; -1 marks a language whose list has no second preset, so
        // the lookup has to throw instead.
        int secondSize;
    } cases[] = {{"en", Pixel(), 20}, {"plain", nullptr, -1}, {"de", Pixel(), 16}};
    for (const auto& c : cases) {
        EXPECT_EQ(set.GetFont(c.locale), c.font) << c.locale;
        if (c.secondSize > 0)
            EXPECT_EQ(set.GetSizePreset(c.locale, 1), c.secondSize) << c.locale;
        else
            EXPECT_THROW(set.GetSizePreset(c.locale, 1), OutOfRangeError) << c.locale;
    }
    // A negative index is refused as well, even though "de" has no entry and reads the default
    // list of two.
    EXPECT_THROW(set.GetSizePreset("de", -1), OutOfRangeError);
}

TEST_F(LocalizedFontSetTest, TwoEntriesForOneLanguageAreAMistake) {
    // The expected error is announced first, because loading the asset on the next line is what
    // raises it.
    ExpectError("two entries are for the language \"en\"");
    AddAsset<LocalizedFontSet>("test/twice", R"({"type": "LocalizedFontSet",
        "entries": [{"locale": "en"}, {"locale": "en"}]})");
}

TEST_F(LocalizedFontSetTest, ASwitcherGivesItsTextTheFontAndSizeOfTheLanguage) {
    Set();
    const Ref<LocalizationFontSwitcher> switcher = Spawn<LocalizationFontSwitcher>(R"({"name": "Label",
        "components": {"Text": {"fontSize": 5}, "LocalizationFontSwitcher": {"preset": "test/fonts",
            "useSizePreset": true, "sizePreset": 2}}})");
    Step();
    const Ref<Text> text = switcher->GetComponent<Text>();
    EXPECT_EQ(text->font, Pixel());
    EXPECT_EQ(text->fontSize, 30) << "English's third size";
    // "plain" has the single preset 12, so the index goes back to 0 before the switch; index 2 is
    // past the end of that list.
    switcher->sizePreset = 0;
    switcher->Apply("plain");
    EXPECT_EQ(text->font, nullptr);
    EXPECT_EQ(text->fontSize, 12);
}

} // namespace
} // namespace Velmora
