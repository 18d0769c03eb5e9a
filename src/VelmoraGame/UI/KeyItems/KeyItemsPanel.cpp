/*
 * Turns amount changes of the Keys inventory into a row of icon elements under the panel. The map
 * elements_ pairs each shown item with its element; OnAmountChanged alone adds and removes
 * entries, and it fills an element in through UpdateItem.
 */
#include "VelmoraGame/UI/KeyItems/KeyItemsPanel.h"

#include "Common/ItemSystem/Inventory.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/PlayerItems/VelmoraInventoryIds.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <fmt/format.h>

namespace Velmora::Game {

// The count is written even while its text is hidden; it shows from 2 upwards.
void KeyItemsPanelElement::UpdateItem(const KeyItem& item, int count) {
    if (text) {
        text->GetObject().SetActive(count > 1);
        text->SetText(fmt::format("{}", count));
    }
    if (icon) {
        icon->sprite = item.sprite;
        icon->SetColor(item.spriteColor);
    }
}

void KeyItemsPanel::Start() {
    inventory_ = &VelmoraGameStateManager::Instance()->Inventories().GetInventory(VelmoraInventoryIds::Keys);
    // The listener is this component's and ends with it.
    inventory_->ItemAmountChanged.Subscribe(this, &KeyItemsPanel::OnAmountChanged);
}

void KeyItemsPanel::OnAmountChanged(const Common::InventoryEventArgs& change) {
    const auto* item = dynamic_cast<const KeyItem*>(change.item);
    if (!item || !item->ShowInIndicator())
        return;
    Ref<KeyItemsPanelElement>* element = elements_.Find(item);
    // The pointer leads into the map, so the object is destroyed before its entry is removed. For
    // balances of 1, 3 and 0 in turn, the element is created at 1, reused at 3 with "3" shown, and
    // destroyed at 0.
    if (change.finalBalance == 0 && element) {
        (*element)->GetObject().Destroy();
        elements_.Remove(item);
        return;
    }
    if (change.finalBalance <= 0)
        return;
    if (!element)
        element = &(elements_[item] = Instantiate(elementTemplate, {.parent = Ref<SceneObject>(&GetObject())}));
    (*element)->UpdateItem(*item, change.finalBalance);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::KeyItemsPanel;
using Game::KeyItemsPanelElement;

VELMORA_TYPE(KeyItemsPanelElement, MonoBehaviour) {
    type.Field("icon", &KeyItemsPanelElement::icon);
    type.Field("text", &KeyItemsPanelElement::text);
}

VELMORA_TYPE(KeyItemsPanel, MonoBehaviour) {
    type.Field("elementTemplate", &KeyItemsPanel::elementTemplate);
}

} // namespace Velmora
