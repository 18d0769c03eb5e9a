#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmora {

/// One of the up to 32 layers that content/project.json lists; 0 is "Default". In content: its name.
struct Layer {
    int index = 0;

    /// Throws MissingKeyError.
    static Layer Named(std::string_view name);
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;
};

/// A set of layers. In content: a list of names, or "all".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
    bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace Velmora
