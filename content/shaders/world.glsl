// The world's indexed art, coloured from the palette and lit in bands.
//
// A texel's red channel holds its colour index in steps of 20 (round(red * 255 / 20)): 0 to 6 are the shades, 7 to 11
// the accents 0 to 4. Alpha is coverage. A renderer's colour may override the index of every texel: its red channel
// carries 0.5 + 0.05 x index, shades 0 to 6 (0.50 to 0.80), accent n as -n (0.45 to 0.30); any other value (1.0 at
// rest) keeps the texels' own. Its alpha fades the sprite.
//
// The palette: "_p0Shades", "_p0Accent", "_p1Shades", "_p1Accent", mixed by "_paletteT" (the weight of slot 1).
//
// Lighting: texture coordinates 2 hold (lighting setup, sway weight); setup -1 is unlit. For setup s the light level
// (the brightest channel of the light buffer) is raised to "_presetDitherPowers"[s] (the last entry serves the setups
// beyond the list), dithered by a 4x4 ordered pattern, and counted against the four ascending thresholds
// "_presetsThreshold"[4s..4s+3] to give a band from 0 (dark) to 4 (bright). "_presetsIndex"[5s + band] is then added to
// a shade's index (negative darkens); accents glow and are never shaded. "_Color" is added on top, for flashes.
//
// Wind: the sway weight of texture coordinates 2 moves a vertex sideways (and a little up and down) with a wave that
// crosses the world at "_windScroll" pixels a second, "_windFreq" times a second, as strong as "_windStrengthVec"
// pixels, plus a finer ripple of "_noiseStrength" pixels whose wavelength in pixels is "_noiseFreq"; all of it is scaled
// by "_windStrengthScalar" and "_totalStrength". Without wind values (all 0) nothing sways.
#ifdef VERTEX
in vec2 a_Position;
in vec2 a_Uv;
in vec4 a_Color;
in vec2 a_Uv2;
uniform mat4 u_ViewProjection;
uniform float u_Time;
uniform vec4 _windScroll;
uniform vec4 _windFreq;
uniform vec4 _windStrengthVec;
uniform float _windStrengthScalar;
uniform vec4 _noiseFreq;
uniform float _noiseStrength;
uniform float _totalStrength;
out vec2 v_Uv;
out vec4 v_Color;
flat out int v_Setup;

const float PixelsPerUnit = 16.0;
const float Tau = 6.2831853;
// Up and down sways less than sideways: plants bend more than they stretch.
const float LiftShare = 0.25;

vec2 Sway(vec2 position, float weight) {
    vec2 pixels = position * PixelsPerUnit;
    vec2 scroll = max(abs(_windScroll.xy), vec2(1.0));
    vec2 phase = Tau * _windFreq.xy * (u_Time - pixels.xx / scroll);
    vec2 wave = _windStrengthVec.xy * vec2(sin(phase.x), LiftShare * sin(phase.y));
    vec2 ripple = Tau * pixels / max(abs(_noiseFreq.xy), vec2(1.0));
    float noise = _noiseStrength * sin(ripple.x + u_Time * Tau * _windFreq.x) * cos(ripple.y);
    return weight * _windStrengthScalar * _totalStrength * (wave + vec2(noise, 0.0)) / PixelsPerUnit;
}

void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Setup = int(floor(a_Uv2.x + 0.5));
    vec2 position = a_Position + Sway(a_Position, a_Uv2.y);
    gl_Position = u_ViewProjection * vec4(position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
const int Shades = 7;
const int Accents = 5;
const int Setups = 5;
const int DitherPowers = 4;
in vec2 v_Uv;
in vec4 v_Color;
flat in int v_Setup;
uniform sampler2D u_MainTex;
uniform sampler2D u_LightTex;
uniform vec2 u_TargetSize;
uniform vec4 _p0Shades[Shades];
uniform vec4 _p0Accent[Accents];
uniform vec4 _p1Shades[Shades];
uniform vec4 _p1Accent[Accents];
uniform float _paletteT;
uniform float _presetDitherPowers[DitherPowers];
uniform float _presetsThreshold[Setups * 4];
uniform float _presetsIndex[Setups * 5];
uniform vec4 _Color;
out vec4 o_Color;

const float Bayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
// How far the dither pattern moves a light level either side of a threshold.
const float DitherSpread = 0.08;

vec4 Shade(int index) {
    return mix(_p0Shades[index], _p1Shades[index], _paletteT);
}

vec4 Accent(int index) {
    return mix(_p0Accent[index], _p1Accent[index], _paletteT);
}

// Returns the shade index, or -1 - n for accent n, or 99 when the colour names none.
int OverrideIndex(float red) {
    int index = int(floor((red - 0.5) / 0.05 + 0.5));
    if (index >= 0 && index < Shades)
        return index;
    if (index < 0 && index > -Accents)
        return -1 + index;
    return 99;
}

int Band(int setup) {
    vec3 light = texture(u_LightTex, gl_FragCoord.xy / u_TargetSize).rgb;
    float level = pow(max(light.r, max(light.g, light.b)), _presetDitherPowers[min(setup, DitherPowers - 1)]);
    ivec2 cell = ivec2(gl_FragCoord.xy) % 4;
    level += (Bayer[cell.y * 4 + cell.x] / 16.0 - 0.5) * DitherSpread;
    int band = 0;
    for (int i = 0; i < 4; ++i)
        band += level > _presetsThreshold[setup * 4 + i] ? 1 : 0;
    return band;
}

void main() {
    vec4 texel = texture(u_MainTex, v_Uv);
    int code = int(floor(texel.r * 255.0 / 20.0 + 0.5));
    int overridden = OverrideIndex(v_Color.r);
    bool accent;
    int index;
    if (overridden != 99) {
        accent = overridden < 0;
        index = accent ? -1 - overridden : overridden;
    } else {
        accent = code >= Shades;
        index = accent ? min(code - Shades, Accents - 1) : code;
    }
    if (!accent && v_Setup >= 0 && v_Setup < Setups)
        index = clamp(index + int(_presetsIndex[v_Setup * 5 + Band(v_Setup)]), 0, Shades - 1);
    vec4 color = accent ? Accent(index) : Shade(index);
    o_Color = vec4(color.rgb + _Color.rgb, texel.a * v_Color.a);
}
#endif
