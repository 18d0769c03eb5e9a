/*
 * Shows the text that belongs to the active control scheme and rewrites it when the scheme
 * changes, or the locale if a localization table is set.
 */
#include "VelmoraGame/Input/ControlSchemeDependentText.h"

#include "Engine/Content/Type.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Text.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"

namespace Velmora::Game {

namespace {
// Turns each written backslash and n into one real line break. In Press\nA the pair at index 5
// becomes one character, and the search goes on at index 6.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}
} // namespace

void ControlSchemeDependentText::Start() {
    inputManager_ = VelmoraInputManager::Instance();
    inputManager_->ControlSchemeChanged.Subscribe(this, &ControlSchemeDependentText::Refresh);
    if (!table.empty())
        Localization::LocaleChanged().Subscribe(this, &ControlSchemeDependentText::Refresh);
    myComponent_ = GetComponent<Text>();
    // The events report only later changes, so the first text is written here, once the manager
    // and component are known.
    Refresh();
}

void ControlSchemeDependentText::Refresh() {
    const std::string& entry = textTable[inputManager_->ActiveControlScheme()];
    // Without a table the entry is the text itself; with one it is the key to look up.
    const std::string written = table.empty() ? entry : Localization::Get(table, entry);
    const Ref<Text> target = targetOverride ? targetOverride : myComponent_;
    if (target)
        target->SetText(fixLineSkips ? WithLineBreaks(written) : written);
}

void ControlSchemeDependentText::OnDestroy() {
    if (inputManager_)
        inputManager_->ControlSchemeChanged.UnsubscribeAll(this);
    // Runs whether or not a table led to a subscription.
    Localization::LocaleChanged().UnsubscribeAll(this);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(ControlSchemeDependentText, MonoBehaviour) {
    type.Field("fixLineSkips", &ControlSchemeDependentText::fixLineSkips);
    type.Field("targetOverride", &ControlSchemeDependentText::targetOverride);
    type.Field("textTable", &ControlSchemeDependentText::textTable);
    type.Field("table", &ControlSchemeDependentText::table);
}

} // namespace Velmora
