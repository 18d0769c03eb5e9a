#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"

#include <string_view>
#include <variant>
#include <vector>

namespace Velmora {

class Json;
class LoadContext;
class Texture;
template <class T>
struct Codec;

/// A value that shaders read by name as a uniform. Numbers convert to the uniform's own type when drawn.
/// In content: a number; a list of two to four numbers (a vector, padded with zeros); a colour "#RRGGBB"; a list of
/// lists (a vector array); or one of {"int": 3}, {"floats": [1, 2]}, {"texture": "sprites/noise.png"}.
using ShaderValue = std::variant<float, int, Vec4, std::vector<float>, std::vector<Vec4>, Texture*>;

/// Values by uniform name: a material's, one renderer's, or the global ones.
class ShaderValues {
public:
    void Set(std::string_view name, ShaderValue value);
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color color) { Set(name, Vec4(color.r, color.g, color.b, color.a)); }
    void SetFloats(std::string_view name, std::vector<float> values) { Set(name, std::move(values)); }
    void SetVectors(std::string_view name, std::vector<Vec4> values) { Set(name, std::move(values)); }
    /// Copies into the array that is already there when there is one, so that a value set every frame allocates
    /// nothing once it has grown.
    void CopyVectors(std::string_view name, const std::vector<Vec4>& values);
    void SetTexture(std::string_view name, Texture* texture) { Set(name, texture); }
    bool Remove(std::string_view name);
    void Clear();

    /// Null when absent.
    const ShaderValue* Find(std::string_view name) const;
    /// A float or int value as a float, else `fallback`.
    float GetFloat(std::string_view name, float fallback = 0) const;
    /// A vector value, else `fallback`.
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    bool Empty() const { return values_.empty(); }
    const OrderedMap<std::string, ShaderValue>& All() const { return values_; }
    /// Changes with every edit, so that a drawer can tell cheaply whether anything changed.
    std::uint64_t Version() const { return version_; }

private:
    OrderedMap<std::string, ShaderValue> values_;
    std::uint64_t version_ = 0;
};

/// In content: an object of values by name.
template <>
struct Codec<ShaderValues> {
    static void Read(const Json& json, ShaderValues& values, LoadContext& context);
    static Json Write(const ShaderValues& values);
};

/// The values that every shader sees unless its material or renderer gives its own. They last for the engine's run.
namespace ShaderGlobals {

ShaderValues& Values();
inline void SetFloat(std::string_view name, float value) {
    Values().SetFloat(name, value);
}
inline void SetInt(std::string_view name, int value) {
    Values().SetInt(name, value);
}
inline void SetVector(std::string_view name, Vec4 value) {
    Values().SetVector(name, value);
}
inline void SetFloats(std::string_view name, std::vector<float> values) {
    Values().SetFloats(name, std::move(values));
}
inline void SetVectors(std::string_view name, std::vector<Vec4> values) {
    Values().SetVectors(name, std::move(values));
}

} // namespace ShaderGlobals
} // namespace Velmora
