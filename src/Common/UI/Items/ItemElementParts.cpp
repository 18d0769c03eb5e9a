#include "Common/UI/Items/ItemElementParts.h"

#include "Engine/Content/Type.h"

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ItemDataFinderBase, MonoBehaviour) {}
VELMORA_TYPE(ItemElActionBase, MonoBehaviour) {}
VELMORA_TYPE(CustomUIElementSetter) {}

VELMORA_TYPE(UIElementSetterEntry) {
    type.Field("setter", &UIElementSetterEntry::setter);
}

} // namespace Velmora
