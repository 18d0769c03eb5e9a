#include "Common/UI/Items/GenericItemPanel.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

IItemUIElement* GenericItemPanel::Selection() const {
    // An entry lives as long as its object; one destroyed by a respawn is no selection any more.
    return selectionObject_ ? selection_ : nullptr;
}

void GenericItemPanel::OnItemSelected(IItemUIElement& element) {
    selection_ = &element;
    selectionObject_ = &element.ElementObject();
    selectionChanged_.Invoke(element);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(GenericItemPanel, MonoBehaviour) {
    type.Field("isReadonly", &GenericItemPanel::isReadonly);
}

} // namespace Velmora
