#include "Engine/Rendering/SpriteRenderer.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"

namespace Velmora {

VELMORA_TYPE(SpriteRenderer, Renderer) {
    type.Field("sprite", &SpriteRenderer::sprite_).OnChanged(&SpriteRenderer::BoundsChanged);
    type.Field("color", &SpriteRenderer::color);
    type.Field("flipX", &SpriteRenderer::flipX_).OnChanged(&SpriteRenderer::BoundsChanged);
    type.Field("flipY", &SpriteRenderer::flipY_).OnChanged(&SpriteRenderer::BoundsChanged);
    type.Field("drawMode", &SpriteRenderer::drawMode_).OnChanged(&SpriteRenderer::BoundsChanged);
    type.Field("size", &SpriteRenderer::size_).OnChanged(&SpriteRenderer::BoundsChanged);
}

namespace {

/// A stretch of one axis: where it lies in units from the drawn area's start, and which texture pixels it shows.
struct Segment {
    float from, to;
    float uvFrom, uvTo;
};

/// Cuts one axis of the drawn area into pieces. `pixels` is the sprite's extent on this axis, `low` and `high` its
/// borders in pixels, `length` the drawn length in units.
void CutAxis(DrawMode mode, float uvStart, float pixels, float low, float high, float length, float pixelsPerUnit,
             std::vector<Segment>& segments) {
    segments.clear();
    if (mode == DrawMode::Simple) {
        segments.push_back({0, length, uvStart, uvStart + pixels});
        return;
    }
    float lowUnits = low / pixelsPerUnit, highUnits = high / pixelsPerUnit;
    // Borders wider than the area shrink together, so that they still meet.
    if (lowUnits + highUnits > length && lowUnits + highUnits > 0) {
        const float shrink = length / (lowUnits + highUnits);
        lowUnits *= shrink;
        highUnits *= shrink;
    }
    if (lowUnits > 0)
        segments.push_back({0, lowUnits, uvStart, uvStart + low});
    const float middleFrom = lowUnits, middleTo = length - highUnits;
    const float middleUvFrom = uvStart + low, middleUvTo = uvStart + pixels - high;
    if (mode == DrawMode::Sliced || middleUvTo <= middleUvFrom) {
        if (middleTo > middleFrom)
            segments.push_back({middleFrom, middleTo, middleUvFrom, middleUvTo});
    } else {
        const float tile = (middleUvTo - middleUvFrom) / pixelsPerUnit;
        for (float at = middleFrom; at < middleTo; at += tile) {
            const float end = std::min(at + tile, middleTo);
            segments.push_back({at, end, middleUvFrom, middleUvFrom + (end - at) * pixelsPerUnit});
        }
    }
    if (highUnits > 0)
        segments.push_back({length - highUnits, length, uvStart + pixels - high, uvStart + pixels});
}

bool Unturned(const Affine& toWorld) {
    return toWorld.x.y == 0 && toWorld.y.x == 0;
}

/// Moves an unturned sprite so that `corner`, where its first piece starts, lies on a whole pixel of the picture:
/// pixel art stays crisp, at every position and with odd sizes about a centred pivot. Turned sprites are left where
/// they are.
void SnapToPixels(Mesh& mesh, std::size_t first, const Affine& toWorld, Vec2 corner) {
    if (first >= mesh.vertices.size() || !Unturned(toWorld))
        return;
    const Vec2 shift = glm::round(corner * Camera::PixelsPerUnit) / Camera::PixelsPerUnit - corner;
    for (std::size_t i = first; i < mesh.vertices.size(); ++i)
        mesh.vertices[i].position += shift;
}

/// Whether the stretch between two world coordinates of one axis reaches into [low, high].
bool Reaches(float a, float b, float low, float high) {
    return std::max(a, b) >= low && std::min(a, b) <= high;
}

/// Whether each set of extra data holds one value at every corner: a quad of any size then carries what its tiles
/// would.
bool SameDataAtEveryCorner(const Sprite& sprite) {
    for (int set = 1; set <= 3; ++set) {
        const std::vector<Vec2>& data = sprite.VertexData(set);
        if (std::ranges::any_of(data, [&](Vec2 value) { return value != data.front(); }))
            return false;
    }
    return true;
}

/// Whether a pixel whose texel is wholly clear leaves the picture as it was, with the engine's shaders, whose alpha is
/// the texel's times the colour's.
bool ClearLeavesAlone(const Material* material) {
    return material && (material->blend == BlendMode::Alpha || material->blend == BlendMode::Additive);
}

/// The pieces from the first to the last that `shown` keeps, as one piece whose texture runs on past its edge; none
/// when it keeps none.
template <class Shown>
std::optional<Segment> Joined(const std::vector<Segment>& pieces, float pixelsPerUnit, Shown shown) {
    const auto first = std::ranges::find_if(pieces, shown);
    if (first == pieces.end())
        return std::nullopt;
    const auto last = std::ranges::find_if(pieces.rbegin(), pieces.rend(), shown);
    return Segment{first->from, last->to, first->uvFrom, first->uvFrom + (last->to - first->from) * pixelsPerUnit};
}

} // namespace

Vec2 SpriteRenderer::DrawnSize() const {
    if (!sprite_)
        return {};
    return drawMode_ == DrawMode::Simple ? sprite_->Size() : size_;
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite_)
        return {};
    const Vec2 drawn = DrawnSize();
    Rect bounds = Rect::FromSize(-sprite_->pivot * drawn, drawn);
    if (flipX_)
        bounds = {{-bounds.max.x, bounds.min.y}, {-bounds.min.x, bounds.max.y}};
    if (flipY_)
        bounds = {{bounds.min.x, -bounds.max.y}, {bounds.max.x, -bounds.min.y}};
    return bounds;
}

