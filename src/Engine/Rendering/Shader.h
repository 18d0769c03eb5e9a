#pragma once

#include "Engine/Content/Asset.h"

namespace Velmora {

/// A GLSL ES 3.00 program in one ".glsl" file of the content, such as "shaders/sprite.glsl". The file holds both
/// stages: it is compiled once with VERTEX defined and once with FRAGMENT defined, after a "#version 300 es" line
/// that it must not write itself.
///
/// What the engine gives every shader:
///     in  vec2 a_Position, a_Uv, a_Uv1, a_Uv2, a_Uv3; in vec4 a_Color   (world units, atlas texture coordinates)
///     uniform mat4 u_ViewProjection; uniform sampler2D u_MainTex;
///     uniform sampler2D u_LightTex;   the light buffer, read at gl_FragCoord.xy / u_TargetSize
///     uniform vec2 u_TargetSize;      the size in pixels of what is drawn into
///     uniform float u_Time;           game time in seconds
///     uniform vec4 u_MainTexRect;     where the drawn texture lies in u_MainTex (offset, size), so that
///                                     (a_Uv - xy) / zw is a coordinate of the texture itself; exact for a renderer
///                                     with values of its own, which is drawn alone
/// and any other uniform by name from the renderer's values, then its material's, then the global ones. A shader whose
/// text names UNIFORM_LIGHT is built a second time with it defined, for the frames in which the light buffer holds one
/// colour everywhere (no light but the global ones reaches the view): it may then read u_LightTex once a vertex and
/// not at every pixel, and must draw the same pixels as without it. A sampler
/// of another name reads a texture value, or the texture of an extra pass of that name. Where u_MainTex is wholly
/// clear, a shader drawn with alpha or additive blending gives an alpha of 0: a sprite's quad may leave out the clear
/// margins of its picture. Where it is wholly opaque and the colour's alpha is 1, it gives 1: such meshes are drawn
/// without blending.
class Shader : public Asset {
public:
    std::string source;

    void ReadFile(std::string bytes, LoadContext&) override { source = std::move(bytes); }

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora
