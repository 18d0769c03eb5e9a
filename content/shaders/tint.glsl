// Sprites that ignore the lights and take the colour of their material: an attack painted red or white by whether
// it can be countered, or motes tinted by their effect.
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
uniform vec4 _Tint;
out vec4 o_Color;

void main() {
    o_Color = texture(u_MainTex, v_Uv) * v_Color * _Tint;
}
#endif
