/*
 * Drives one ManualUIElement inside a GenericItemPanel through set-up, selection and a change of
 * language. The entry receives its item through Init, and after a frame its label shows the name
 * looked up in the Menus string table. Selecting the entry makes it the panel's selection and
 * raises SelectionChanged; a locale change while it is selected raises the event again. The
 * expected counts build on each other, so the order of the steps matters.
 */
#include "Support/GameTest.h"

#include "Common/UI/Items/GenericItemPanel.h"
#include "Common/UI/Items/ItemSelectionEffects.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Text.h"

namespace Velmora {

using namespace Common;

namespace {

struct MenuEntry : IDisplayableItem {
    // Equal to the English table entry, so the first label check cannot tell the table from this
    // fallback; the French check can.
    std::string Name() const override { return "Options"; }
    std::vector<std::string> Description() const override { return {}; }
    // The string tables key the name as this id plus "_displayName".
    std::string LocalizationId() const override { return "menu_options"; }
    Sprite* Icon() const override { return nullptr; }
    bool IsSelectable() const override { return true; }
    DataValue GetData(std::string_view) const override { return {}; }
};

using ManualUIElementTest = GameTest;

TEST_F(ManualUIElementTest, AnEntryFollowsTheLanguageAndTellsItsPanelAgainWhenSelected) {
    AddFile("localization/settings.json", R"({"type": "LocaleSettings", "defaultLocale": "en", "locales": [
        {"code": "en", "name": "English"}, {"code": "fr", "name": "Français"}]})");
    AddFile("localization/en/Menus.json",
            R"({"type": "StringTable", "entries": {"menu_options_displayName": "Options"}})");
    AddFile("localization/fr/Menus.json",
            R"({"type": "StringTable", "entries": {"menu_options_displayName": "Réglages"}})");
    Restart();
    const Ref<SceneObject> menu = Spawn(R"({"name": "Menu", "components": {"GenericItemPanel": {}}, "children": [
        {"name": "Entry", "components": {"ManualUIElement": {"mode": "Manual", "tableID": "Menus"},
            "LabelSet": {"labels": {"name": "Label"}}}, "children": [{"name": "Label", "components": {"Text": {}}}]}]})");
    const auto entry = menu->Find("Entry")->GetComponent<ManualUIElement>();
    const auto panel = menu->GetComponent<GenericItemPanel>();
    int told = 0;
    panel->SelectionChanged().Subscribe(owner, [&] { ++told; });
    entry->Init(std::make_shared<MenuEntry>());
    Step();
    const Ref<Text> label = menu->Find("Entry/Label")->GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "Options");

    entry->SetSelected(true);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(panel->Selection(), entry.Get());

    ASSERT_TRUE(Localization::SelectLocale("fr"));
    entry->OnLocaleChanged();
    EXPECT_EQ(label->GetText(), "Réglages");
    // The selected element is still the same one, yet listeners are told again because its
    // localized name has changed: one call for the selection, one for the language.
    EXPECT_EQ(told, 2);
    EXPECT_EQ(panel->Selection()->LocalizedItem()->Name(), "Réglages");
}

} // namespace
} // namespace Velmora
