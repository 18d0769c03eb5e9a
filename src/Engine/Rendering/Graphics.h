#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/Mesh.h"

#include <functional>

#include <string>
#include <string_view>

/// Drawing a frame. The scene is drawn through the main camera into a picture of 640x360 pixels, which is then
/// scaled by a whole number into the window (see CropMode). All of it needs a current GLES 3 context; everything
/// else in the drawing (visibility, bounds, particles) works without one.
namespace Velmora::Graphics {

inline constexpr Vec2Int LowResolution{640, 360};

enum class Picture {
    /// The 640x360 picture itself.
    LowResolution,
    /// What the window shows, bars included.
    Window
};

/// Draws over the scene in picture pixels, y up from the bottom left, unlit: the UI. It fills the meshes in drawing
/// order; each is drawn with "materials/unlit". It is handed the last frame's meshes to refill, so that a quiet frame
/// allocates nothing, and leaves those that it does not need empty.
using Overlay = std::function<void(std::vector<Mesh>& meshes)>;
void SetOverlay(Overlay overlay);

/// What the last frame cost, for tests of batching and for the benchmark.
struct FrameStats {
    /// Renderers in view.
    int renderers = 0;
    /// Draw calls of the main picture, lights and extra passes left out.
    int batches = 0;
};

/// The 2D lights in view, which the drawer publishes as global values every frame for shaders that light by
/// themselves (normal maps, for one):
///     int  _LightCount                        how many of the arrays' entries are lights, at most MaxPublishedLights
///     vec4 _LightPositions[MaxPublishedLights]  x, y, inner radius, outer radius (units)
///     vec4 _LightColors[MaxPublishedLights]     colour times intensity, and the normal-map quality (0 none, 1, 2)
/// Global lights are left out: they are the light buffer's floor.
inline constexpr int MaxPublishedLights = 16;

/// Switches the extra passes that fill the texture `textureId` on or off in every camera, for the rest of the run: a
/// quality option. A pass switched off here, or off in its camera, leaves its texture cleared.
void SetPassEnabled(std::string_view textureId, bool enabled);
bool IsPassEnabled(std::string_view textureId);

/// Draws the scene and scales it into a drawable area of `windowSize` pixels.
void DrawFrame(Vec2Int windowSize);
/// Reads back what the last DrawFrame drew.
Image ReadPicture(Picture picture);
/// Draws a frame and writes it as a PNG file. Throws Error when the file cannot be written.
void SaveShot(const std::string& path, Picture picture, Vec2Int windowSize);
FrameStats LastFrameStats();
/// Where the low-resolution picture lands in a window of that size, in window pixels from the top left.
Rect PictureRect(Vec2Int windowSize);

} // namespace Velmora::Graphics
