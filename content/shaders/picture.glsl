// The low-resolution picture scaled into the window: every pixel takes its texel as it is. It computes nothing else,
// so that a driver that draws in software can copy the texels straight across, as it would for a blit.
#ifdef VERTEX
in vec2 a_Position;
in vec2 a_Uv;
uniform mat4 u_ViewProjection;
out vec2 v_Uv;

void main() {
    v_Uv = a_Uv;
    gl_Position = u_ViewProjection * vec4(a_Position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
uniform sampler2D u_MainTex;
out vec4 o_Color;

void main() {
    o_Color = texture(u_MainTex, v_Uv);
}
#endif
