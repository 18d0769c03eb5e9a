/*
 * Hands ValueDisplay the widgets of the set together with one lookup function, which decides where
 * each value comes from. The finders are collected once in Awake, so a refresh before that asks
 * the item alone.
 */
#include "Common/UI/Items/LabelSet.h"

#include "Common/UI/Items/DisplayableItem.h"
#include "Common/UI/Items/ItemElementParts.h"
#include "Common/UI/Widgets/ValueDisplay.h"
#include "Engine/Content/Type.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"

namespace Velmora::Common {

void LabelSet::Awake() {
    dataFinders_ = GetObject().GetComponents<ItemDataFinderBase>();
}

void LabelSet::Refresh(const IDisplayableItem& item) {
    // The lookup holds the item by reference and is meant for this call only. The first finder
    // with a value wins, and the item is asked once all of them return none.
    const auto valueOf = [this, &item](const std::string& id) {
        for (const Ref<ItemDataFinderBase>& finder : dataFinders_)
            if (finder)
                if (DataValue found = finder->TryGetData(item, id))
                    return found;
        return item.GetData(id);
    };
    ValueDisplay::Show(labels, icons, boolToggles, presenceToggles, valueOf, ValueDisplay::IconSlot::OverrideSprite);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(LabelSet, MonoBehaviour) {
    type.Field("labels", &LabelSet::labels);
    type.Field("icons", &LabelSet::icons);
    type.Field("boolToggles", &LabelSet::boolToggles);
    type.Field("presenceToggles", &LabelSet::presenceToggles);
}

} // namespace Velmora
