/*
 * Supplies the control names that localised sentences show inline. Loading only registers the
 * group; its variables are built from the default map at the first lookup or refresh, and their
 * set of keys stays fixed from then on. A refresh rewrites the texts for one scheme through
 * SetValue, which reports a change only where the text differs.
 */
#include "VelmoraGame/Input/ControlSchemePlaceholderProvider.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/Input.h"
#include "Engine/Localization/Localization.h"

#include <algorithm>

namespace Velmora::Game {

std::vector<std::string> ControlSchemePlaceholderMap::Keys() const {
    std::vector<std::string> keys;
    for (const auto& pair : placeholderMap)
        keys.push_back(pair.key);
    return keys;
}

// A fallback is returned as it stands, with no table or key name lookup. A placeholder in both
// lists is treated as a localization id, because that list is tested first.
std::string ControlSchemePlaceholderMap::Get(const std::string& placeholder, const std::string& fallback) const {
    if (!placeholderMap.ContainsKey(placeholder))
        return fallback;
    const std::string& mapped = placeholderMap[placeholder];
    if (std::ranges::find(useLocalizationId, placeholder) != useLocalizationId.end())
        return Localization::Get(LocalizationTable, mapped);
    if (std::ranges::find(useKeyName, placeholder) != useKeyName.end())
        return Input::KeyDisplayName(mapped);
    return mapped;
}

void ControlSchemeText::SetValue(std::string value) {
    if (value == value_)
        return;
    value_ = std::move(value);
    Changed();
}

void ControlSchemePlaceholderProvider::OnLoaded() {
    Localization::AddVariables(groupName, *this);
}

// Both GetVariable and RefreshStrings call this first, so neither depends on the other having run.
void ControlSchemePlaceholderProvider::BuildVariables() {
    if (built_)
        return;
    built_ = true;
    for (const std::string& key : defaultMap->Keys()) {
        auto variable = std::make_unique<ControlSchemeText>();
        variable->SetValue(defaultMap->Get(key));
        variableDict_[key] = std::move(variable);
    }
}

ControlSchemeText& ControlSchemePlaceholderProvider::GetVariable(std::string_view key) {
    BuildVariables();
    const auto* found = variableDict_.Find(key);
    if (!found)
        throw NotImplementedError("Control Scheme Placeholder for \"{}\" not implemented yet", key);
    // The first star reaches the stored unique_ptr and the second the text it owns; the provider
    // keeps ownership.
    return **found;
}

// Every placeholder is set, not only those of the scheme's map: one that the scheme leaves out takes the default's
// text, rather than keep the name of the previous scheme's control.
void ControlSchemePlaceholderProvider::RefreshStrings(ControlSchemeId scheme) {
    BuildVariables();
    // A scheme with no entry and one whose entry is null both take the default map.
    const ControlSchemePlaceholderMap& taken =
        controlSchemeMaps.ContainsKey(scheme) && controlSchemeMaps[scheme] ? *controlSchemeMaps[scheme] : *defaultMap;
    // The whole map is checked before the first SetValue, so a throw cannot leave half of the
    // texts switched.
    for (const std::string& key : taken.Keys())
        if (!variableDict_.Contains(key))
            throw MissingKeyError("The placeholder \"{}\" is not in the default map", key);
    const VariableBatch batch;
    // With defaults attack "Z" and jump "X", a scheme map holding only attack "A" gives "A" and
    // "X".
    for (const auto& [key, variable] : variableDict_)
        variable->SetValue(taken.Get(key, defaultMap->Get(key)));
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(ControlSchemePlaceholderMap, Asset) {
    type.Field("useLocalizationId", &ControlSchemePlaceholderMap::useLocalizationId);
    type.Field("useKeyName", &ControlSchemePlaceholderMap::useKeyName);
    type.Field("placeholderMap", &ControlSchemePlaceholderMap::placeholderMap);
}

VELMORA_TYPE(ControlSchemePlaceholderProvider, Asset) {
    type.Field("groupName", &ControlSchemePlaceholderProvider::groupName);
    type.Field("defaultMap", &ControlSchemePlaceholderProvider::defaultMap);
    type.Field("controlSchemeMaps", &ControlSchemePlaceholderProvider::controlSchemeMaps);
}

} // namespace Velmora
