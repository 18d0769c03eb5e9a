#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Velmora {
class Asset;
class Sprite;
} // namespace Velmora

namespace Velmora::Common {

/// A value that a list entry or a label shows, whatever it came from: none, a truth value, a number, a text, pages of
/// text, a sprite or an asset.
class DataValue {
public:
    using Value = std::variant<std::monostate, bool, std::int32_t, float, std::string, std::vector<std::string>,
                               Sprite*, const Asset*>;

    DataValue() = default;
    DataValue(bool value) : value_(value) {}
    DataValue(std::int32_t value) : value_(value) {}
    DataValue(float value) : value_(value) {}
    DataValue(std::string value) : value_(std::move(value)) {}
    DataValue(const char* value) : value_(std::string(value)) {}
    DataValue(std::vector<std::string> value) : value_(std::move(value)) {}
    DataValue(Sprite* value) : value_(value) {}
    DataValue(const Asset* value) : value_(value) {}

    bool HasValue() const { return !std::holds_alternative<std::monostate>(value_); }
    explicit operator bool() const { return HasValue(); }
    const Value& Get() const { return value_; }
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value_);
    }
    /// True only for the truth value true.
    bool IsTrue() const;
    /// As a label shows it: pages joined by line breaks, a truth value as "True" or "False", an asset by its name,
    /// nothing as "".
    std::string ToText() const;
    /// The kind of value, for messages: "string", "string[]", "Sprite" ...
    std::string TypeName() const;

    bool operator==(const DataValue&) const = default;

private:
    Value value_;
};

/// Objects that screens hand to label sets expose their named values through this: a property before a field of the
/// same name, and no value for a name they do not have.
class INamedMembers {
public:
    virtual ~INamedMembers() = default;
    virtual DataValue GetMember(std::string_view name) const = 0;
};

} // namespace Velmora::Common
