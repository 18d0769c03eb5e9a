/*
 * Checks the credits from their CSV rows to the scrolling list. The first tests cover the data:
 * parsing, a failed import, and the order of the entries. The others build a scroll view with a
 * runner, call Run(), and check the spawned lines, the scroll time and the completion event. The
 * templates have fixed preferred heights, which makes the scroll time easy to work out.
 */
#include "Support/GameTest.h"

#include "Engine/Core/Errors.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "VelmoraGame/Credits/CreditsRunner.h"

namespace Velmora {

using namespace Game;

namespace {

using CreditsInfoTest = GameTest;
using CreditsRunnerTest = GameTest;
using Format = CreditsInfo::Entry::Format;

TEST_F(CreditsInfoTest, RowsBecomeEntriesOfTheNamedFormatAndRowsWithoutAFormatAreSkipped) {
    // The quoted row keeps its comma as text. The last row has a comma but an empty format, so
    // three rows give two entries.
    const auto entries = CreditsInfo::ParseCsv("Lead design,PersonTitle\n\"Ada, with friends\",PersonName\nnothing,\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].format, Format::PersonTitle);
    EXPECT_EQ(entries[0].text, "Lead design");
    EXPECT_EQ(entries[1].format, Format::PersonName);
    EXPECT_EQ(entries[1].text, "Ada, with friends");
    // The CSV has no column for the scale, so this is the entry's default.
    EXPECT_EQ(entries[1].spriteScale, 1);
}

TEST_F(CreditsInfoTest, AFailedImportKeepsTheEntriesItHad) {
    // Format names are case-sensitive, so "personTitle" is unknown; the other line has no second
    // column at all.
    for (const std::string_view bad : {"Lead,personTitle\n", "A line without a comma\n"}) {
        SCOPED_TRACE(bad);
        CreditsInfo info;
        // An entry that neither bad text could produce, so finding it afterwards shows that the
        // list was not replaced.
        info.importedEntries = {{.format = Format::SpaceBig}};
        TextAsset text;
        text.text = std::string(bad);
        info.import = &text;
        EXPECT_THROW(info.ImportFromCsv(), ArgumentError);
        ASSERT_EQ(info.importedEntries.size(), 1u);
        EXPECT_EQ(info.importedEntries[0].format, Format::SpaceBig);
    }
}

TEST_F(CreditsInfoTest, EntriesComeStartImportedEnd) {
    // The CSV must exist before the asset that refers to it is loaded. Nothing here calls
    // ImportFromCsv(), yet its row is among the entries.
    AddFile("test/credits.csv", "Middle,PersonName\n");
    const auto* info = AddAsset<CreditsInfo>("test/credits", R"({"type": "CreditsInfo", "import": "test/credits.csv",
        "startEntries": [{"format": "SectionBig", "text": "First"}], "endEntries": [{"format": "TextArea", "text": "Last"}]})");
    std::vector<std::string> texts;
    for (const auto& entry : info->GetEntries())
        texts.push_back(entry.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"First", "Middle", "Last"}));
}

class CreditsRun : public CreditsRunnerTest {
protected:
    // The entries are a JSON array, and the speed is in units of height per second. Both templates
    // prefer a height of 100, and the content grows to fit them, so n entries scroll for n * 100 /
    // speed seconds. Three formats have a template; an entry of another one loads but cannot be
    // shown.
    Ref<CreditsRunner> Runner(std::string_view entries, float speed = 50) {
        AddFile("test/line.json", R"({"name": "Line", "components": {"RectTransform": {"sizeDelta": [100, 100]},
            "LayoutElement": {"preferredWidth": 100, "preferredHeight": 100}, "Text": {}}})");
        AddFile("test/picture.json", R"({"name": "Picture", "components": {"RectTransform": {},
            "LayoutElement": {"preferredHeight": 100}}, "children": [{"name": "Image", "components": {"RectTransform": {}, "UiImage": {}}}]})");
        AddAsset<CreditsInfo>("test/run", fmt::format(R"({{"type": "CreditsInfo", "startEntries": {}}})", entries));
        return Spawn<CreditsRunner>(fmt::format(R"({{"name": "Credits", "components": {{"RectTransform": {{}},
            "ScrollRect": {{"content": "Content", "viewport": ".", "horizontal": false}}}},
            "children": [
              {{"name": "Content", "components": {{"RectTransform": {{"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]}},
                "VerticalLayoutGroup": {{"childControlWidth": true, "childControlHeight": true}},
                "ContentSizeFitter": {{"verticalFit": "PreferredSize"}}}}}},
              {{"name": "Runner", "components": {{"CreditsRunner": {{"info": "test/run", "spawnParent": "../Content",
                "scroll": "..:ScrollRect", "scrollSpeed": {},
                "templates": {{"PersonTitle": "test/line", "SpaceBig": "test/line", "Sprite": "test/picture"}}}}}}}}]}})",
                                                speed));
    }
};

TEST_F(CreditsRun, ItShowsEachEntryThroughItsTemplateAndScrollsForTheHeightOverTheSpeed) {
    const Ref<CreditsRunner> runner = Runner(R"([{"format": "PersonTitle", "text": "Lead design"},
        {"format": "SpaceBig"}, {"format": "SpaceBig"}])",
                                             30);
    int completed = 0;
    runner->ScrollCompleteEvent.Subscribe(owner, [&] { ++completed; });
    runner->Run();

    const auto lines = runner->spawnParent->GetObject().GetComponentsInChildren<Text>();
    // The two spaces use the line template too, so they count as texts along with the title.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->GetText(), "Lead design");
    // Three lines of 100 at speed 30 take 10 s; the checks below look at 9.5 s and 10.5 s.
    EXPECT_FLOAT_EQ(runner->ScrollDuration(), 300.0f / 30);

    Advance(9.5);
    EXPECT_EQ(completed, 0);
    Advance(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(CreditsRun, ASpriteEntryShowsItsPictureScaled) {
    const Ref<CreditsRunner> runner =
        Runner(R"([{"format": "Sprite", "sprite": "sprites/title/logo", "spriteScale": 0.5}])");
    runner->Run();
    const Ref<UiImage> image = runner->spawnParent->GetObject().GetComponentInChildren<UiImage>();
    ASSERT_TRUE(image);
    const Vec2 size = image->GetObject().GetComponent<RectTransform>()->sizeDelta;
    // The logo measures 130 by 27, so at half scale the image is 65 by 13.5.
    EXPECT_FLOAT_EQ(size.x, 130 * 0.5f);
    EXPECT_FLOAT_EQ(size.y, 27 * 0.5f);
}

TEST_F(CreditsRun, DestroyedMidScrollItRaisesNoCompletion) {
    const Ref<CreditsRunner> runner = Runner(R"([{"format": "SpaceBig"}])");
    int completed = 0;
    runner->ScrollCompleteEvent.Subscribe(owner, [&] { ++completed; });
    runner->Run();
    // One entry of 100 at the default speed of 50 scrolls for 2 s, so this is a quarter of the
    // way. The 5 s after the removal go well past the time of completion.
    Advance(0.5);
    runner->GetObject().Destroy();
    Advance(5);
    EXPECT_EQ(completed, 0);
}

TEST_F(CreditsRun, AFormatWithoutATemplateFailsTheRun) {
    const Ref<CreditsRunner> runner = Runner(R"([{"format": "TextArea", "text": "no template"}])");
    // The missing template shows when the run looks it up, not when the runner is spawned.
    EXPECT_THROW(runner->Run(), MissingKeyError);
}

} // namespace
} // namespace Velmora
