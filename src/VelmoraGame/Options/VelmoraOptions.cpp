/*
 * Fills in absent option dictionaries and describes the record's fields for storage.
 */
#include "VelmoraGame/Options/VelmoraOptions.h"

#include "Engine/Content/Type.h"

namespace Velmora::Game {

// Dictionaries that exist keep their contents, so calling this before every access loses nothing.
void VelmoraOptions::EnsureDictionaries() {
    if (!floats)
        floats.emplace();
    if (!strings)
        strings.emplace();
    if (!bools)
        bools.emplace();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::VelmoraOptions;

VELMORA_TYPE(VelmoraOptions) {
    type.Field("floats", &VelmoraOptions::floats);
    type.Field("strings", &VelmoraOptions::strings);
    type.Field("bools", &VelmoraOptions::bools);
}

} // namespace Velmora
