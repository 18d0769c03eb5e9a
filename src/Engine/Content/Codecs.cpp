/*
 * Turns JSON from content or a save into engine values and back. ReadValue and WriteValue in the
 * header pick the codec by the value's type; lists of floats then pass through ReadFloats and
 * ReadNumber, where a save is held to a stricter rule than content. Input of the wrong shape
 * throws InvalidCastError, while an unknown enum or layer name goes to the context's ReportUnknown
 * and a fallback takes its place. Write may choose another form than an author would, such as four
 * numbers for a colour.
 */
#include "Engine/Content/Codecs.h"

#include <charconv>

namespace Velmora {

namespace {

constexpr int LayerCount = 32;

/// Content may write 2 for 2.0; a save may not, since it wrote what it held.
double ReadNumber(const Json& json, const LoadContext& context) {
    if (context.IsRecord() && json.IsInteger())
        throw InvalidCastError("expected a number with a fraction, not the integer {}", json.AsInteger());
    return json.AsDouble();
}

float ReadFloat(const Json& json, const LoadContext& context) {
    return static_cast<float>(ReadNumber(json, context));
}

template <std::size_t Count>
std::array<float, Count> ReadFloats(const Json& json, const LoadContext& context) {
    const Json::Array& items = Detail::ReadTuple(json, Count);
    std::array<float, Count> values{};
    for (std::size_t i = 0; i < Count; ++i)
        values[i] = ReadFloat(items[i], context);
    return values;
}

Json Floats(std::initializer_list<float> values) {
    Json::Array items;
    for (const float value : values)
        items.emplace_back(value);
    return items;
}

Color ReadColor(const Json& json, const LoadContext& context) {
    if (json.IsString()) {
        if (const auto color = Color::FromHex(json.AsString()))
            return *color;
        throw InvalidCastError("\"{}\" is no colour: write \"#RRGGBB\" or \"#RRGGBBAA\"", json.AsString());
    }
    // Checked here so that the message names every accepted form; ReadFloats would ask for one
    // fixed count.
    if (const std::size_t size = json.AsArray().size(); size != 3 && size != 4)
        throw InvalidCastError("expected \"#RRGGBB\", \"#RRGGBBAA\" or a list of 3 or 4 values, not {}", size);
    if (json.AsArray().size() == 3) {
        const auto [r, g, b] = ReadFloats<3>(json, context);
        return {r, g, b, 1};
    }
    const auto [r, g, b, a] = ReadFloats<4>(json, context);
    return {r, g, b, a};
}

// Four floats keep the exact value. Hex has 256 steps a channel, so 0.5 would fall between 127/255
// and 128/255.
Json WriteColor(const Color& color) {
    return Floats({color.r, color.g, color.b, color.a});
}

/// Slopes that join keys given without them by straight lines.
void JoinWithLines(std::vector<Keyframe>& keys, const std::vector<bool>& given) {
    // The list given runs parallel to keys, and keys that brought their own slopes are left alone.
    // Keys (0, 0), (1, 2), (3, 2) have slopes 2 and 0 between them, so the middle one gets 2 in
    // and 0 out.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (given[i])
            continue;
        const auto slope = [&](std::size_t a, std::size_t b) {
            // Two keys at the same time would divide by zero; they get slope 0.
            const float span = keys[b].time - keys[a].time;
            return span > 0 ? (keys[b].value - keys[a].value) / span : 0.0f;
        };
        // An end key has one neighbour and uses that slope on both sides; a lone key gets 0.
        const float before = i > 0 ? slope(i - 1, i) : (i + 1 < keys.size() ? slope(i, i + 1) : 0.0f);
        const float after = i + 1 < keys.size() ? slope(i, i + 1) : before;
        keys[i].inTangent = before;
        keys[i].outTangent = after;
    }
}

Layer ReadLayer(const Json& json, const LoadContext& context) {
    if (json.IsInteger()) {
        const auto index = json.AsInteger();
        // Checked on the wide integer, before the cast to int could turn an out-of-range number
        // into a valid index.
        if (index < 0 || index >= LayerCount)
            throw InvalidCastError("there is no layer {}", index);
        return Layer{static_cast<int>(index)};
    }
    try {
        return Layer::Named(json.AsString());
    } catch (const MissingKeyError&) {
        std::vector<std::string> known;
        for (int index = 0; index < LayerCount; ++index)
            if (const std::string& name = Layer{index}.Name(); !name.empty())
                known.push_back(name);
        context.ReportUnknown("layer", json.AsString(), known);
        return {};
    }
}

} // namespace

