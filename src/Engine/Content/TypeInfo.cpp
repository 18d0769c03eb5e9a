/*
 * Keeps the registry of described types and uses the descriptions to find, read, copy and write
 * members by name. Types enter through Register during startup; later lookups by name or C++ type
 * lead to the same entries. Member lookups climb from a type to its described bases and convert
 * the object's address at each step, since a field or method expects the address of the type that
 * lists it. ReadFields relies on FindField and WriteFields on ForEachField, so inherited members
 * come along.
 */
#include "Engine/Content/TypeInfo.h"

#include "Engine/Content/Contexts.h"
#include "Engine/Core/Errors.h"

#include <map>
#include <typeindex>

namespace Velmora {

namespace {

// Types register themselves while the program starts, before any engine exists, so the registry is the one piece of
// process-wide state here. It never changes after that.
struct Registry {
    // A deque leaves its elements in place as it grows, so the pointers in both maps and the
    // references that Register returns stay valid.
    std::deque<TypeInfo> types;
    std::unordered_map<std::type_index, TypeInfo*> byId;
    // Sorted, so All and Names give the types in name order; the transparent comparison lets Find
    // search with a string_view.
    std::map<std::string, TypeInfo*, std::less<>> byName;
};

Registry& TheRegistry() {
    // Built on first use, because registrations run from static initialisers in different source
    // files, whose relative order is not fixed.
    static Registry registry;
    return registry;
}

/// "Gate::State" as content writes it: "Gate.State".
std::string ContentName(std::string_view written) {
    std::string name;
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Both colons are consumed at once and spaces are dropped, so "Gate :: State" becomes
        // "Gate.State" too.
        if (written.substr(i, 2) == "::") {
            name += '.';
            ++i;
        } else if (written[i] != ' ') {
            name += written[i];
        }
    }
    return name;
}

} // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto& byName = TheRegistry().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
    const auto& byId = TheRegistry().byId;
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

const TypeInfo& TypeInfo::Of(const std::type_info& id) {
    if (const TypeInfo* info = Find(id))
        return *info;
    throw InvalidOperationError("{} has no description", ShortTypeName(id));
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : TheRegistry().byName)
        all.push_back(info);
    return all;
}

std::vector<std::string> TypeInfo::Names(bool makeableOnly) {
    std::vector<std::string> names;
    for (const auto& [name, info] : TheRegistry().byName)
        if (!makeableOnly || info->create)
            names.push_back(name);
    return names;
}

TypeInfo& TypeInfo::Register(std::string_view name, const std::type_info& id) {
    Registry& registry = TheRegistry();
    // A type that is already registered gets its existing entry back, under its first name.
    if (const auto found = registry.byId.find(id); found != registry.byId.end())
        return *found->second;
    TypeInfo& info = registry.types.emplace_back();
    info.name = ContentName(name);
    info.id = &id;
    registry.byId.emplace(id, &info);
    // Two types of one name would make content ambiguous; the first keeps it, and the check reports the second.
    registry.byName.emplace(info.name, &info);
    return info;
}

std::string TypeInfo::RecordKey(std::string_view space) const {
    std::string key = name;
    // Only the type's own name is changed; dots in `space` stay as they are.
    std::replace(key.begin(), key.end(), '.', '+');
    return space.empty() ? key : fmt::format("{}.{}", space, key);
}

const TypeInfo* TypeInfo::Base() const {
    // Looked up at each call instead of being stored, since a base may register after a type
    // derived from it.
    return baseId ? Find(*baseId) : nullptr;
}

bool TypeInfo::IsA(const std::type_info& ancestor) const {
    for (const TypeInfo* info = this; info; info = info->Base())
        if (*info->id == ancestor)
            return true;
    return false;
}

BoundField TypeInfo::FindField(void* self, std::string_view fieldName) const {
    for (const TypeInfo* info = this; info; info = info->Base()) {
        // The search starts at the derived type, so its field hides a base's field of the same
        // name.
        for (const FieldInfo& field : info->fields)
            if (field.name == fieldName)
                return {&field, self};
        // The base part may lie at another offset within the object, so the address has to move up
        // together with `info`.
        if (self && info->toBase)
            self = info->toBase(self);
    }
    return {};
}

BoundMethod TypeInfo::FindMethod(void* self, std::string_view methodName) const {
    for (const TypeInfo* info = this; info; info = info->Base()) {
        for (const MethodInfo& method : info->methods)
            if (method.name == methodName)
                return {&method, self};
        if (self && info->toBase)
            self = info->toBase(self);
    }
    return {};
}

void TypeInfo::ForEachField(void* self, const std::function<void(BoundField)>& visit) const {
    if (const TypeInfo* base = Base())
        base->ForEachField(self && toBase ? toBase(self) : nullptr, visit);
    for (const FieldInfo& field : fields)
        visit({&field, self});
}

void TypeInfo::ReadFields(const Json& json, void* self, LoadContext& context,
                          std::initializer_list<std::string_view> except) const {
    if (!json.IsObject()) {
        context.Try([&] { json.AsObject(); });
        return;
    }
    for (const auto& [name, value] : json.AsObject()) {
        if (std::find(except.begin(), except.end(), name) != except.end())
            continue;
        const BoundField field = FindField(self, name);
        if (!field) {
            // A record's unknown names are skipped silently; elsewhere they are reported along
            // with the known names, the bases' included.
            if (!context.IsRecord()) {
                std::vector<std::string> known;
                ForEachField(nullptr, [&](BoundField f) { known.push_back(f.info->name); });
                context.ReportUnknown("field", name, known);
            }
            continue;
        }
        // Saves write derived values, so they can turn up here again, but they have no address to
        // read into.
        if (field.info->derive)
            continue;
        LoadContext member = context.At(name);
        member.Try([&] { field.info->type->read(value, field.Address(), member); });
        if (field.info->uniqueId && value.IsString())
            member.ClaimId(value.AsString());
    }
    // This looks at the JSON, not at what was read, so a name listed in `except` meets the
    // requirement as well.
    if (!context.IsRecord())
        ForEachField(nullptr, [&](BoundField field) {
            if (field.info->required && !json.Find(field.info->name))
                context.Report(fmt::format("the field \"{}\" is required", field.info->name));
        });
}

void TypeInfo::CopyFields(const void* from, void* to, CopyContext* context) const {
    if (const TypeInfo* base = Base())
        base->CopyFields(toBase(const_cast<void*>(from)), toBase(to), context);
    // Derived values have no `locate` and are skipped. The const_cast only serves the signature of
    // `locate`; `from` is just read.
    for (const FieldInfo& field : fields)
        if (field.locate)
            field.type->copy(field.locate(const_cast<void*>(from)), field.locate(to), context);
}

Json TypeInfo::WriteFields(const void* self) const {
    Json json = Json::EmptyObject();
    ForEachField(const_cast<void*>(self), [&](BoundField field) { json.Set(field.info->name, field.Write()); });
    return json;
}

BoundField FindField(Object& object, std::string_view name) {
    const TypeInfo* info = TypeInfo::Find(typeid(object));
    // The cast to void* yields the address of the whole object, as its real type's description
    // expects; `&object` may point to a part inside it. A type without a description of its own
    // yields nothing, even if a base has one.
    return info ? info->FindField(dynamic_cast<void*>(&object), name) : BoundField{};
}

BoundMethod FindMethod(Object& object, std::string_view name) {
    const TypeInfo* info = TypeInfo::Find(typeid(object));
    return info ? info->FindMethod(dynamic_cast<void*>(&object), name) : BoundMethod{};
}

} // namespace Velmora
