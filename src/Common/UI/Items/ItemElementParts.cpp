/*
 * Fills a paged text from an item's value, and registers the types of the parts that entries use.
 */
#include "Common/UI/Items/ItemElementParts.h"

#include "Common/UI/Items/LocalizedDisplayableItem.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/UI/PageSplitText.h"

namespace Velmora::Common {

// The kind of value is settled before the widget is looked at. A missing text widget is therefore
// tolerated for strings and pages, but a missing value, being neither, throws even then.
void PageSplitTextSetter::Fire(const LocalizedDisplayableItem& context) {
    const DataValue data = context.GetData(value);
    if (const auto* single = data.As<std::string>()) {
        if (text)
            text->SetText(*single);
    } else if (const auto* pages = data.As<std::vector<std::string>>()) {
        if (!text)
            return;
        // A lone page goes through the same overload as a plain string; two or more pages, or
        // none, go as a list.
        if (pages->size() == 1)
            text->SetText(pages->front());
        else
            text->SetText(*pages);
    } else {
        throw InvalidCastError("Invalid type {} for {}", data.TypeName(), value);
    }
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ItemDataFinderBase, MonoBehaviour) {}
VELMORA_TYPE(ItemElActionBase, MonoBehaviour) {}
VELMORA_TYPE(CustomUIElementSetter) {}

VELMORA_TYPE(PageSplitTextSetter, CustomUIElementSetter) {
    type.Field("text", &PageSplitTextSetter::text);
    type.Field("value", &PageSplitTextSetter::value);
}

VELMORA_TYPE(UIElementSetterEntry) {
    type.Field("setter", &UIElementSetterEntry::setter);
}

} // namespace Velmora
