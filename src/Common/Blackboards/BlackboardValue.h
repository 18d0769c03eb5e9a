#pragma once

#include "Engine/Content/Codecs.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/SceneObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

namespace Velmora {
class Asset;
class GraphNode;
} // namespace Velmora

namespace Velmora::Common {

class BlackboardValue;

/// What the content store owns until exit, so that a board may hold it by pointer: assets and graph nodes.
template <class T>
concept BlackboardContentType = std::is_base_of_v<Asset, T> || std::is_base_of_v<GraphNode, T>;

namespace Detail {
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using element_type = T;
};
} // namespace Detail

/// A described struct, which a board holds as a shared record.
template <class T>
concept BlackboardRecordType = std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, Json> &&
                               !std::is_same_v<T, BlackboardValue> && !Detail::IsShared<T>::value &&
                               !Detail::IsOptional<T>::value && !Detail::IsRef<T>::value;

/// A described struct held by a board. It is shared: a read that asks for `std::shared_ptr<T>` gets the stored one,
/// so changes through it are changes of the entry.
struct BlackboardRecord {
    std::shared_ptr<void> data;
    const ValueType* type = nullptr;

    bool operator==(const BlackboardRecord& other) const { return data == other.data; }
};

/// One entry of a board: none, a bool, a 32-bit int (enumerations too), a float, a string, a scene object, a
/// record or a piece of content (an asset or a graph node, such as the equipped special's action node). A value that
/// comes back from a save first holds the form the file gave it (a 64-bit int, a double or a plain JSON object) and is
/// repaired to the kind a typed read asks for (`Repair`).
///
/// Reads are strict: an int is no float, and a value of the wrong kind throws InvalidCastError. None reads as an
/// empty Ref, a null shared_ptr or an empty optional.
class BlackboardValue {
public:
    enum class Kind { None, Bool, Int, Float, String, Object, Record, SavedInteger, SavedFloat, SavedObject, Content };

    BlackboardValue() = default;
    BlackboardValue(std::nullptr_t) {}
    BlackboardValue(bool value) : value_(value) {}
    /// Every whole number and enumeration is stored as a 32-bit int (its low 32 bits).
    template <class T>
    requires((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>) BlackboardValue(T value)
        : value_(static_cast<std::int32_t>(static_cast<std::int64_t>(value))) {}
    BlackboardValue(float value) : value_(value) {}
    /// Stored as the nearest float.
    BlackboardValue(double value) : value_(static_cast<float>(value)) {}
    BlackboardValue(std::string value) : value_(std::move(value)) {}
    BlackboardValue(const char* value) : value_(std::string(value)) {}
    /// Content by pointer; null is none.
    template <BlackboardContentType T>
    BlackboardValue(T* content) {
        if (content)
            value_ = static_cast<Object*>(const_cast<std::remove_const_t<T>*>(content));
    }
    /// Any other pointer would silently become a bool.
    template <class T>
    requires(!BlackboardContentType<T>) BlackboardValue(T*)
    = delete;
    /// An absent reference is none; a destroyed one stays an object that tests false.
    BlackboardValue(Ref<SceneObject> value) {
        if (!value.IsAbsent())
            value_ = value;
    }
    template <class T>
    requires std::is_class_v<T> BlackboardValue(std::shared_ptr<T> record)
        : value_(BlackboardRecord{std::move(record), &ValueTypeOf<T>}) {
        if (!std::get<BlackboardRecord>(value_).data)
            value_ = std::monostate{};
    }
    /// A described struct, stored as a new shared record.
    template <BlackboardRecordType T>
    BlackboardValue(T record) : BlackboardValue(std::make_shared<T>(std::move(record))) {}

    /// What a save file gave back, kept in that form until it is read.
    static BlackboardValue FromSaved(const Json& json);
    /// The form in which a save holds it. Throws InvalidOperationError for a scene object, which no save can hold.
    Json ToSaved() const;

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool IsNone() const { return GetKind() == Kind::None; }

    /// Turns a form read back from a save into the kind a read of T wants, once: a 64-bit int into its low 32 bits, a
    /// double into the nearest float, a plain JSON object into the record T (or the T of a shared_ptr).
    template <class T>
    void Repair() {
        if (const auto* integer = std::get_if<std::int64_t>(&value_))
            value_ = static_cast<std::int32_t>(*integer);
        else if (const auto* number = std::get_if<double>(&value_))
            value_ = static_cast<float>(*number);
        else if (const auto* json = std::get_if<Json>(&value_))
            RepairRecord<T>(*json);
    }

    /// The value as a T, without repair.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, BlackboardValue>) {
            return *this;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(As<std::int32_t>());
        } else if constexpr (Detail::IsShared<T>::value) {
            using Record = typename T::element_type;
            if (IsNone())
                return nullptr;
            const auto* record = std::get_if<BlackboardRecord>(&value_);
            if (!record || record->type->id != typeid(Record))
                ThrowCast(typeid(Record));
            return std::static_pointer_cast<Record>(record->data);
        } else if constexpr (Detail::IsOptional<T>::value) {
            if (IsNone())
                return std::nullopt;
            return As<typename T::value_type>();
        } else if constexpr (Detail::IsRef<T>::value) {
            if (IsNone())
                return {};
            if constexpr (std::is_same_v<T, Ref<SceneObject>>)
                return Get<Ref<SceneObject>>();
            else
                return Get<Ref<SceneObject>>().template As<typename Detail::IsRef<T>::element_type>();
        } else if constexpr (std::is_pointer_v<T>) {
            static_assert(BlackboardContentType<std::remove_pointer_t<T>>, "a board holds pointers to content only");
            if (IsNone())
                return nullptr;
            auto* content = dynamic_cast<T>(Get<Object*>());
            if (!content)
                ThrowCast(typeid(std::remove_pointer_t<T>));
            return content;
        } else if constexpr (BlackboardRecordType<T>) {
            const std::shared_ptr<T> record = As<std::shared_ptr<T>>();
            if (!record)
                ThrowCast(typeid(T));
            return *record;
        } else {
            return Get<T>();
        }
    }

    /// As a log line shows it: True/False, numbers in their shortest form, a record by its type's name.
    std::string ToString() const;
    /// The kind's name, for messages: "int", "float", "record GateState".
    std::string KindName() const;

    bool operator==(const BlackboardValue& other) const { return value_ == other.value_; }

private:
    template <class T>
    const T& Get() const {
        const T* held = std::get_if<T>(&value_);
        if (!held)
            ThrowCast(typeid(T));
        return *held;
    }

    template <class T>
    void RepairRecord(const Json& json) {
        if constexpr (Detail::IsShared<T>::value) {
            RepairRecord<typename T::element_type>(json);
        } else if constexpr (BlackboardRecordType<T>) {
            if (json.IsObject())
                value_ = BlackboardRecord{std::make_shared<T>(ReadRecord<T>(json)), &ValueTypeOf<T>};
        }
    }

    [[noreturn]] void ThrowCast(const std::type_info& wanted) const;

    std::variant<std::monostate, bool, std::int32_t, float, std::string, Ref<SceneObject>, BlackboardRecord,
                 std::int64_t, double, Json, Object*>
        value_;
};

} // namespace Velmora::Common
