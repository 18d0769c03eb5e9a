/*
 * Registers the fields of two preview components under the names that content uses; both carry
 * data only, so there is no behaviour to keep in step. A field added to either class needs a line
 * here to be described like the others.
 */
#include "Common/Rendering/PaletteAuthoring.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using Common::DebugPaletteSetter;
using Common::PaletteSwitcher;

VELMORA_TYPE(DebugPaletteSetter, MonoBehaviour) {
    type.Field("palette", &DebugPaletteSetter::palette);
    type.Field("index", &DebugPaletteSetter::index);
    type.Field("setT", &DebugPaletteSetter::setT);
    type.Field("t", &DebugPaletteSetter::t);
}

VELMORA_TYPE(PaletteSwitcher, MonoBehaviour) {
    type.Field("nameTemplate", &PaletteSwitcher::nameTemplate);
    type.Field("shades", &PaletteSwitcher::shades);
    type.Field("accents", &PaletteSwitcher::accents);
    type.Field("paletteTransitionId", &PaletteSwitcher::paletteTransitionId);
    type.Field("steps", &PaletteSwitcher::steps);
    type.Field("paletteTransition", &PaletteSwitcher::paletteTransition);
}

} // namespace Velmora
