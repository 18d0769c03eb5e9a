#include "Common/UI/Items/GenericItemPanel.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

IItemUIElement* GenericItemPanel::Selection() const {
    // An entry destroyed by a respawn is no selection any more.
    return selection_.Get();
}

void GenericItemPanel::OnItemSelected(IItemUIElement& element) {
    selection_ = &element;
    selectionChanged_.Invoke(element);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(GenericItemPanel, MonoBehaviour) {
    type.Field("isReadonly", &GenericItemPanel::isReadonly);
}

} // namespace Velmora
