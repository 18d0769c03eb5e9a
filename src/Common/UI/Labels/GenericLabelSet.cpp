/*
 * Fills text labels and switches objects on or off from the members of one JSON object, in a
 * single pass over three lists of keys and targets. Entries without a target are skipped.
 */
#include "Common/UI/Labels/GenericLabelSet.h"

#include "Engine/Content/Type.h"
#include "Engine/Text/Text.h"

namespace Velmora::Common {

namespace {
// Folds three cases into null, so callers test one thing: an item that is not an object, a missing
// key and a JSON null.
const Json* Member(const Json& item, const std::string& name) {
    const Json* value = item.IsObject() ? item.Find(name) : nullptr;
    return value && !value->IsNull() ? value : nullptr;
}
} // namespace

std::string GenericLabelSet::ValueText(const Json* value) {
    if (!value || value->IsNull())
        return {};
    if (value->IsString())
        return value->AsString();
    return value->Dump();
}

void GenericLabelSet::Refresh(const Json& item) {
    for (const auto& pair : labels)
        if (pair.value)
            pair.value->SetText(ValueText(Member(item, pair.key)));
    for (const auto& pair : boolToggles)
        if (pair.value) {
            // A value of another type, such as 1 or "true", counts as off.
            const Json* value = Member(item, pair.key);
            pair.value->SetActive(value && value->IsBool() && value->AsBool());
        }
    for (const auto& pair : presenceToggles)
        if (pair.value)
            pair.value->SetActive(Member(item, pair.key) != nullptr);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::GenericLabelSet;

VELMORA_TYPE(GenericLabelSet, MonoBehaviour) {
    type.Field("labels", &GenericLabelSet::labels);
    type.Field("boolToggles", &GenericLabelSet::boolToggles);
    type.Field("presenceToggles", &GenericLabelSet::presenceToggles);
}
} // namespace Velmora
