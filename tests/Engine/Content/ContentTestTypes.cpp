/*
 * Tells the content system which fields and methods of the three test types a file may name, and
 * under which strings. Members left out here, such as loadedCalls, lights and loads, are plain
 * counters that the types raise themselves.
 */
#include "ContentTestTypes.h"

#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(ContentKey, Asset) {
    type.Field("id", &ContentKey::id).UniqueId();
    type.Field("worth", &ContentKey::worth);
    type.Field("other", &ContentKey::other);
    type.Field("pals", &ContentKey::pals);
}

VELMORA_TYPE(ContentSheet, Asset) {
    type.Field("size", &ContentSheet::size).Required();
    type.Field("parts", &ContentSheet::parts);
}

VELMORA_TYPE(ContentLamp, MonoBehaviour) {
    type.Field("brightness", &ContentLamp::brightness);
    type.Field("mood", &ContentLamp::mood);
    type.Field("tags", &ContentLamp::tags);
    type.Field("hits", &ContentLamp::hits);
    type.Field("key", &ContentLamp::key);
    type.Field("target", &ContentLamp::target);
    type.Field("partner", &ContentLamp::partner);
    type.Field("lit", &ContentLamp::lit);
    type.Field("dimmed", &ContentLamp::dimmed);
    // An event in a file calls these by type and name, as in "ContentLamp.Light".
    type.Method("Light", &ContentLamp::Light);
    type.Method("SetLevel", &ContentLamp::SetLevel);
}

} // namespace Velmora
