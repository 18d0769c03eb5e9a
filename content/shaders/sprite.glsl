// The world's sprites: the texture times the renderer's colour, lit by the light buffer. "_Color" is added on top,
// black at rest, so that a renderer can flash white without a material of its own.
//
// A renderer may give a "_NormalMap" texture of its sprite's texture's size (normals as colours, z towards the
// viewer). The lights that ask for normal maps then light it by how its surface faces them, as if they stood
// LightHeight units above the ground; the light buffer still decides how much light arrives, with its shadows. Built
// with UNIFORM_LIGHT, when the light buffer holds one colour everywhere, it is read once a vertex.
#ifdef VERTEX
in vec2 a_Position;
in vec2 a_Uv;
in vec4 a_Color;
uniform mat4 u_ViewProjection;
out vec2 v_Uv;
out vec4 v_Color;
out vec2 v_World;
#ifdef UNIFORM_LIGHT
uniform sampler2D u_LightTex;
flat out vec3 v_Light;
#endif

void main() {
#ifdef UNIFORM_LIGHT
    v_Light = texture(u_LightTex, vec2(0.5)).rgb;
#endif
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_World = a_Position;
    gl_Position = u_ViewProjection * vec4(a_Position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
const int MaxLights = 16;
const float LightHeight = 1.0;
in vec2 v_Uv;
in vec4 v_Color;
in vec2 v_World;
#ifdef UNIFORM_LIGHT
flat in vec3 v_Light;
#else
uniform sampler2D u_LightTex;
uniform vec2 u_TargetSize;
#endif
uniform sampler2D u_MainTex;
uniform vec4 u_MainTexRect;
uniform sampler2D _NormalMap;
uniform int _LightCount;
uniform vec4 _LightPositions[MaxLights];
uniform vec4 _LightColors[MaxLights];
uniform vec4 _AmbientLight;
uniform vec4 _Color;
out vec4 o_Color;

// How much the surface turns towards the lights that read normal maps, weighted by how strongly each reaches here.
float Facing(vec3 normal) {
    float facing = 0.0;
    float weights = 0.0;
    // The count alone ends the loop, and the index is kept in the arrays apart from it: a loop with a fixed bound is
    // unrolled by some drivers and then runs in full for every pixel, with or without lights.
    for (int i = 0; i < _LightCount; ++i) {
        int at = min(i, MaxLights - 1);
        vec2 offset = _LightPositions[at].xy - v_World;
        float reach = 1.0 - clamp((length(offset) - _LightPositions[at].z) /
                                  max(_LightPositions[at].w - _LightPositions[at].z, 0.0001), 0.0, 1.0);
        float weight = reach * dot(_LightColors[at].rgb, vec3(0.333));
        float turned = _LightColors[at].a > 0.5 ? max(dot(normal, normalize(vec3(offset, LightHeight))), 0.0) : 1.0;
        facing += weight * turned;
        weights += weight;
    }
    return weights > 0.0 ? facing / weights : 1.0;
}

void main() {
    vec4 texel = texture(u_MainTex, v_Uv) * v_Color;
#ifdef UNIFORM_LIGHT
    vec3 light = v_Light;
#else
    vec3 light = texture(u_LightTex, gl_FragCoord.xy / u_TargetSize).rgb;
#endif
    // Without a normal map the sampler reads black.
    vec3 encoded = texture(_NormalMap, (v_Uv - u_MainTexRect.xy) / u_MainTexRect.zw).rgb;
    if (encoded != vec3(0.0)) {
        vec3 ambient = min(_AmbientLight.rgb, light);
        light = ambient + (light - ambient) * Facing(normalize(encoded * 2.0 - 1.0));
    }
    o_Color = vec4(texel.rgb * light + _Color.rgb, texel.a);
}
#endif
