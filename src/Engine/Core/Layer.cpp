/*
 * Translates between layer names and indices through a list that is read from the project once for
 * each engine, at the first lookup, so both directions need a running engine.
 */
#include "Engine/Core/Layer.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Project.h"

#include <vector>

namespace Velmora {

namespace {

// LayerMask has one bit for each layer, so further names are dropped.
constexpr int MaxLayers = 32;
const std::string DefaultName = "Default";

struct LayerNames {
    std::vector<std::string> names = Read();

    static std::vector<std::string> Read() {
        std::vector<std::string> names;
        // Entries that are not strings take up no index: ["A", 5, "B"] puts B at 1.
        if (const Json* listed = Detail::Project().Find("layers"); listed && listed->IsArray())
            for (const Json& name : listed->AsArray())
                if (name.IsString() && names.size() < MaxLayers)
                    names.push_back(name.AsString());
        if (names.empty())
            names.push_back(DefaultName);
        return names;
    }
};

const std::vector<std::string>& Names() {
    static EngineLocal<LayerNames> layers;
    return layers->names;
}

} // namespace

Layer Layer::Named(std::string_view name) {
    const auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return {static_cast<int>(i)};
    throw MissingKeyError("There is no layer \"{}\" in project.json", name);
}

const std::string& Layer::Name() const {
    // Name returns a reference, so the empty result for an index outside the list must outlive the
    // call.
    static const std::string unnamed;
    const auto& names = Names();
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : unnamed;
}

} // namespace Velmora