Rect SpriteRenderer::Bounds() const {
    return GetObject().LocalToWorld().Bounds(LocalBounds());
}

SpriteRenderer::SpriteRenderer() {
    keepsBounds_ = true;
}

void SpriteRenderer::BuildMesh(Mesh& mesh) const {
    if (!sprite || !sprite->texture)
        return;
    mesh.texture = sprite->texture;
    const Rect pixels = sprite->PixelRect();
    const Vec2 drawn = DrawnSize();
    const Vec2 origin = -sprite->pivot * drawn;
    const float ppu = sprite->pixelsPerUnit;
    const Vec4 border = sprite->border;
    // Texture rows count down from the top, so the bottom border is cut from the end of the rectangle.
    // Kept between calls, so that drawing allocates nothing once they have grown.
    static thread_local std::vector<Segment> columns, rows;
    CutAxis(drawMode, pixels.min.x, pixels.Width(), border.x, border.z, drawn.x, ppu, columns);
    CutAxis(drawMode, pixels.min.y, pixels.Height(), border.w, border.y, drawn.y, ppu, rows);
    const Affine& toWorld = GetObject().LocalToWorld();
    const Rect whole{{0, 0}, {float(sprite->texture->Width()), float(sprite->texture->Height())}};
    const bool unturned = Unturned(toWorld) && SameDataAtEveryCorner(*sprite);
    const bool plain = pixels == whole && unturned;
    const Vec2 mirror{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};

    const auto world = [&](float x, float y) { return toWorld.Point((origin + Vec2(x, y)) * mirror); };
    const auto corner = [&](float x, float y, float u, float v) {
        Vertex vertex;
        vertex.position = world(x, y);
        vertex.uv = {u, v};
        vertex.color = color;
        const Vec2 across{drawn.x > 0 ? x / drawn.x : 0, drawn.y > 0 ? y / drawn.y : 0};
        for (int set = 1; set <= 3; ++set)
            vertex.data[set - 1] = sprite->VertexDataAt(set, across);
        return vertex;
    };
    // Along an unturned sprite each column keeps to its own world x and each row to its own world y, so the tiles of
    // a large sprite outside the drawn area are left out by whole columns and rows.
    const bool cull = mesh.area && Unturned(toWorld);
    const auto shown = [&](const Segment& piece, int axis) {
        if (!cull)
            return true;
        // Rows were cut from the top of the texture down; the drawn area counts up from its bottom.
        const Vec2 from = axis == 0 ? world(piece.from, 0) : world(0, drawn.y - piece.to);
        const Vec2 to = axis == 0 ? world(piece.to, 0) : world(0, drawn.y - piece.from);
        return Reaches(from[axis], to[axis], mesh.area->min[axis], mesh.area->max[axis]);
    };
    if (rows.empty() || columns.empty())
        return;
    const std::size_t first = mesh.vertices.size();
    // Where the first piece starts, before the quad is cut down to what shows.
    const Vec2 snapped = world(columns.front().from, drawn.y - rows.front().to);
    if (drawMode == DrawMode::Simple && unturned && ClearLeavesAlone(SharedMaterial()))
        if (const std::optional<Rect> covered = sprite->texture->CoveredRect(pixels); covered && covered->Width() > 0) {
            // The clear margins of the picture, or of its frame of a sheet, draw nothing: the quad keeps to the
            // pixels that show.
            const Vec2 from = covered->min - pixels.min, to = covered->max - pixels.min;
            columns.front() = {from.x / ppu, to.x / ppu, covered->min.x, covered->max.x};
            rows.front() = {from.y / ppu, to.y / ppu, covered->min.y, covered->max.y};
        }
    const auto addQuad = [&](const Segment& row, const Segment& column) {
        const float bottom = drawn.y - row.to, top = drawn.y - row.from;
        mesh.AddQuad(corner(column.from, bottom, column.uvFrom, row.uvTo),
                     corner(column.to, bottom, column.uvTo, row.uvTo), corner(column.to, top, column.uvTo, row.uvFrom),
                     corner(column.from, top, column.uvFrom, row.uvFrom));
    };
    // Tiles of a whole picture without borders are one quad over those that show, the texture repeated across it: the
    // same pixels from four corners, where a large ground has thousands.
    if (drawMode == DrawMode::Tiled && border == Vec4(0) && plain) {
        const auto row = Joined(rows, ppu, [&](const Segment& piece) { return shown(piece, 1); });
        const auto column = Joined(columns, ppu, [&](const Segment& piece) { return shown(piece, 0); });
        if (row && column) {
            mesh.repeat = true;
            addQuad(*row, *column);
        }
    } else
        for (const Segment& row : rows) {
            if (!shown(row, 1))
                continue;
            for (const Segment& column : columns)
                if (shown(column, 0))
                    addQuad(row, column);
        }
    SnapToPixels(mesh, first, toWorld, snapped);
}

} // namespace Velmora
