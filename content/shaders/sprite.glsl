// The world's sprites: the texture times the renderer's colour, lit by the light buffer. "_Color" is added on top,
// black at rest, so that a renderer can flash white without a material of its own.
#ifdef VERTEX
in vec2 a_Position;
in vec2 a_Uv;
in vec4 a_Color;
uniform mat4 u_ViewProjection;
out vec2 v_Uv;
out vec4 v_Color;

void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * vec4(a_Position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_MainTex;
uniform sampler2D u_LightTex;
uniform vec2 u_TargetSize;
uniform vec4 _Color;
out vec4 o_Color;

void main() {
    vec4 texel = texture(u_MainTex, v_Uv) * v_Color;
    vec3 light = texture(u_LightTex, gl_FragCoord.xy / u_TargetSize).rgb;
    o_Color = vec4(texel.rgb * light + _Color.rgb, texel.a);
}
#endif
