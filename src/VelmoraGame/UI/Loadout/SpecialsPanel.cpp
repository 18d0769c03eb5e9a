/*
 * Connects the specials page to the session's wardrobe and wires directional navigation between
 * the equipped row and the list below it. Awake takes the wardrobe that Wardrobe() hands to the
 * panel's users. RefreshTopNavigation works on the elements the two groups hold at that moment, so
 * it has to run again after either is rebuilt.
 */
#include "VelmoraGame/UI/Loadout/SpecialsPanel.h"

#include "Common/UI/Items/GenericItemElement.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/PlayerItems/SpecialsWardrobe.h"
#include "VelmoraGame/UI/Loadout/LoadoutItemGroups.h"
#include "VelmoraGame/UI/Loadout/MenuSession.h"

#include <algorithm>

namespace Velmora::Game {

namespace {

// Null for a missing element as well as for one without a button, so callers need a single test.
Ref<Selectable> ButtonOf(const Ref<Common::GenericItemElement>& element) {
    return element ? Ref<Selectable>(element->button) : Ref<Selectable>();
}

} // namespace

void SpecialsPanel::Awake() {
    if (VelmoraGameStateManager* session = MenuSession())
        wardrobe_ = session->Specials();
}

Common::IWardrobe* SpecialsPanel::Wardrobe() {
    return wardrobe_.Get();
}

void SpecialsPanel::RefreshTopNavigation() {
    if (!equippedPanel || !inventoryPanel || inventoryPanel->Elements().empty())
        return;
    const std::vector<Ref<Common::GenericItemElement>>& list = inventoryPanel->Elements();
    const Ref<Selectable> firstEntry = ButtonOf(list.front());
    if (!firstEntry)
        return;

    std::vector<Ref<Selectable>> row;
    for (const Ref<Common::GenericItemElement>& element : equippedPanel->Elements())
        if (const Ref<Selectable> button = ButtonOf(element))
            row.push_back(button);
    // Turns a neighbour outside the row into null, which leaves that direction without a target.
    // At the left end of the row, Left therefore leads nowhere.
    const auto inRow = [&](const Ref<Selectable>& candidate) {
        return candidate && std::ranges::find(row, candidate) != row.end() ? candidate : Ref<Selectable>();
    };
    // Along the row only to its own entries; down from any of them to the top of the list.
    for (const Ref<Selectable>& button : row) {
        // The upward link is carried over because the whole navigation value is replaced below.
        Navigation navigation{.mode = Navigation::Mode::Explicit, .selectOnUp = button->navigation.selectOnUp};
        navigation.selectOnLeft = inRow(button->FindSelectable(DirectionOf(MoveDirection::Left)));
        navigation.selectOnRight = inRow(button->FindSelectable(DirectionOf(MoveDirection::Right)));
        navigation.selectOnDown = firstEntry;
        button->navigation = navigation;
    }

    // Links from an earlier run are dropped before the neighbours are searched.
    firstEntry->navigation = Navigation{};
    Navigation top{.mode = Navigation::Mode::Explicit,
                   .selectOnUp = firstEntry->FindSelectable(DirectionOf(MoveDirection::Up)),
                   .selectOnDown = firstEntry->FindSelectable(DirectionOf(MoveDirection::Down))};
    // The found neighbours serve only as fallbacks. With a row A, B, C and a list X, Y, Down from
    // A, B or C leads to X, Up from X leads to A, and Down from X leads to Y.
    if (!row.empty())
        top.selectOnUp = row.front();
    if (list.size() > 1)
        if (const Ref<Selectable> second = ButtonOf(list[1]))
            top.selectOnDown = second;
    firstEntry->navigation = top;
}

} // namespace Velmora::Game

namespace Velmora {

using Common::GenericItemPanel;
using Game::SpecialsPanel;

VELMORA_TYPE(SpecialsPanel, GenericItemPanel) {
    type.Field("equippedPanel", &SpecialsPanel::equippedPanel);
    type.Field("inventoryPanel", &SpecialsPanel::inventoryPanel);
    type.Method("RefreshTopNavigation", &SpecialsPanel::RefreshTopNavigation);
}

} // namespace Velmora
