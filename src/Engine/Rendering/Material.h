#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Described.h"
#include "Engine/Rendering/ShaderValues.h"

namespace Velmora {

class Shader;

/// How a drawn colour meets what is already there.
enum class BlendMode { Alpha, Additive, Multiply, Premultiplied };
VELMORA_ENUM(BlendMode, Alpha, Additive, Multiply, Premultiplied);

/// A shader with values: { "type": "Material", "shader": "shaders/sprite.glsl", "values": { "_Color": "#000000" } }.
/// Shared by every renderer that uses it; a renderer's own values go on the renderer.
class Material : public Asset {
public:
    Shader* shader = nullptr;
    ShaderValues values;
    BlendMode blend = BlendMode::Alpha;

    /// The engine's material for sprites: "materials/sprite" of the content.
    static Material* Default();

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora
