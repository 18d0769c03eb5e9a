/*
 * Parses JSON text into Json values and writes such values as text. Parse drives a Builder, and
 * ParseMember a MemberReader that wraps one; the tokeniser calls their handlers for values, keys
 * and brackets, and a handler that returns false ends the reading. The iterators and the builder
 * share one cursor, from which a mistake gets its line and column; the first mistake is kept, and
 * Result throws it. Dump walks a value with a Writer. The As methods throw on a wrong kind, while
 * Find and Remove answer null or false for a value that is not an object.
 */
#include "Engine/Content/Json.h"

#include "Engine/Core/Errors.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

// The only file that sees the JSON library: it tokenises, and we build our own values from its events, so that members
// keep their order, integers stay apart from fractions and no nesting depth reaches the stack.

namespace Velmora {

namespace {

/// Deeper content is a mistake, and would risk the stack of whatever walks it.
constexpr int MaxDepth = 200;
constexpr int IndentWidth = 4;

const char* KindName(Json::Kind kind) {
    switch (kind) {
    case Json::Kind::Null:
        return "null";
    case Json::Kind::Bool:
        return "a bool";
    case Json::Kind::Integer:
        return "an integer";
    case Json::Kind::Float:
        return "a number with a fraction";
    case Json::Kind::String:
        return "a string";
    case Json::Kind::Array:
        return "a list";
    case Json::Kind::Object:
        return "an object";
    }
    return "a value";
}

/// Reads characters for the tokeniser and remembers how far it has come, so that our own mistakes have a place too.
class TrackingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator() = default;
    TrackingIterator(const char* at, const char** cursor) : at_(at), cursor_(cursor) {}

    // Each character read moves the shared cursor, even when the tokeniser works on a copy of the
    // iterator. The cursor therefore stays at the last character read, not one past it.
    const char& operator*() const {
        *cursor_ = at_;
        return *at_;
    }
    TrackingIterator& operator++() {
        ++at_;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++at_;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_ = nullptr;
    const char** cursor_ = nullptr;
};

/// Non-ASCII bytes as escapes, so that a message about bad UTF-8 is itself valid.
std::string Printable(std::string_view text) {
    std::string printable;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The bytes C3 A9 become the text \xC3\xA9; control characters below 0x20 are escaped the
        // same way.
        if (byte >= 0x80 || byte < 0x20)
            printable += fmt::format("\\x{:02X}", byte);
        else
            printable += c;
    }
    return printable;
}

// Handler for the tokeniser that builds the tree. open_ holds the containers not yet closed,
// outermost first; a new value goes into the last of them, or becomes the root when none is open.
// The type names and the handlers' signatures are what the library's SAX interface asks for.
class Builder {
public:
    using number_integer_t = std::int64_t;
    using number_unsigned_t = std::uint64_t;
    using number_float_t = double;
    using string_t = std::string;
    using binary_t = nlohmann::json::binary_t;

    Builder(std::string_view text, const char** cursor) : text_(text), cursor_(cursor) {}

    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(std::int64_t value) { return Add(Json(value)); }
    // The library hands over non-negative integers here, so 5 arrives unsigned and is stored
    // signed. 9223372036854775807 still fits; one more is a mistake and does not wrap to a
    // negative number.
    bool number_unsigned(std::uint64_t value) {
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return Fail(fmt::format("the integer {} is too large", value));
        return Add(Json(static_cast<std::int64_t>(value)));
    }
    bool number_float(double value, const std::string&) { return Add(Json(value)); }
    bool string(std::string& value) { return Add(Json(std::move(value))); }
    bool binary(binary_t&) { return Fail("binary data"); }

