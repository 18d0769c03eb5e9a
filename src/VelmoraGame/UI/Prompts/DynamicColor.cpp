/*
 * Lets images take their colour by name from a set held by a component above them. An image
 * resolves its name to an index once, in Awake, but reads the colour at that index after every
 * frame's updates. A colour changed at run time therefore shows at once, while a later change to
 * the list of names does not move the index.
 */
#include "VelmoraGame/UI/Prompts/DynamicColor.h"

#include "Engine/Content/Type.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>

namespace Velmora::Game {

Color DynamicColorContext::GetColor(int index) const {
    switch (index) {
    case 0:
        return c0;
    case 1:
        return c1;
    case 2:
        return c2;
    case 3:
        return c3;
    default:
        return Color{1, 1, 1, 1};
    }
}

int DynamicColorContext::IndexOf(std::string_view id) const {
    // The first of duplicate names wins. A fifth name gives index 4, which GetColor turns into
    // white.
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

void DynamicColorImage::Awake() {
    img_ = GetComponent<UiImage>();
    context_ = GetComponentInParent<DynamicColorContext>();
    colorIndex_ = context_ ? context_->IndexOf(colorId) : -1;
}

void DynamicColorImage::LateUpdate() {
    // A name the set lacks leaves the image as authored.
    if (colorId.empty() || !img_ || !context_ || colorIndex_ < 0)
        return;
    img_->SetColor(context_->GetColor(colorIndex_));
}

} // namespace Velmora::Game

namespace Velmora {

using Game::DynamicColorContext;
using Game::DynamicColorImage;

VELMORA_TYPE(DynamicColorContext, MonoBehaviour) {
    type.Field("ids", &DynamicColorContext::ids);
    type.Field("c0", &DynamicColorContext::c0);
    type.Field("c1", &DynamicColorContext::c1);
    type.Field("c2", &DynamicColorContext::c2);
    type.Field("c3", &DynamicColorContext::c3);
}

VELMORA_TYPE(DynamicColorImage, MonoBehaviour) {
    type.Field("colorId", &DynamicColorImage::colorId);
    type.Field("disableInEditMode", &DynamicColorImage::disableInEditMode);
}

} // namespace Velmora
