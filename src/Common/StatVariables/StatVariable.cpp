/*
 * Each edit goes into the keyed table, and Refresh then rebuilds the sorted cache, recomputes the
 * value from the base and raises the event.
 */
#include "Common/StatVariables/StatVariable.h"

#include <algorithm>

namespace Velmora::Common {

StatVariable::StatVariable(float baseValue) : baseValue_(baseValue) {
    Refresh();
}

float StatVariable::ApplyAsModifiers(float value) const {
    for (const auto& modifier : modifiersCache_)
        value = modifier->ApplyTo(value);
    return value;
}

void StatVariable::AddModifier(const ModifierKey& key, std::shared_ptr<const StatModifier> modifier) {
    modifierTable_.Set(key, std::move(modifier));
    Refresh();
}

void StatVariable::RemoveModifier(const ModifierKey& key) {
    modifierTable_.Remove(key);
    Refresh();
}

void StatVariable::Reset() {
    modifierTable_.Clear();
    Refresh();
}

void StatVariable::Refresh() {
    modifiersCache_.clear();
    modifierTable_.ForEach([&](const ModifierKey&, const auto& modifier) { modifiersCache_.push_back(modifier); });
    // Lower priorities apply first. The sort must be stable: modifiers of equal priority keep the
    // table's order, and that order can change the result.
    std::ranges::stable_sort(modifiersCache_, {}, [](const auto& modifier) { return modifier->priority; });
    value_ = ApplyAsModifiers(baseValue_);
    refreshed_.Invoke();
}

} // namespace Velmora::Common