    bool start_object(std::size_t) { return Open(Json::EmptyObject()); }
    // A repeated key is refused, so neither value silently wins. The name waits in key_ until its
    // value is added.
    bool key(std::string& name) {
        for (const auto& member : open_.back()->AsObject())
            if (member.first == name) {
                PointAtKeyStart();
                return Fail(fmt::format("the key \"{}\" is repeated", Printable(name)));
            }
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json(Json::Array())); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        std::string message = error.what();
        // The library's message starts with its own tag and place; ours come first.
        if (message.starts_with('['))
            if (const auto tag = message.find("] "); tag != std::string::npos)
                message = message.substr(tag + 2);
        if (message.starts_with("parse error"))
            if (const auto colon = message.find(": "); colon != std::string::npos)
                message = message.substr(colon + 2);
        return Fail(Printable(message));
    }

    // Meant to be called once, as it moves the root out. After a mistake the half-built root is
    // not handed over, since the throw comes first.
    Json Result() {
        if (!mistake_.empty())
            throw ContentError("{}", mistake_);
        return std::move(root_);
    }

private:
    // When the innermost open container is an object, key_ must already be set; the tokeniser sees
    // to that by reporting a key before its value.
    bool Add(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return true;
        }
        Json& container = *open_.back();
        if (container.IsArray())
            container.AsArray().push_back(std::move(value));
        else
            container.AsObject().emplace_back(std::move(key_), std::move(value));
        return true;
    }
    // Adds the empty container to its parent first, then keeps a pointer to it in there. These
    // pointers stay valid because a container's items grow only while it is the innermost one,
    // when open_ holds no pointer to any of those items.
    bool Open(Json container) {
        // Checked before the push, so 200 containers may be open at once and the 201st fails.
        if (static_cast<int>(open_.size()) >= MaxDepth)
            return Fail(fmt::format("nested deeper than {} levels", MaxDepth));
        Add(std::move(container));
        Json* added = open_.empty()             ? &root_
                      : open_.back()->IsArray() ? &open_.back()->AsArray().back()
                                                : &open_.back()->AsObject().back().second;
        open_.push_back(added);
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    /// The tokeniser has just read the key's closing quote.
    void PointAtKeyStart() {
        // Walks back from the closing quote to the nearest quote without a backslash before it; a
        // quote inside the key has one. In {"a":1,"a":2} the cursor ends on the opening quote of
        // the second key, at column 8.
        const char* at = *cursor_;
        while (at > text_.data() && !(*(at - 1) == '"' && (at - 1 == text_.data() || *(at - 2) != '\\')))
            --at;
        *cursor_ = at > text_.data() ? at - 1 : at;
    }
    bool Fail(std::string message) {
        if (mistake_.empty())
            mistake_ = fmt::format("{}: {}", Place(), message);
        return false;
    }
    std::string Place() const {
        const std::size_t offset = *cursor_ ? static_cast<std::size_t>(*cursor_ - text_.data()) : 0;
        const std::string_view before = text_.substr(0, offset);
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        const auto lineStart = before.rfind('\n');
        // Columns start at 1. For an opening brace, a newline, two spaces and an x, the cursor on
        // the x has offset 4 and its line starts at 2, so the column is 3.
        const auto column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        return fmt::format("line {}, column {}", line, column);
    }

    std::string_view text_;
    const char** cursor_;
    Json root_;
    std::vector<Json*> open_;
    std::string key_;
    std::string mistake_;
};

/// Reads a top object only as far as the end of one of its members, and builds that member's value alone.
class MemberReader {
public:
    using number_integer_t = Builder::number_integer_t;
    using number_unsigned_t = Builder::number_unsigned_t;
    using number_float_t = Builder::number_float_t;
    using string_t = Builder::string_t;
    using binary_t = Builder::binary_t;

    MemberReader(std::string_view text, const char** cursor, std::string_view member)
        : value_(text, cursor), member_(member) {}

    bool null() {
        return Scalar([&] { return value_.null(); });
    }
    bool boolean(bool value) {
        return Scalar([&] { return value_.boolean(value); });
    }
    bool number_integer(std::int64_t value) {
        return Scalar([&] { return value_.number_integer(value); });
    }
    bool number_unsigned(std::uint64_t value) {
        return Scalar([&] { return value_.number_unsigned(value); });
    }
    bool number_float(double value, const std::string& text) {
        return Scalar([&] { return value_.number_float(value, text); });
    }
    bool string(std::string& value) {
        return Scalar([&] { return value_.string(value); });
    }
    bool binary(binary_t& value) { return value_.binary(value); }

