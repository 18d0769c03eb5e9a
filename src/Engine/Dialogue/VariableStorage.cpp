#include "Engine/Dialogue/VariableStorage.h"

#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(VariableStorage, MonoBehaviour) {}
VELMORA_TYPE(InMemoryVariableStorage, VariableStorage) {}

void InMemoryVariableStorage::SetValue(const std::string& name, DialogueValue value) {
    values_[name] = std::move(value);
}

std::optional<DialogueValue> InMemoryVariableStorage::Find(const std::string& name) const {
    const DialogueValue* found = values_.Find(name);
    return found ? std::optional(*found) : std::nullopt;
}

VariableStorage::Snapshot InMemoryVariableStorage::GetAll() const {
    Snapshot snapshot;
    for (const auto& [name, value] : values_) {
        if (const float* number = std::get_if<float>(&value))
            snapshot.floats[name] = *number;
        else if (const std::string* text = std::get_if<std::string>(&value))
            snapshot.strings[name] = *text;
        else
            snapshot.bools[name] = std::get<bool>(value);
    }
    return snapshot;
}

void InMemoryVariableStorage::SetAll(const Snapshot& values, bool clear) {
    if (clear)
        Clear();
    for (const auto& [name, value] : values.floats)
        SetValue(name, value);
    for (const auto& [name, value] : values.strings)
        SetValue(name, value);
    for (const auto& [name, value] : values.bools)
        SetValue(name, value);
}

} // namespace Velmora
