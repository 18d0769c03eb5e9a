#pragma once

#include "Common/UI/DataValue.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"

#include <functional>

namespace Velmora {
class SceneObject;
class Text;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {

/// Fills the maps of a label set from values by key: labels show a value's text (nothing without one), icons show a
/// sprite value (none otherwise), bool toggles are active exactly for true, presence toggles exactly for any value.
namespace ValueDisplay {

enum class IconSlot { Sprite, OverrideSprite };

void Show(const OrderedMap<std::string, Ref<Text>>& labels, const OrderedMap<std::string, Ref<UiImage>>& icons,
          const OrderedMap<std::string, Ref<SceneObject>>& boolToggles,
          const OrderedMap<std::string, Ref<SceneObject>>& presenceToggles,
          const std::function<DataValue(const std::string&)>& valueOf, IconSlot slot);

} // namespace ValueDisplay
} // namespace Velmora::Common