    bool start_object(std::size_t size) {
        return Open(true, [&] { return value_.start_object(size); });
    }
    bool key(std::string& name) {
        if (reading_)
            return value_.key(name);
        // depth_ is 1 directly inside the top object, so the same name deeper down does not match.
        wanted_ = depth_ == 1 && name == member_;
        return true;
    }
    bool end_object() {
        return Close([&] { return value_.end_object(); });
    }
    bool start_array(std::size_t size) {
        return Open(false, [&] { return value_.start_array(size); });
    }
    bool end_array() {
        return Close([&] { return value_.end_array(); });
    }

    bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception& error) {
        return value_.parse_error(at, token, error);
    }

    // The builder's Result is asked first, so that a mistake met on the way throws and does not
    // pass for a missing member. Text after the member is not read at all.
    std::optional<Json> Result() {
        Json value = value_.Result();
        return found_ ? std::optional(std::move(value)) : std::nullopt;
    }

private:
    /// Whether a value that starts now is the member's.
    bool Starts() const { return reading_ || (depth_ == 1 && topIsObject_ && wanted_); }
    template <class Read>
    bool Scalar(Read read) {
        if (!Starts())
            return true;
        if (!read())
            return false;
        // A member that is a plain value ends where it starts.
        found_ = found_ || !reading_;
        // For a member that is a plain value, reading_ is false here and stops the tokeniser.
        // Within a list or an object that is being read it is true, and reading goes on.
        return reading_;
    }
    template <class Read>
    bool Open(bool object, Read read) {
        // depth_ is 0 only for the outermost container. If that is a list, no member is found.
        if (depth_ == 0)
            topIsObject_ = object;
        // valueDepth_ is the depth outside the value, taken before depth_ rises, so that Close can
        // recognise the matching bracket.
        if (Starts() && !reading_) {
            reading_ = true;
            valueDepth_ = depth_;
        }
        ++depth_;
        return !reading_ || read();
    }
    template <class Read>
    bool Close(Read read) {
        --depth_;
        if (!reading_)
            return true;
        if (!read())
            return false;
        // For {"a": [[1]]} and the member a, valueDepth_ is 1. The inner list closes to depth 2
        // and reading goes on; the outer one closes to 1, which sets found_ and stops the
        // tokeniser.
        found_ = depth_ == valueDepth_;
        return !found_;
    }

    Builder value_;
    std::string_view member_;
    int depth_ = 0;
    bool topIsObject_ = false;
    bool wanted_ = false;
    bool reading_ = false;
    int valueDepth_ = 0;
    bool found_ = false;
};

void WriteString(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
            else
                out += c;
        }
    }
    out += '"';
}

