// One point or spot light, added into the light buffer. a_Uv is the offset from the light's centre in units.
//   _LightColor  colour times intensity
//   _LightShape  inner radius, outer radius, fall-off, 1 for a spot
//   _LightCone   direction x, y, inner and outer cone width in degrees
#ifdef VERTEX
in vec2 a_Position;
in vec2 a_Uv;
uniform mat4 u_ViewProjection;
out vec2 v_Offset;

void main() {
    v_Offset = a_Uv;
    gl_Position = u_ViewProjection * vec4(a_Position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Offset;
uniform vec4 _LightColor;
uniform vec4 _LightShape;
uniform vec4 _LightCone;
out vec4 o_Color;

float Across(float from, float to, float value) {
    return from == to ? (value >= to ? 1.0 : 0.0) : clamp((value - from) / (to - from), 0.0, 1.0);
}

void main() {
    float distance = length(v_Offset);
    float strength = distance >= _LightShape.y ? 0.0 : 1.0 - Across(_LightShape.x, _LightShape.y, distance);
    if (_LightShape.w > 0.5 && distance > 0.0) {
        float angle = degrees(acos(clamp(dot(v_Offset / distance, _LightCone.xy), -1.0, 1.0))) * 2.0;
        float outer = max(_LightCone.w, _LightCone.z);
        strength *= angle > _LightCone.w ? 0.0 : 1.0 - Across(_LightCone.z, outer, angle);
    }
    strength = pow(strength, 1.0 / _LightShape.z);
    o_Color = vec4(_LightColor.rgb * strength, 1.0);
}
#endif