namespace Detail {

std::int64_t ReadEnum(const Json& json, const EnumInfo& info, std::int64_t fallback, LoadContext& context) {
    // The enum codec's Write saves the number, so a number is taken as it is, without a look at
    // the names.
    if (json.IsInteger())
        return json.AsInteger();
    const std::string& name = json.AsString();
    for (std::size_t i = 0; i < info.names.size() && i < info.values.size(); ++i)
        if (info.names[i] == name)
            return info.values[i];
    // The codec passes the field's present value as fallback, so an unknown name leaves the field
    // as it was.
    context.ReportUnknown("value", name, info.names);
    return fallback;
}

Json WriteObject(const Object& object) {
    const TypeInfo& type = TypeInfo::Of(typeid(object));
    Json json;
    json.Set("type", type.name);
    // WriteFields takes an untyped pointer, so it needs the start of the whole object;
    // dynamic_cast to void gives that even when the Object base lies at an offset.
    Json fields = type.WriteFields(dynamic_cast<const void*>(&object));
    for (auto& [name, value] : fields.AsObject())
        json.Set(name, std::move(value));
    return json;
}

const Json::Array& ReadTuple(const Json& json, std::size_t count) {
    const Json::Array& items = json.AsArray();
    if (items.size() != count)
        throw InvalidCastError("expected a list of {} values, not {}", count, items.size());
    return items;
}

Json KeyAsValue(const std::string& key) {
    const char* begin = key.data();
    const char* end = begin + key.size();
    std::int64_t integer = 0;
    // The test at == end demands that the whole key was used: "12" gives 12, "1.5" stops at the
    // dot and goes on to the double, "12a" ends up as a string. An integer too big for 64 bits
    // also falls through to the double.
    if (const auto [at, error] = std::from_chars(begin, end, integer); error == std::errc() && at == end)
        return integer;
    double number = 0;
    if (const auto [at, error] = std::from_chars(begin, end, number); error == std::errc() && at == end)
        return number;
    return key;
}

// WriteValue calls this for a type whose codec has no Write, such as T* or Ref. The failure comes
// at run time, so types with such fields still compile and load, and throw only when saved.
void ThrowNotSaveable(const std::type_info& type) {
    throw InvalidOperationError("a {} cannot be saved", ShortTypeName(type));
}

} // namespace Detail

// The codecs from here on have no Copy, so CopyValue assigns the whole value.
void Codec<bool>::Read(const Json& json, bool& value, LoadContext&) {
    value = json.AsBool();
}
Json Codec<bool>::Write(const bool& value) {
    return value;
}

void Codec<float>::Read(const Json& json, float& value, LoadContext& context) {
    value = ReadFloat(json, context);
}
Json Codec<float>::Write(const float& value) {
    return value;
}

void Codec<double>::Read(const Json& json, double& value, LoadContext& context) {
    value = ReadNumber(json, context);
}
Json Codec<double>::Write(const double& value) {
    return value;
}

void Codec<std::string>::Read(const Json& json, std::string& value, LoadContext&) {
    value = json.AsString();
}
Json Codec<std::string>::Write(const std::string& value) {
    return value;
}

void Codec<Json>::Read(const Json& json, Json& value, LoadContext&) {
    value = json;
}
Json Codec<Json>::Write(const Json& value) {
    return value;
}

void Codec<Vec2>::Read(const Json& json, Vec2& value, LoadContext& context) {
    const auto [x, y] = ReadFloats<2>(json, context);
    value = {x, y};
}
Json Codec<Vec2>::Write(const Vec2& value) {
    return Floats({value.x, value.y});
}

void Codec<Vec3>::Read(const Json& json, Vec3& value, LoadContext& context) {
    // [x, y] keeps the depth, or the scale's z.
    if (const std::size_t size = json.AsArray().size(); size != 2 && size != 3)
        throw InvalidCastError("expected a list of 2 or 3 values, not {}", size);
    if (json.AsArray().size() == 2) {
        const auto [x, y] = ReadFloats<2>(json, context);
        // [3, 4] read into (0, 0, 7) gives (3, 4, 7), so the result depends on what value held
        // before.
        value = {x, y, value.z};
        return;
    }
    const auto [x, y, z] = ReadFloats<3>(json, context);
    value = {x, y, z};
}
Json Codec<Vec3>::Write(const Vec3& value) {
    return Floats({value.x, value.y, value.z});
}

void Codec<Vec4>::Read(const Json& json, Vec4& value, LoadContext& context) {
    const auto [x, y, z, w] = ReadFloats<4>(json, context);
    value = {x, y, z, w};
}
Json Codec<Vec4>::Write(const Vec4& value) {
    return Floats({value.x, value.y, value.z, value.w});
}

void Codec<Vec2Int>::Read(const Json& json, Vec2Int& value, LoadContext& context) {
    const Json::Array& items = Detail::ReadTuple(json, 2);
    // ReadFloats would refuse whole numbers in a save; ReadValue goes to the codec of the member's
    // own type. x is already stored if y then throws.
    ReadValue(items[0], value.x, context);
    ReadValue(items[1], value.y, context);
}
Json Codec<Vec2Int>::Write(const Vec2Int& value) {
    return Json::Array{value.x, value.y};
}

void Codec<Color>::Read(const Json& json, Color& value, LoadContext& context) {
    value = ReadColor(json, context);
}
Json Codec<Color>::Write(const Color& value) {
    return WriteColor(value);
}

