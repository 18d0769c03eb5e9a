#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora {

/// A JSON value. Members keep their order, and 2 stays apart from 2.0. The `As...` accessors throw InvalidCastError.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Float, String, Array, Object };
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// Other whole numbers, such as sizes; those beyond the range of int64 wrap.
    template <std::integral T>
    requires(!std::is_same_v<T, bool> && !std::is_same_v<T, int> && !std::is_same_v<T, std::int64_t>) Json(T value)
        : Json(static_cast<std::int64_t>(value)) {}
    /// Holds the shortest decimal that reads back as this float: 0.1f is written 0.1.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array items);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();
    static Json EmptyObject();

    /// Allows comments. Throws ContentError, with line and column, for bad syntax, a repeated key or deep nesting.
    static Json Parse(std::string_view text);
    /// The value of one member of the top object, read only as far as that member's end, for a quick look into a
    /// large file. Empty when the top is no object or has no such member. Throws as Parse does for what it reads.
    static std::optional<Json> ParseMember(std::string_view text, std::string_view member);
    /// Infinities and NaN are written as the strings "Infinity", "-Infinity" and "NaN", which AsDouble accepts.
    std::string Dump(bool indented = false) const;

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsInteger() const { return kind_ == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || kind_ == Kind::Float; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// Null when this is no object or lacks the member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// Throws MissingKeyError.
    const Json& At(std::string_view key) const;
    /// Replaces a member where it stands, or adds it last. A null value becomes an object first.
    Json& Set(std::string_view key, Json value);
    bool Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    void Expect(Kind kind) const;

    Kind kind_ = Kind::Null;
    std::int64_t integer_ = 0;
    double float_ = 0;
    std::string string_;
    Array items_;
    Members members_;
};

} // namespace Velmora
