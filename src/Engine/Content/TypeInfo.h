#pragma once

#include "Engine/Content/Json.h"
#include "Engine/Core/Object.h"

#include <deque>
#include <functional>
#include <span>

// The type-erased side of type descriptions, for the engine's loaders, savers and animators.

namespace Velmora {

class CopyContext;

/// What can be done with a value of one C++ type. There is one for each type (`ValueTypeOf<T>`): compare addresses.
struct ValueType {
    const std::type_info& id;
    void (*read)(const Json& json, void* value, LoadContext& context);
    /// Without a context this is a plain assignment: references stay as they are.
    void (*copy)(const void* from, void* to, CopyContext* context);
    Json (*write)(const void* value);
    std::shared_ptr<void> (*make)();
};

struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    /// From the address of the type that lists the field to the field's. Empty for a derived value.
    std::function<void*(void*)> locate;
    std::function<void(void*)> changed;
    std::function<Json(const void*)> derive;
    bool required = false;
    bool uniqueId = false;
};

struct MethodInfo {
    std::string name;
    /// Null when it takes nothing.
    const ValueType* parameter = nullptr;
    std::function<void(void* self, void* argument)> call;
};

/// A field of one particular object.
struct BoundField {
    const FieldInfo* info = nullptr;
    void* self = nullptr;

    explicit operator bool() const { return info != nullptr; }
    void* Address() const { return info->locate(self); }
    /// The value as a save holds it, derived values included: for reading a record by member name.
    Json Write() const { return info->derive ? info->derive(self) : info->type->write(Address()); }
    /// To be called after writing through Address while the game runs.
    void NotifyChanged() const {
        if (info->changed)
            info->changed(self);
    }
};

struct BoundMethod {
    const MethodInfo* info = nullptr;
    void* self = nullptr;

    explicit operator bool() const { return info != nullptr; }
    void Call(void* argument) const { info->call(self, argument); }
};

/// A described type. `self` is always the address of an object of exactly this type.
struct TypeInfo {
    /// As content writes it; nested names are joined by '.'.
    std::string name;
    const std::type_info* id = nullptr;
    const std::type_info* baseId = nullptr;
    void* (*toBase)(void*) = nullptr;
    /// Null for an abstract type and for one that is no Object.
    std::unique_ptr<Object> (*create)() = nullptr;
    std::deque<FieldInfo> fields;
    std::deque<MethodInfo> methods;
    std::vector<std::string> fileEndings;

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);
    /// Throws InvalidOperationError for a type without a description.
    static const TypeInfo& Of(const std::type_info& id);
    static std::vector<const TypeInfo*> All();
    /// The names of all types, or only of those that content can make, for the remedy of a mistake.
    static std::vector<std::string> Names(bool makeableOnly = false);
    static TypeInfo& Register(std::string_view name, const std::type_info& id);

    /// The key under which a save files a record of this type: `space`, then the name with '+' before a nested
    /// type, as in "Game.Blackboards.BlackboardManager+SaveData".
    std::string RecordKey(std::string_view space) const;
    const TypeInfo* Base() const;
    bool IsA(const std::type_info& ancestor) const;
    // These include the bases' members. With a null `self` only `info` of the result is of use.
    BoundField FindField(void* self, std::string_view fieldName) const;
    BoundMethod FindMethod(void* self, std::string_view methodName) const;
    /// The bases' fields first.
    void ForEachField(void* self, const std::function<void(BoundField)>& visit) const;

    /// Reads the members of `json` into the fields of the same names, except those that the caller has dealt with.
    void ReadFields(const Json& json, void* self, LoadContext& context,
                    std::initializer_list<std::string_view> except = {}) const;
    void CopyFields(const void* from, void* to, CopyContext* context) const;
    Json WriteFields(const void* self) const;
};

/// A field or method of whatever type `object` really is; false when there is none.
BoundField FindField(Object& object, std::string_view name);
BoundMethod FindMethod(Object& object, std::string_view name);

} // namespace Velmora
