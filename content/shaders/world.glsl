// The world's indexed art, coloured from the palette and lit in bands.
//
// A texel's red channel holds its colour index in steps of 20 (round(red * 255 / 20)): 0 to 6 are the shades, 7 to 11
// the accents 0 to 4. Alpha is coverage. A renderer's colour may override the index of every texel: its red channel
// carries 0.5 + 0.05 x index, shades 0 to 6 (0.50 to 0.80), accent n as -n (0.45 to 0.30); any other value (1.0 at
// rest) keeps the texels' own; it is read at the triangle's last corner, since a renderer gives all its corners one
// colour. Its alpha fades the sprite.
//
// The palette: "_p0Shades", "_p0Accent", "_p1Shades", "_p1Accent", mixed by "_paletteT" (the weight of slot 1).
//
// Lighting: texture coordinates 2 hold (lighting setup, sway weight); setup -1 is unlit. For setup s the light level
// (the brightest channel of the light buffer) is raised to "_presetDitherPowers"[s] (the last entry serves the setups
// beyond the list), dithered by a 4x4 ordered pattern, and counted against the four ascending thresholds
// "_presetsThreshold"[4s..4s+3] to give a band from 0 (dark) to 4 (bright). "_presetsIndex"[5s + band] is then added to
// a shade's index (negative darkens); accents glow and are never shaded. "_Color" is added on top, for flashes. Built
// with UNIFORM_LIGHT, when the light buffer holds one colour everywhere, the level is found once a vertex.
//
// Wind: the sway weight of texture coordinates 2 moves a vertex sideways (and a little up and down) with a wave that
// crosses the world at "_windScroll" pixels a second, "_windFreq" times a second, as strong as "_windStrengthVec"
// pixels, plus a finer ripple of "_noiseStrength" pixels whose wavelength in pixels is "_noiseFreq"; all of it is scaled
// by "_windStrengthScalar" and "_totalStrength". Without wind values (all 0) nothing sways.
const int Setups = 5;
const int DitherPowers = 4;
const int Shades = 7;
const int Accents = 5;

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
uniform float _presetDitherPowers[DitherPowers];
uniform float _presetsThreshold[Setups * 4];
uniform float _presetsIndex[Setups * 5];
#ifdef UNIFORM_LIGHT
uniform sampler2D u_LightTex;
flat out float v_Level;
#endif
out vec2 v_Uv;
// The colour's alpha; its red channel is read here, once a vertex.
out float v_Alpha;
// What the lighting setup's preset holds, the same for every pixel of a sprite: looked up here, once a vertex. An
// unlit sprite's steps are all 0.
flat out float v_DitherPower;
flat out vec4 v_Thresholds;
flat out vec4 v_Steps;
flat out float v_BrightestStep;
// The palette slot that the colour names for every texel (0 to 6 the shades, 7 + n accent n), or -1 for their own.
flat out int v_Slot;

const float PixelsPerUnit = 16.0;
const float Tau = 6.2831853;
// Up and down sways less than sideways: plants bend more than they stretch.
const float LiftShare = 0.25;

int SlotOf(float red) {
    int index = int(floor((red - 0.5) / 0.05 + 0.5));
    if (index >= 0 && index < Shades)
        return index;
    if (index < 0 && index > -Accents)
        return Shades - index;
    return -1;
}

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
    v_Alpha = a_Color.a;
    int setup = int(floor(a_Uv2.x + 0.5));
    v_Slot = SlotOf(a_Color.r);
    v_DitherPower = 1.0;
    v_Thresholds = vec4(0.0);
    v_Steps = vec4(0.0);
    v_BrightestStep = 0.0;
    if (setup >= 0 && setup < Setups) {
        int thresholds = setup * 4, steps = setup * 5;
        v_DitherPower = _presetDitherPowers[min(setup, DitherPowers - 1)];
        v_Thresholds = vec4(_presetsThreshold[thresholds], _presetsThreshold[thresholds + 1],
                            _presetsThreshold[thresholds + 2], _presetsThreshold[thresholds + 3]);
        v_Steps = vec4(_presetsIndex[steps], _presetsIndex[steps + 1], _presetsIndex[steps + 2], _presetsIndex[steps + 3]);
        v_BrightestStep = _presetsIndex[steps + 4];
    }
#ifdef UNIFORM_LIGHT
    vec3 light = texture(u_LightTex, vec2(0.5)).rgb;
    v_Level = pow(max(light.r, max(light.g, light.b)), v_DitherPower);
#endif
    vec2 position = a_Position + Sway(a_Position, a_Uv2.y);
    gl_Position = u_ViewProjection * vec4(position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in float v_Alpha;
flat in float v_DitherPower;
flat in vec4 v_Thresholds;
flat in vec4 v_Steps;
flat in float v_BrightestStep;
flat in int v_Slot;
#ifdef UNIFORM_LIGHT
flat in float v_Level;
#else
uniform sampler2D u_LightTex;
uniform vec2 u_TargetSize;
#endif
uniform sampler2D u_MainTex;
uniform vec4 _p0Shades[Shades];
uniform vec4 _p0Accent[Accents];
uniform vec4 _p1Shades[Shades];
uniform vec4 _p1Accent[Accents];
uniform float _paletteT;
uniform vec4 _Color;
out vec4 o_Color;

// How far the dither pattern moves a light level either side of a threshold.
const float DitherSpread = 0.08;

// The 4x4 ordered dither pattern (0, 8, 2, 10 / 12, 4, 14, 6 / 3, 11, 1, 9 / 15, 7, 13, 5 by rows), from the bits of
// the cell: a table would be read lane by lane.
float Bayer(ivec2 cell) {
    int across = cell.x ^ cell.y;
    return float(((across & 1) << 3) | ((cell.y & 1) << 2) | (across & 2) | ((cell.y & 2) >> 1));
}

vec4 Shade(int index) {
    return mix(_p0Shades[index], _p1Shades[index], _paletteT);
}

vec4 Accent(int index) {
    return mix(_p0Accent[index], _p1Accent[index], _paletteT);
}

// How many steps the setup's preset moves a shade here.
float Step() {
#ifdef UNIFORM_LIGHT
    float level = v_Level;
#else
    vec3 light = texture(u_LightTex, gl_FragCoord.xy / u_TargetSize).rgb;
    float level = pow(max(light.r, max(light.g, light.b)), v_DitherPower);
#endif
    level += (Bayer(ivec2(gl_FragCoord.xy) & 3) / 16.0 - 0.5) * DitherSpread;
    vec4 above = vec4(greaterThan(vec4(level), v_Thresholds));
    int band = int(dot(above, vec4(1.0)));
    // Chosen rather than indexed: a vector indexed by a number that differs between pixels is read lane by lane.
    return band < 2 ? (band < 1 ? v_Steps.x : v_Steps.y) : band < 3 ? v_Steps.z : band < 4 ? v_Steps.w : v_BrightestStep;
}

void main() {
    vec4 texel = texture(u_MainTex, v_Uv);
    int slot = v_Slot >= 0 ? v_Slot : min(int(floor(texel.r * 255.0 / 20.0 + 0.5)), Shades + Accents - 1);
    bool accent = slot >= Shades;
    int index = accent ? slot - Shades : slot;
    if (!accent)
        index = clamp(index + int(Step()), 0, Shades - 1);
    vec4 color = accent ? Accent(index) : Shade(index);
    o_Color = vec4(color.rgb + _Color.rgb, texel.a * v_Alpha);
}
#endif
