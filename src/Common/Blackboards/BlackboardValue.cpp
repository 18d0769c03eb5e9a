/*
 * Turns board values into their saved form and back, and into text for logs and errors. FromSaved
 * keeps what the JSON held, and the typed conversion waits for Repair, because a save carries no
 * type information. ToSaved and ToString pick a branch by the alternative held, and KindName words
 * the error messages.
 */
#include "Common/Blackboards/BlackboardValue.h"

#include "Engine/Content/TypeInfo.h"

namespace Velmora::Common {

BlackboardValue BlackboardValue::FromSaved(const Json& json) {
    BlackboardValue value;
    switch (json.GetKind()) {
    case Json::Kind::Null:
        break;
    case Json::Kind::Bool:
        value.value_ = json.AsBool();
        break;
    // A saved 3 is held as a 64-bit integer at first; a strict read as a 32-bit int fails until
    // Repair has converted it.
    case Json::Kind::Integer:
        value.value_ = json.AsInteger();
        break;
    case Json::Kind::Float:
        value.value_ = json.AsDouble();
        break;
    case Json::Kind::String:
        value.value_ = json.AsString();
        break;
    // Both stay plain JSON, but only an object can later become a record: RepairRecord leaves an
    // array as it is.
    case Json::Kind::Array:
    case Json::Kind::Object:
        value.value_ = json;
        break;
    }
    return value;
}

Json BlackboardValue::ToSaved() const {
    return std::visit(
        [this](const auto& held) -> Json {
            using Held = std::decay_t<decltype(held)>;
            // Scene objects and content throw, and a record goes through its type's own writer
            // because its data pointer is untyped. The rest converts directly, so a loaded value
            // that was never repaired is written back in the form it came in.
            if constexpr (std::is_same_v<Held, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<Held, Ref<SceneObject>> || std::is_same_v<Held, Object*>)
                throw InvalidOperationError("A save cannot hold the {}", KindName());
            else if constexpr (std::is_same_v<Held, BlackboardRecord>)
                return held.type->write(held.data.get());
            else
                return Json(held);
        },
        value_);
}

std::string BlackboardValue::ToString() const {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            // Bool needs its own branch, as the general formatting at the end would give
            // lower-case "true". That last branch takes the four number alternatives, so 0.5 gives
            // "0.5".
            if constexpr (std::is_same_v<Held, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<Held, bool>)
                return held ? "True" : "False";
            else if constexpr (std::is_same_v<Held, std::string>)
                return held;
            else if constexpr (std::is_same_v<Held, Ref<SceneObject>>)
                return held ? held->Name() : "null";
            else if constexpr (std::is_same_v<Held, BlackboardRecord>)
                return ShortTypeName(held.type->id);
            else if constexpr (std::is_same_v<Held, Json>)
                return held.Dump();
            else if constexpr (std::is_same_v<Held, Object*>)
                return held->LogName();
            else
                return fmt::format("{}", held);
        },
        value_);
}

std::string BlackboardValue::KindName() const {
    // GetKind casts the variant's index, so the order of Kind and the order of the variant's
    // alternatives must match. The std::get calls below rely on that.
    switch (GetKind()) {
    case Kind::None:
        return "none";
    case Kind::Bool:
        return "bool";
    case Kind::Int:
        return "int";
    case Kind::Float:
        return "float";
    case Kind::String:
        return "string";
    case Kind::Object:
        return "scene object";
    case Kind::Record:
        return "record " + ShortTypeName(std::get<BlackboardRecord>(value_).type->id);
    case Kind::SavedInteger:
        return "saved whole number";
    case Kind::SavedFloat:
        return "saved number";
    case Kind::SavedObject:
        return "saved object";
    case Kind::Content:
        return "content " + std::get<Object*>(value_)->TypeName();
    }
    return "unknown";
}

// Reading an int entry as a float, for instance, reports a value of kind int.
void BlackboardValue::ThrowCast(const std::type_info& wanted) const {
    throw InvalidCastError("A blackboard value of kind {} is no {}", KindName(), ShortTypeName(wanted));
}

} // namespace Velmora::Common
