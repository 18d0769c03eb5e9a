#pragma once

#include "Common/Localization/LocalizedString.h"
#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora {
class LocalizedLabel;
class Sprite;
class Text;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {

class SelectionEffect;

/// One header of a tab panel: a title (plain or kept translated), an optional icon, and the effects that show it as
/// the active tab.
class TabElement : public MonoBehaviour {
public:
    std::vector<Ref<SelectionEffect>> selectionEffects;
    Ref<Text> title;
    Ref<LocalizedLabel> localizeEvent;
    Ref<UiImage> icon;

    void Initialize(const LocalizedString& localizedTitle, Sprite* iconSprite);
    void Initialize(const std::string& plainTitle, Sprite* iconSprite);
    /// Through each effect's guard.
    void SetSelected(bool selected);

private:
    VELMORA_DESCRIBED;

    void SetUpIcon(Sprite* sprite);
};

} // namespace Velmora::Common
