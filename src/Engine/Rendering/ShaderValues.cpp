/*
 * Holds named shader values and reads and writes them as JSON. Codec<ShaderValue> picks the type
 * of one value from the shape of its JSON, and Codec<ShaderValues> applies it to each member of an
 * object. Changes made through Set, CopyVectors, Remove and Clear raise the version, while the
 * getters look a name up by type and fall back when it does not fit.
 */
#include "Engine/Rendering/ShaderValues.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Rendering/Texture.h"

namespace Velmora {

template <>
struct Codec<ShaderValue> {
    // The shape decides the type: 3 becomes a float, {"int": 3} an int, [1, 2] one vector and [[1,
    // 2], [3, 4]] a list of two. The test for nested arrays must come before the one for plain
    // arrays, which would take them too.
    static void Read(const Json& json, ShaderValue& value, LoadContext& context) {
        if (json.IsNumber()) {
            value = json.AsFloat();
        } else if (json.IsString()) {
            const auto color = Color::FromHex(json.AsString());
            if (!color)
                throw ContentError("\"{}\" is no colour", json.AsString());
            // Kept as a plain vector, so GetVector finds a colour as well.
            value = Vec4(color->r, color->g, color->b, color->a);
        } else if (json.IsArray() && !json.AsArray().empty() && json.AsArray().front().IsArray()) {
            std::vector<Vec4> vectors;
            for (const Json& item : json.AsArray())
                vectors.push_back(ReadVector(item));
            value = std::move(vectors);
        } else if (json.IsArray()) {
            // An empty array ends up here too and is refused for its size of 0.
            value = ReadVector(json);
        } else if (const Json* integer = json.Find("int")) {
            value = static_cast<int>(integer->AsInteger());
        } else if (const Json* floats = json.Find("floats")) {
            std::vector<float> list;
            ReadValue(*floats, list, context);
            value = std::move(list);
        } else if (const Json* texture = json.Find("texture")) {
            Texture* found = nullptr;
            ReadValue(*texture, found, context);
            value = found;
        } else {
            throw ContentError("a shader value is a number, a vector, a colour, or one of int, floats or texture");
        }
    }

private:
    static Vec4 ReadVector(const Json& json) {
        const Json::Array& items = json.AsArray();
        if (items.size() < 2 || items.size() > 4)
            throw ContentError("a vector has two to four numbers, not {}", items.size());
        Vec4 vector;
        // With two or three numbers, the remaining components stay as Vec4 made them.
        for (std::size_t i = 0; i < items.size(); ++i)
            vector[static_cast<int>(i)] = items[i].AsFloat();
        return vector;
    }
};

void ShaderValues::Set(std::string_view name, ShaderValue value) {
    values_[name] = std::move(value);
    ++version_;
}

// Overwrites a list already held under this name in place, which allocates only when the new one
// outgrows its storage. A missing name, or one that holds another type, goes through Set, which
// replaces the value whole.
void ShaderValues::CopyVectors(std::string_view name, const std::vector<Vec4>& values) {
    ShaderValue* held = values_.Find(name);
    if (auto* vectors = held ? std::get_if<std::vector<Vec4>>(held) : nullptr) {
        vectors->assign(values.begin(), values.end());
        ++version_;
        return;
    }
    Set(name, values);
}

bool ShaderValues::Remove(std::string_view name) {
    // Raised even when no value has this name.
    ++version_;
    return values_.Remove(name);
}

void ShaderValues::Clear() {
    values_.clear();
    ++version_;
}

const ShaderValue* ShaderValues::Find(std::string_view name) const {
    return values_.Find(name);
}

float ShaderValues::GetFloat(std::string_view name, float fallback) const {
    const ShaderValue* value = Find(name);
    if (const float* number = value ? std::get_if<float>(value) : nullptr)
        return *number;
    // An int counts as a number here, so a held 2 gives 2.0; a vector, a list or a texture gives
    // the fallback.
    if (const int* number = value ? std::get_if<int>(value) : nullptr)
        return static_cast<float>(*number);
    return fallback;
}

Vec4 ShaderValues::GetVector(std::string_view name, Vec4 fallback) const {
    const ShaderValue* value = Find(name);
    // Only a Vec4 fits: a single float is not spread over the components but gives the fallback.
    const Vec4* vector = value ? std::get_if<Vec4>(value) : nullptr;
    return vector ? *vector : fallback;
}

namespace ShaderGlobals {

ShaderValues& Values() {
    static EngineLocal<ShaderValues> globals;
    return *globals;
}

} // namespace ShaderGlobals

void Codec<ShaderValues>::Read(const Json& json, ShaderValues& values, LoadContext& context) {
    // Names that the JSON does not mention do not survive a second read.
    values.Clear();
    for (const auto& [name, member] : json.AsObject()) {
        LoadContext place = context.At(name);
        place.Try([&] {
            ShaderValue value;
            ReadValue(member, value, place);
            // Reached only once the value has been read whole, so one that throws leaves no
            // half-read entry under its name.
            values.Set(name, std::move(value));
        });
    }
}

Json Codec<ShaderValues>::Write(const ShaderValues& values) {
    Json json = Json::EmptyObject();
    for (const auto& [name, value] : values.All()) {
        std::visit(
            [&]<class T>(const T& held) {
                if constexpr (std::is_same_v<T, Texture*>)
                    json.Set(name, held ? Json(held->ContentPath()) : Json());
                else if constexpr (std::is_same_v<T, Vec4>)
                    json.Set(name, WriteValue(held));
                else if constexpr (std::is_arithmetic_v<T>)
                    json.Set(name, Json(held));
                else
                    json.Set(name, WriteValue(held));
            },
            value);
    }
    return json;
}

} // namespace Velmora
