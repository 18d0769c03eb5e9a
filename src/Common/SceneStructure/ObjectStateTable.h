#pragma once

#include "Engine/Core/Errors.h"

#include <any>
#include <string>
#include <unordered_map>

namespace Velmora::Common {

/// Per-object state of any type, keyed by the objects' persistent ids.
class ObjectStateTable {
public:
    /// Throws MissingKeyError for an unknown id, InvalidCastError for a value of another type.
    template <class T>
    T GetState(const std::string& guid) const {
        const auto found = stateTable.find(guid);
        if (found == stateTable.end())
            throw MissingKeyError("No state is stored for \"{}\"", guid);
        if (const T* value = std::any_cast<T>(&found->second))
            return *value;
        throw InvalidCastError("The state of \"{}\" is of another type", guid);
    }
    template <class T>
    void SetState(const std::string& guid, T value) {
        stateTable[guid] = std::move(value);
    }
    /// Stores `defaultValue` when the id is missing, then returns what is stored.
    template <class T>
    T GetOrCreateDefault(const std::string& guid, T defaultValue) {
        if (!stateTable.contains(guid))
            SetState(guid, std::move(defaultValue));
        return GetState<T>(guid);
    }

private:
    std::unordered_map<std::string, std::any> stateTable;
};

} // namespace Velmora::Common