/// The shortest text that reads back as the same double, always with a fraction or an exponent, so that it reads
/// back as a number with a fraction and not as an integer.
std::string FloatText(double value) {
    // JSON has no number for NaN or the infinities, so they are written as strings, which AsDouble
    // turns back into numbers.
    if (std::isnan(value))
        return "\"NaN\"";
    if (std::isinf(value))
        return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    std::string text = fmt::format("{}", value);
    // "3" becomes "3.0", while "0.5" and "1e+20" stay as they are.
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

bool IsScalar(const Json& json) {
    return !json.IsArray() && !json.IsObject();
}

// Appends a value to out_ by recursion. depth counts the enclosing containers and matters only for
// indentation; the compact form has no spaces or line breaks between its parts.
class Writer {
public:
    explicit Writer(bool indented) : indented_(indented) {}

    void Write(const Json& json, int depth) {
        switch (json.GetKind()) {
        case Json::Kind::Null:
            out_ += "null";
            break;
        case Json::Kind::Bool:
            out_ += json.AsBool() ? "true" : "false";
            break;
        case Json::Kind::Integer:
            out_ += fmt::format("{}", json.AsInteger());
            break;
        case Json::Kind::Float:
            out_ += FloatText(json.AsDouble());
            break;
        case Json::Kind::String:
            WriteString(out_, json.AsString());
            break;
        case Json::Kind::Array:
            WriteArray(json.AsArray(), depth);
            break;
        case Json::Kind::Object:
            WriteObject(json.AsObject(), depth);
            break;
        }
    }

    std::string Take() { return std::move(out_); }

private:
    void WriteArray(const Json::Array& items, int depth) {
        // Short lists of numbers, such as positions, read best on one line.
        const bool flat = !indented_ || std::all_of(items.begin(), items.end(), IsScalar);
        out_ += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Indented, [1, 2, 3] stays on one line, while a list that holds a list or an object
            // puts each item on a line of its own.
            if (i > 0)
                out_ += flat && indented_ ? ", " : ",";
            if (!flat)
                NewLine(depth + 1);
            Write(items[i], depth + 1);
        }
        if (!flat && !items.empty())
            NewLine(depth);
        out_ += ']';
    }
    void WriteObject(const Json::Members& members, int depth) {
        out_ += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0)
                out_ += ',';
            NewLine(depth + 1);
            WriteString(out_, members[i].first);
            out_ += indented_ ? ": " : ":";
            Write(members[i].second, depth + 1);
        }
        if (!members.empty())
            NewLine(depth);
        out_ += '}';
    }
    void NewLine(int depth) {
        if (indented_) {
            out_ += '\n';
            out_.append(static_cast<std::size_t>(depth * IndentWidth), ' ');
        }
    }

    bool indented_;
    std::string out_;
};