void Codec<Rect>::Read(const Json& json, Rect& value, LoadContext& context) {
    const auto [x, y, width, height] = ReadFloats<4>(json, context);
    value = Rect::FromSize({x, y}, {width, height});
}
Json Codec<Rect>::Write(const Rect& value) {
    // Corner and size, as Read takes them, not two corners: a rect from (1, 2) to (4, 6) is
    // written as [1, 2, 3, 4].
    return Floats({value.min.x, value.min.y, value.Width(), value.Height()});
}

void Codec<AnimationCurve>::Read(const Json& json, AnimationCurve& value, LoadContext& context) {
    if (json.IsNumber()) {
        value = AnimationCurve::Constant(ReadFloat(json, context));
        return;
    }
    // Keys are gathered aside and moved in at the end, so a mistake in the list leaves the old
    // keys in place.
    std::vector<Keyframe> keys;
    std::vector<bool> given;
    for (const Json& item : json.AsArray()) {
        const bool withSlopes = item.IsArray() && item.AsArray().size() == 4;
        if (withSlopes) {
            const auto [time, keyValue, in, out] = ReadFloats<4>(item, context);
            keys.push_back({time, keyValue, in, out});
        } else {
            const auto [time, keyValue] = ReadFloats<2>(item, context);
            keys.push_back({time, keyValue});
        }
        given.push_back(withSlopes);
    }
    // Equal times pass. JoinWithLines relies on this order, as it gives slope 0 to any span that
    // is not positive.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time < keys[i - 1].time)
            throw InvalidCastError("the keys of a curve go in order of time");
    JoinWithLines(keys, given);
    value.keys = std::move(keys);
}
Json Codec<AnimationCurve>::Write(const AnimationCurve& value) {
    Json::Array keys;
    // All four numbers are written, so reading marks the slopes as given and does not work them
    // out anew.
    for (const Keyframe& key : value.keys)
        keys.push_back(Floats({key.time, key.value, key.inTangent, key.outTangent}));
    return keys;
}

void Codec<Gradient>::Read(const Json& json, Gradient& value, LoadContext& context) {
    value = {};
    const Json* keys = &json;
    if (json.IsObject()) {
        for (const auto& [name, member] : json.AsObject())
            if (name != "stepped" && name != "keys")
                context.ReportUnknown("member", name, {"stepped", "keys"});
        if (const Json* stepped = json.Find("stepped"))
            value.stepped = stepped->AsBool();
        keys = &json.At("keys");
    }
    // A single colour, or a list of [time, colour].
    const bool oneColour =
        keys->IsString() || (keys->IsArray() && !keys->AsArray().empty() && !keys->AsArray().front().IsArray());
    // [1, 0, 0] starts with a number and is one colour, held as a single key at time 0; [[0,
    // "#FF0000"], [1, "#0000FF"]] starts with a list and gives two keys. An empty list is no
    // colour and leaves no keys.
    if (oneColour) {
        value.keys.push_back({0, ReadColor(*keys, context)});
        return;
    }
    for (const Json& key : keys->AsArray()) {
        const Json::Array& pair = Detail::ReadTuple(key, 2);
        value.keys.push_back({ReadFloat(pair[0], context), ReadColor(pair[1], context)});
    }
}
Json Codec<Gradient>::Write(const Gradient& value) {
    Json::Array keys;
    for (const Gradient::Key& key : value.keys)
        keys.push_back(Json::Array{Json(key.time), WriteColor(key.color)});
    // The bare list has no place for stepped, so reading it back relies on false being Gradient's
    // default.
    if (!value.stepped)
        return keys;
    Json json;
    json.Set("stepped", true);
    json.Set("keys", std::move(keys));
    return json;
}

void Codec<Layer>::Read(const Json& json, Layer& value, LoadContext& context) {
    value = ReadLayer(json, context);
}
Json Codec<Layer>::Write(const Layer& value) {
    return value.Name();
}

void Codec<LayerMask>::Read(const Json& json, LayerMask& value, LoadContext& context) {
    if (json.IsString() && json.AsString() == "all") {
        value = LayerMask::All();
        return;
    }
    if (json.IsInteger()) {
        value.bits = static_cast<std::uint32_t>(json.AsInteger());
        return;
    }
    value = {};
    for (const Json& name : json.AsArray())
        value.bits |= LayerMask::Of(ReadLayer(name, context)).bits;
}
Json Codec<LayerMask>::Write(const LayerMask& value) {
    if (value == LayerMask::All())
        return "all";
    Json::Array names;
    for (int index = 0; index < LayerCount; ++index) {
        if (!value.Contains(Layer{index}))
            continue;
        const std::string& name = Layer{index}.Name();
        // A list of names cannot hold a nameless layer, so the whole mask is saved as its bits and
        // the names found so far are dropped. Read takes such an integer as the bits again.
        if (name.empty())
            return static_cast<std::int64_t>(value.bits);
        names.emplace_back(name);
    }
    return names;
}

} // namespace Velmora
