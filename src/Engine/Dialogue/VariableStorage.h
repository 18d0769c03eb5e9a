#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Dialogue/DialogueValue.h"

namespace Velmora {

/// Where a dialogue runner keeps its variables. Names keep their "$". A name holds one type at a time: setting a
/// number where a text was replaces it.
class VariableStorage : public MonoBehaviour {
public:
    struct Snapshot {
        OrderedMap<std::string, float> floats;
        OrderedMap<std::string, std::string> strings;
        OrderedMap<std::string, bool> bools;
    };

    virtual void SetValue(const std::string& name, DialogueValue value) = 0;
    /// Empty when the variable was never set.
    virtual std::optional<DialogueValue> Find(const std::string& name) const = 0;
    virtual void Clear() = 0;
    virtual Snapshot GetAll() const = 0;
    /// Replaces everything when `clear`, else adds to what is there.
    virtual void SetAll(const Snapshot& values, bool clear = true) = 0;

    bool Contains(const std::string& name) const { return Find(name).has_value(); }
    /// False when the variable is missing or of another type.
    template <class T>
    bool TryGetValue(const std::string& name, T& value) const {
        const std::optional<DialogueValue> found = Find(name);
        if (!found || !std::holds_alternative<T>(*found))
            return false;
        value = std::get<T>(*found);
        return true;
    }
};

/// Keeps the variables in memory, in the order they were first set.
class InMemoryVariableStorage : public VariableStorage {
public:
    void SetValue(const std::string& name, DialogueValue value) override;
    std::optional<DialogueValue> Find(const std::string& name) const override;
    void Clear() override { values_.clear(); }
    Snapshot GetAll() const override;
    void SetAll(const Snapshot& values, bool clear = true) override;

private:
    OrderedMap<std::string, DialogueValue> values_;
};

} // namespace Velmora