/// The double nearest to the shortest decimal that reads back as `value`, so that 0.1f is saved as 0.1.
double ShortestDouble(float value) {
    if (!std::isfinite(value))
        return value;
    // Widening 0.1f directly would give 0.10000000149011612; going through the text "0.1" gives
    // the double 0.1.
    const std::string text = fmt::format("{}", value);
    double result = value;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
// A bool lives in integer_ as 1 or 0, which AsBool and the comparison rely on.
Json::Json(bool value) : kind_(Kind::Bool), integer_(value ? 1 : 0) {}
Json::Json(int value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(std::int64_t value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(float value) : kind_(Kind::Float), float_(ShortestDouble(value)) {}
Json::Json(double value) : kind_(Kind::Float), float_(value) {}
// Without this overload a string literal would become a bool, as the built-in pointer conversion
// is preferred to making a std::string.
Json::Json(const char* value) : kind_(Kind::String), string_(value) {}
Json::Json(std::string value) : kind_(Kind::String), string_(std::move(value)) {}
Json::Json(Array items) : kind_(Kind::Array), items_(std::move(items)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
// The argument is taken by value, so a value may be assigned from one of its own members: the
// argument is complete before members_ is replaced.
Json& Json::operator=(Json other) noexcept {
    kind_ = other.kind_;
    integer_ = other.integer_;
    float_ = other.float_;
    string_ = std::move(other.string_);
    items_ = std::move(other.items_);
    members_ = std::move(other.members_);
    return *this;
}
Json::~Json() = default;

Json Json::EmptyObject() {
    Json json;
    json.kind_ = Kind::Object;
    return json;
}

Json Json::Parse(std::string_view text) {
    const char* cursor = nullptr;
    Builder builder(text, &cursor);
    const TrackingIterator begin(text.data(), &cursor);
    const TrackingIterator end(text.data() + text.size(), &cursor);
    // The two flags demand that nothing follows the value and let comments in the text be skipped.
    // The returned bool is not needed, since Result throws any mistake.
    nlohmann::json::sax_parse(begin, end, &builder, nlohmann::json::input_format_t::json, true, true);
    return builder.Result();
}

std::optional<Json> Json::ParseMember(std::string_view text, std::string_view member) {
    const char* cursor = nullptr;
    MemberReader reader(text, &cursor, member);
    const TrackingIterator begin(text.data(), &cursor);
    const TrackingIterator end(text.data() + text.size(), &cursor);
    // Returns false as soon as the member is complete, so false is no sign of a mistake here;
    // Result tells the cases apart.
    nlohmann::json::sax_parse(begin, end, &reader, nlohmann::json::input_format_t::json, true, true);
    return reader.Result();
}

std::string Json::Dump(bool indented) const {
    Writer writer(indented);
    writer.Write(*this, 0);
    return writer.Take();
}

void Json::Expect(Kind kind) const {
    if (kind_ != kind)
        throw InvalidCastError("expected {}, not {}", KindName(kind), KindName(kind_));
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return integer_ != 0;
}

std::int64_t Json::AsInteger() const {
    // Handled apart so that the message shows the number itself. 2.0 is refused just as 2.5 is.
    if (kind_ == Kind::Float)
        throw InvalidCastError("expected an integer, not {}", FloatText(float_));
    Expect(Kind::Integer);
    return integer_;
}

// Integers are accepted, so content may write 1 for 1.0. Of the strings, only the three that
// FloatText writes are numbers.
double Json::AsDouble() const {
    if (kind_ == Kind::Integer)
        return static_cast<double>(integer_);
    if (kind_ == Kind::String) {
        if (string_ == "Infinity")
            return std::numeric_limits<double>::infinity();
        if (string_ == "-Infinity")
            return -std::numeric_limits<double>::infinity();
        if (string_ == "NaN")
            return std::numeric_limits<double>::quiet_NaN();
        throw InvalidCastError("expected a number, not the string \"{}\"", string_);
    }
    if (kind_ != Kind::Float)
        throw InvalidCastError("expected a number, not {}", KindName(kind_));
    return float_;
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return string_;
}

const Json::Array& Json::AsArray() const {
    Expect(Kind::Array);
    return items_;
}

Json::Array& Json::AsArray() {
    Expect(Kind::Array);
    return items_;
}

const Json::Members& Json::AsObject() const {
    Expect(Kind::Object);
    return members_;
}

Json::Members& Json::AsObject() {
    Expect(Kind::Object);
    return members_;
}

// A linear search in member order. The pointer holds until members are added or removed.
const Json* Json::Find(std::string_view key) const {
    if (kind_ != Kind::Object)
        return nullptr;
    for (const auto& [name, value] : members_)
        if (name == key)
            return &value;
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const {
    Expect(Kind::Object);
    if (const Json* found = Find(key))
        return *found;
    throw MissingKeyError("no member \"{}\"", key);
}

// Null counts as an object yet to be filled, so a new Json can be built up by Set alone. An
// existing key keeps its position. The returned reference holds until members are added or
// removed.
Json& Json::Set(std::string_view key, Json value) {
    if (kind_ == Kind::Null)
        kind_ = Kind::Object;
    Expect(Kind::Object);
    if (Json* found = Find(key))
        return *found = std::move(value);
    return members_.emplace_back(std::string(key), std::move(value)).second;
}

bool Json::Remove(std::string_view key) {
    if (kind_ != Kind::Object)
        return false;
    const auto found = std::find_if(members_.begin(), members_.end(), [&](const auto& m) { return m.first == key; });
    if (found == members_.end())
        return false;
    members_.erase(found);
    return true;
}

// Kinds must match first, so the integer 1 differs from 1.0. Members are compared in order:
// {"a":1,"b":2} does not equal {"b":2,"a":1}.
bool Json::operator==(const Json& other) const {
    if (kind_ != other.kind_)
        return false;
    switch (kind_) {
    case Kind::Null:
        return true;
    case Kind::Bool:
    case Kind::Integer:
        return integer_ == other.integer_;
    // NaN equals NaN here: a saved value is the same as itself.
    case Kind::Float:
        return float_ == other.float_ || (std::isnan(float_) && std::isnan(other.float_));
    case Kind::String:
        return string_ == other.string_;
    case Kind::Array:
        return items_ == other.items_;
    case Kind::Object:
        return members_ == other.members_;
    }
    return false;
}

} // namespace Velmora
