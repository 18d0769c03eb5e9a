/*
 * Blends colour sets and translates between colours and palette indices. The sign of an index
 * picks the list: shades from 0 up, accents below. Lookup throws for an index outside the lists,
 * while the reverse search returns NoIndex when nothing matches.
 */
#include "Common/Rendering/PalettePreset.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

#include <algorithm>

namespace Velmora::Common {
namespace {
// Compared with a squared distance, so colours match when they are less than 1e-5 apart. One step
// of an 8-bit channel is about 0.0039 and already counts as different.
constexpr float SameColorDistance = 1e-10f;

bool SameIgnoringAlpha(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db < SameColorDistance;
}
} // namespace

PaletteColorSet PaletteColorSet::FromInterpolation(const PaletteColorSet& c1, const PaletteColorSet& c2, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const auto mix = [t](const std::vector<Color>& from, const std::vector<Color>& to) {
        // A longer target is accepted and its extra entries are ignored; a shorter one would be
        // read past its end.
        if (to.size() < from.size())
            throw ArgumentError("A palette of {} colours cannot blend into one of {}", from.size(), to.size());
        std::vector<Color> mixed(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            mixed[i] = from[i] + (to[i] - from[i]) * t;
        return mixed;
    };
    PaletteColorSet set;
    set.shades = mix(c1.shades, c2.shades);
    set.accents = mix(c1.accents, c2.accents);
    return set;
}

Color PalettePreset::GetColorByIndex(int index) const {
    const std::vector<Color>& colors = index >= 0 ? this->colors.shades : this->colors.accents;
    // Index 3 reads shade 3 and -2 reads accent 2. With 7 shades and 5 accents, the valid range is
    // -4 to 6.
    const std::size_t at = static_cast<std::size_t>(index >= 0 ? index : -index);
    if (at >= colors.size())
        throw OutOfRangeError("The palette has no colour of index {} ({} shades, {} accents)", index,
                              this->colors.shades.size(), this->colors.accents.size());
    return colors[at];
}

// Shades are searched first, so a colour present in both lists yields its shade, and among
// duplicates the lowest position wins. Accents yield the complement, so accent 0 gives -1 and
// stays distinct from shade 0.
int PalettePreset::FindColorIndex(Color color) const {
    for (std::size_t i = 0; i < colors.shades.size(); ++i)
        if (SameIgnoringAlpha(colors.shades[i], color))
            return static_cast<int>(i);
    for (std::size_t i = 0; i < colors.accents.size(); ++i)
        if (SameIgnoringAlpha(colors.accents[i], color))
            return ~static_cast<int>(i);
    return NoIndex;
}

} // namespace Velmora::Common

namespace Velmora {
using Common::PaletteColorSet;
using Common::PalettePreset;

VELMORA_TYPE(PaletteColorSet) {
    type.Field("shades", &PaletteColorSet::shades);
    type.Field("accents", &PaletteColorSet::accents);
}

VELMORA_TYPE(PalettePreset) {
    type.Field("priority", &PalettePreset::priority);
    type.Field("inTransition", &PalettePreset::inTransition);
    type.Field("outTransition", &PalettePreset::outTransition);
    type.Field("colors", &PalettePreset::colors);
    type.Field("textHighlightColor", &PalettePreset::textHighlightColor);
}

} // namespace Velmora
