#include "Engine/Rendering/Graphics.h"

#include "Engine/Content/Content.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GlDevice.h"
#include "Engine/Rendering/Light2D.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderWorld.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/ShadowCaster2D.h"
#include "Engine/Rendering/SortingGroup.h"
#include "Engine/Rendering/SpriteShapeRenderer.h"
#include "Engine/Rendering/Texture.h"

#include <GLES3/gl3.h>

namespace Velmora::Graphics {

namespace {
constexpr const char* PictureTarget = "_Picture";
constexpr const char* LightTarget = "_Lights";
constexpr const char* WindowTarget = "_Window";
constexpr const char* LightShader = "shaders/light.glsl";
constexpr const char* PictureShader = "shaders/picture.glsl";
constexpr const char* OverlayMaterial = "materials/unlit";
constexpr int MainTextureUnit = 0;
constexpr int LightTextureUnit = 1;
constexpr int FirstFreeUnit = 2;
/// How far outside the view, in units, the pieces of a renderer are still built: a vertex shader may move a corner by
/// a few pixels, as the wind does.
constexpr float BuiltBeyondView = 2;

/// The draw order of one renderer; smaller draws first.
struct SortKey {
    int layer = 0, order = 0;
    float distance = 0;
    int group = -1;
    int innerLayer = 0, innerOrder = 0;
    float innerDistance = 0;
    int sequence = 0;

    bool operator<(const SortKey& o) const {
        if (layer != o.layer)
            return layer < o.layer;
        if (order != o.order)
            return order < o.order;
        if (distance != o.distance)
            return distance > o.distance;
        if (group != o.group)
            return group < o.group;
        if (innerLayer != o.innerLayer)
            return innerLayer < o.innerLayer;
        if (innerOrder != o.innerOrder)
            return innerOrder < o.innerOrder;
        if (innerDistance != o.innerDistance)
            return innerDistance > o.innerDistance;
        return sequence < o.sequence;
    }
};

struct Item {
    Renderer* renderer;
    SortKey key;
};

struct Batch {
    const GlDevice::Program* program;
    const Material* material;
    const ShaderValues* values;
    int page;
    /// A texture of its own, for meshes that repeat theirs; 0 draws from the atlas page.
    GlDevice::Id standalone;
    std::size_t firstIndex, count;
    /// Where the first renderer's texture lies on the page, as u_MainTexRect: offset and size in page coordinates.
    Vec4 textureRect{0, 0, 1, 1};
    /// Every mesh covers what it draws on wholly, so that blending would give the shader's colour as it is.
    bool opaque = false;
};

/// What one engine run keeps between frames, so that a quiet frame allocates nothing.
struct Frame {
    GlDevice device;
    std::vector<Item> items;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    Mesh mesh;
    ShaderValues lightValues;
    std::array<float, 16> viewProjection{};
    /// What the renderers are asked to build: the view and a margin around it.
    Rect builtArea;
    Vec2Int targetSize;
    Vec2Int windowSize;
    Rect pictureRect;
    GlDevice::Id lightTexture = 0;
    /// Uniform while no light but the global ones reaches the view: the light buffer is then its clear colour.
    GlDevice::Lighting lighting = GlDevice::Lighting::Varied;
    std::vector<Mesh> overlayMeshes;
    std::vector<Vec2> outline;
    std::vector<std::uint32_t> triangles;
    std::vector<Vec4> lightPositions, lightColors;
    /// Looked up in the content once, since the lookup allocates.
    std::optional<const Shader*> lightShader, pictureShader;
    std::optional<const Material*> overlayMaterial;
    FrameStats stats;
    /// Where the last present put the picture, in GL's pixels of the window, and whether the window's target shows it.
    Rect presentedArea;
    bool windowPictureDrawn = false;
};

EngineLocal<Frame> frames;
// Apart from the frame, whose GL objects need a context, so that it can be set before anything is drawn.
EngineLocal<Overlay> overlays;
/// The texture names of passes switched off for the whole run.
EngineLocal<std::vector<std::string>> passesOff;

std::array<float, 16> Orthographic(const Rect& view) {
    const Vec2 size = view.Size();
    std::array<float, 16> m{};
    m[0] = 2 / size.x;
    m[5] = 2 / size.y;
    m[10] = -1;
    m[12] = -(view.max.x + view.min.x) / size.x;
    m[13] = -(view.max.y + view.min.y) / size.y;
    m[15] = 1;
    return m;
}

void SetBlend(BlendMode mode) {
    glEnable(GL_BLEND);
    switch (mode) {
    case BlendMode::Alpha:
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    case BlendMode::Multiply:
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        break;
    case BlendMode::Premultiplied:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
}

const ShaderValue* FindValue(const std::string& name, const ShaderValues* own, const Material* material) {
    if (const ShaderValue* value = own ? own->Find(name) : nullptr)
        return value;
    if (const ShaderValue* value = material ? material->values.Find(name) : nullptr)
        return value;
    return ShaderGlobals::Values().Find(name);
}

bool IsSampler(unsigned int type) {
    return type == GL_SAMPLER_2D;
}

/// Sets a number, vector or array uniform from whatever kind of value content gave.
void SetUniform(const GlDevice::Uniform& uniform, const ShaderValue* value) {
    static thread_local std::vector<float> floats;
    static thread_local std::vector<int> ints;
    floats.clear();
    if (value)
        std::visit(
            [&]<class T>(const T& held) {
                if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int>)
                    floats.push_back(static_cast<float>(held));
                else if constexpr (std::is_same_v<T, Vec4>)
                    floats.insert(floats.end(), {held.x, held.y, held.z, held.w});
                else if constexpr (std::is_same_v<T, std::vector<float>>)
                    floats.insert(floats.end(), held.begin(), held.end());
                else if constexpr (std::is_same_v<T, std::vector<Vec4>>)
                    for (const Vec4& v : held)
                        floats.insert(floats.end(), {v.x, v.y, v.z, v.w});
            },
            *value);
    const auto count = static_cast<std::size_t>(uniform.count);
    switch (uniform.type) {
    case GL_FLOAT:
        floats.resize(count);
        glUniform1fv(uniform.location, uniform.count, floats.data());
        break;
    case GL_FLOAT_VEC2:
        floats.resize(count * 2);
        glUniform2fv(uniform.location, uniform.count, floats.data());
        break;
    case GL_FLOAT_VEC3:
        floats.resize(count * 3);
        glUniform3fv(uniform.location, uniform.count, floats.data());
        break;
    case GL_FLOAT_VEC4: {
        // Arrays of vectors arrive four floats apiece; a lone vector too.
        floats.resize(count * 4);
        glUniform4fv(uniform.location, uniform.count, floats.data());
        break;
    }
    case GL_INT:
    case GL_BOOL: {
        ints.assign(count, 0);
        for (std::size_t i = 0; i < count && i < floats.size(); ++i)
            ints[i] = static_cast<int>(std::lround(floats[i]));
        glUniform1iv(uniform.location, uniform.count, ints.data());
        break;
    }
    default:
        break;
    }
}

void ApplyProgram(Frame& frame, const GlDevice::Program& program, const Material* material, const ShaderValues* own,
                  Vec4 textureRect = {0, 0, 1, 1}) {
    glUseProgram(program.id);
    glUniform4f(program.mainTexRect, textureRect.x, textureRect.y, textureRect.z, textureRect.w);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, frame.viewProjection.data());
    glUniform1i(program.mainTex, MainTextureUnit);
    glUniform1i(program.lightTex, LightTextureUnit);
    glUniform2f(program.targetSize, float(frame.targetSize.x), float(frame.targetSize.y));
    glUniform1f(program.time, Time::Now());
    int unit = FirstFreeUnit;
    for (const GlDevice::Uniform& uniform : program.uniforms) {
        const ShaderValue* value = FindValue(uniform.name, own, material);
        if (!IsSampler(uniform.type)) {
            SetUniform(uniform, value);
            continue;
        }
        GlDevice::Id texture = 0;
        if (Texture* const* held = value ? std::get_if<Texture*>(value) : nullptr; held && *held)
            texture = frame.device.Standalone(**held);
        else if (const GlDevice::Target* pass = frame.device.FindTarget(uniform.name))
            texture = pass->texture;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(uniform.location, unit++);
    }
}

SortKey KeyOf(Renderer& renderer, Vec3 axis, int sequence) {
    RenderWorld& world = RenderWorld::Current();
    SortKey key;
    key.sequence = sequence;
    key.layer = key.innerLayer = world.SortingLayerRank(renderer.sortingLayer);
    key.order = key.innerOrder = renderer.orderInLayer;
    key.distance = key.innerDistance = glm::dot(renderer.GetObject().Position(), axis);
    const Ref<SortingGroup> group = renderer.GetComponentInParent<SortingGroup>(Inactive::Skip);
    if (group && group->IsActiveAndEnabled()) {
        key.layer = world.SortingLayerRank(group->sortingLayer);
        key.order = group->orderInLayer;
        key.distance = glm::dot(group->GetObject().Position(), axis);
        key.group = static_cast<int>(group->Identity().index);
    } else {
        key.innerLayer = key.innerOrder = 0;
        key.innerDistance = 0;
    }
    return key;
}

void GatherItems(Frame& frame, const Camera& camera) {
    frame.items.clear();
    const Rect view = camera.ViewRect();
    int sequence = 0;
    RenderWorld::Current().ForEachInView(view, [&](Renderer& renderer) {
        if (renderer.IsActiveAndEnabled())
            frame.items.push_back({&renderer, KeyOf(renderer, camera.sortAxis, sequence++)});
    });
    // The sequence makes every key unique, so this is as stable as a stable sort, without its scratch buffer.
    std::sort(frame.items.begin(), frame.items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
}

Vec4 TextureRect(const GlDevice::Place& place, const Texture* texture) {
    if (!texture)
        return {0, 0, 1, 1};
    const Vec2 offset = place.offset / place.pageSize;
    const Vec2 size = Vec2(texture->Width(), texture->Height()) / place.pageSize;
    return {offset.x, offset.y, size.x, size.y};
}

/// Whether a mesh blended by `material` gives the shader's colour as it is: an opaque texture, opaque corners and alpha
/// blending, since the engine's shaders give the texel's alpha times the colour's.
bool DrawsOpaque(const Mesh& mesh, const Material& material) {
    return material.blend == BlendMode::Alpha && mesh.texture && mesh.texture->Opaque() &&
           std::ranges::all_of(mesh.vertices, [](const Vertex& vertex) { return vertex.color.a == 1; });
}

/// Appends one mesh of a renderer, joining the last batch when nothing but the geometry differs.
void AddPart(Frame& frame, Renderer& renderer, int part, const GlDevice::Program* program, const Material* material) {
    frame.mesh.Clear();
    frame.mesh.texture = nullptr;
    frame.mesh.repeat = false;
    frame.mesh.area = frame.builtArea;
    Guarded(&renderer, [&] { renderer.BuildPart(frame.mesh, part); });
    if (frame.mesh.Empty())
        return;
    const bool repeat = frame.mesh.repeat && frame.mesh.texture;
    const GlDevice::Place place =
        repeat ? GlDevice::Place{-1, {}, Vec2(frame.mesh.texture->Width(), frame.mesh.texture->Height())}
               : frame.device.PlaceInAtlas(frame.mesh.texture);
    const GlDevice::Id standalone = repeat ? frame.device.Standalone(*frame.mesh.texture) : 0;
    const ShaderValues* own = renderer.Values().Empty() ? nullptr : &renderer.Values();
    const auto first = static_cast<std::uint32_t>(frame.vertices.size());
    for (Vertex vertex : frame.mesh.vertices) {
        vertex.uv = (place.offset + (frame.mesh.texture ? vertex.uv : Vec2(0.5f))) / place.pageSize;
        frame.vertices.push_back(vertex);
    }
    Batch* last = frame.batches.empty() ? nullptr : &frame.batches.back();
    if (!last || last->program != program || last->material != material || last->page != place.page || last->values ||
        own || repeat)
        last = &frame.batches.emplace_back(Batch{program, material, own, place.page, standalone, frame.indices.size(),
                                                 0, TextureRect(place, frame.mesh.texture), true});
    last->opaque = last->opaque && DrawsOpaque(frame.mesh, *material);
    for (const std::uint32_t index : frame.mesh.indices)
        frame.indices.push_back(first + index);
    last->count += frame.mesh.indices.size();
}

/// Turns the sorted renderers that pass `accept` into vertices and batches.
template <class Accept>
void BuildBatches(Frame& frame, const Material* overrideMaterial, Accept accept) {
    frame.vertices.clear();
    frame.indices.clear();
    frame.batches.clear();
    for (const Item& item : frame.items) {
        Renderer& renderer = *item.renderer;
        if (!accept(renderer))
            continue;
        const Material* material = overrideMaterial ? overrideMaterial : renderer.SharedMaterial();
        if (!material || !material->shader)
            continue;
        const GlDevice::Program* program = frame.device.ProgramFor(*material->shader, frame.lighting);
        if (!program)
            continue;
        for (int part = 0, parts = renderer.PartCount(); part < parts; ++part)
            AddPart(frame, renderer, part, program, material);
    }
}

void Upload(Frame& frame) {
    glBindVertexArray(frame.device.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, frame.device.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(Vertex)),
                 frame.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, frame.device.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.indices.size() * sizeof(std::uint32_t)),
                 frame.indices.data(), GL_STREAM_DRAW);
}

void DrawBatches(Frame& frame) {
    Upload(frame);
    for (const Batch& batch : frame.batches) {
        ApplyProgram(frame, *batch.program, batch.material, batch.values, batch.textureRect);
        // Blending that cannot change a pixel is left out: it reads and mixes every pixel that it leaves as it was.
        if (batch.opaque)
            glDisable(GL_BLEND);
        else
            SetBlend(batch.material->blend);
        glActiveTexture(GL_TEXTURE0 + LightTextureUnit);
        glBindTexture(GL_TEXTURE_2D, frame.lightTexture);
        glActiveTexture(GL_TEXTURE0 + MainTextureUnit);
        glBindTexture(GL_TEXTURE_2D, batch.standalone ? batch.standalone : frame.device.Page(batch.page));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
}

void BindTarget(const GlDevice::Target& target, Color clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void DrawPasses(Frame& frame, const Camera& camera) {
    for (const RenderPassSettings& pass : camera.passes) {
        // A pass that is off leaves its texture cleared, so that shaders reading it see nothing stale.
        BindTarget(frame.device.TargetNamed(pass.textureId, LowResolution), Color::Clear());
        if (!pass.active || !IsPassEnabled(pass.textureId))
            continue;
        BuildBatches(frame, pass.overrideMaterial,
                     [&](Renderer& renderer) { return pass.layers.Contains(renderer.GetObject().GetLayer()); });
        DrawBatches(frame);
    }
}

// How far, in light radii, a shadow reaches out from its caster: past the edge of any light's reach.
constexpr float ShadowReach = 4;

void AddLightQuad(Frame& frame, Vec2 center, float radius) {
    frame.mesh.Clear();
    const auto corner = [&](Vec2 offset) {
        Vertex vertex;
        vertex.position = center + offset * radius;
        vertex.uv = offset * radius;
        return vertex;
    };
    frame.mesh.AddQuad(corner({-1, -1}), corner({1, -1}), corner({1, 1}), corner({-1, 1}));
}

/// Every edge of the outline, stretched away from the light: together they cover all that the outline hides.
void AddShadowVolumes(Frame& frame, Vec2 light, float reach, const std::vector<Vec2>& outline) {
    const auto at = [](Vec2 position) {
        Vertex vertex;
        vertex.position = position;
        return vertex;
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const Vec2 farA = a + Normalized(a - light) * reach, farB = b + Normalized(b - light) * reach;
        frame.mesh.AddQuad(at(a), at(b), at(farB), at(farA));
    }
}

void AddPolygon(Frame& frame, const std::vector<Vec2>& outline) {
    Triangulate(outline, frame.triangles);
    const auto first = static_cast<std::uint32_t>(frame.mesh.vertices.size());
    for (const Vec2& point : outline) {
        Vertex vertex;
        vertex.position = point;
        frame.mesh.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : frame.triangles)
        frame.mesh.indices.push_back(first + index);
}

void DrawMesh(Frame& frame, const GlDevice::Program& program, const ShaderValues& values) {
    frame.vertices.assign(frame.mesh.vertices.begin(), frame.mesh.vertices.end());
    frame.indices.assign(frame.mesh.indices.begin(), frame.mesh.indices.end());
    Upload(frame);
    ApplyProgram(frame, program, nullptr, &values);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(frame.indices.size()), GL_UNSIGNED_INT, nullptr);
}

/// Marks in the stencil what the casters hide from the light: 1 in shadow, 0 in the light.
void MarkShadows(Frame& frame, const GlDevice::Program& program, const Light2D& light) {
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    const Vec2 center = light.Position2D();
    for (const Ref<ShadowCaster2D>& caster : RenderWorld::Current().ShadowCasters()) {
        if (!caster->IsActiveAndEnabled())
            continue;
        caster->WorldOutline(frame.outline);
        if (frame.outline.size() < 2)
            continue;
        frame.mesh.Clear();
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        AddShadowVolumes(frame, center, light.outerRadius * ShadowReach, frame.outline);
        DrawMesh(frame, program, frame.lightValues);
        if (caster->selfShadows || frame.outline.size() < 3)
            continue;
        frame.mesh.Clear();
        glStencilFunc(GL_ALWAYS, 0, 0xFF);
        AddPolygon(frame, frame.outline);
        DrawMesh(frame, program, frame.lightValues);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void SetLightValues(ShaderValues& values, const Light2D& light, float strength) {
    const Color emitted = light.Emitted() * strength;
    values.SetVector("_LightColor", {emitted.r, emitted.g, emitted.b, 1});
    values.SetVector("_LightShape", {light.innerRadius, light.outerRadius, std::max(light.falloff, 0.001f),
                                     light.kind == LightKind::Spot ? 1.0f : 0.0f});
    const Vec2 direction = DirectionAt(light.GetObject().Rotation() + 90);
    values.SetVector("_LightCone", {direction.x, direction.y, light.innerAngle, light.outerAngle});
}

void DrawLight(Frame& frame, const GlDevice::Program& program, const Light2D& light) {
    const bool shadowed = light.shadows && !RenderWorld::Current().ShadowCasters().empty();
    if (shadowed) {
        glEnable(GL_STENCIL_TEST);
        MarkShadows(frame, program, light);
        glStencilFunc(GL_EQUAL, 0, 0xFF);
    }
    AddLightQuad(frame, light.Position2D(), light.outerRadius);
    SetLightValues(frame.lightValues, light, 1);
    DrawMesh(frame, program, frame.lightValues);
    if (shadowed && light.shadowIntensity < 1) {
        glStencilFunc(GL_EQUAL, 1, 0xFF);
        SetLightValues(frame.lightValues, light, 1 - Clamp01(light.shadowIntensity));
        DrawMesh(frame, program, frame.lightValues);
    }
    glDisable(GL_STENCIL_TEST);
}

void PublishLights(Frame& frame, const Rect& view) {
    frame.lightPositions.clear();
    frame.lightColors.clear();
    for (const Ref<Light2D>& light : RenderWorld::Current().Lights()) {
        if (static_cast<int>(frame.lightPositions.size()) >= MaxPublishedLights)
            break;
        if (!light->IsActiveAndEnabled() || light->kind == LightKind::Global ||
            !Rect::FromCenter(light->Position2D(), Vec2(light->outerRadius * 2)).Overlaps(view))
            continue;
        const Vec2 at = light->Position2D();
        const Color emitted = light->Emitted();
        frame.lightPositions.push_back({at.x, at.y, light->innerRadius, light->outerRadius});
        frame.lightColors.push_back({emitted.r, emitted.g, emitted.b, float(light->normalMapQuality)});
    }
    ShaderValues& globals = ShaderGlobals::Values();
    globals.SetInt("_LightCount", static_cast<int>(frame.lightPositions.size()));
    globals.CopyVectors("_LightPositions", frame.lightPositions);
    globals.CopyVectors("_LightColors", frame.lightColors);
}

/// Whether a light drawn into the buffer may reach a pixel of `view`: its quad overlaps the view grown by a pixel.
bool Reaches(const Light2D& light, const Rect& view) {
    const Vec2 pixel = view.Size() / Vec2(LowResolution);
    return light.IsActiveAndEnabled() && light.kind != LightKind::Global && light.outerRadius > 0 &&
           Rect::FromCenter(light.Position2D(), Vec2(light.outerRadius * 2))
               .Overlaps(Rect::FromCenter(view.Center(), view.Size() + 2.0f * pixel));
}

/// Global lights set the floor of the light buffer; the others add their quads on top.
void DrawLights(Frame& frame, const Rect& view) {
    const auto& lights = RenderWorld::Current().Lights();
    const GlDevice::Target& target = frame.device.TargetNamed(LightTarget, LowResolution, true);
    frame.lightTexture = target.texture;
    frame.lighting = std::ranges::any_of(lights, [&](const Ref<Light2D>& light) { return Reaches(*light, view); })
                         ? GlDevice::Lighting::Varied
                         : GlDevice::Lighting::Uniform;
    Color ambient = lights.empty() ? Color::White() : Color::Black();
    for (const Ref<Light2D>& light : lights)
        if (light->IsActiveAndEnabled() && light->kind == LightKind::Global)
            ambient = ambient + light->Emitted();
    ambient.a = 1;
    BindTarget(target, ambient);
    ShaderGlobals::Values().SetVector("_AmbientLight", {ambient.r, ambient.g, ambient.b, 1});
    if (!frame.lightShader)
        frame.lightShader = Content::Exists(LightShader) ? Content::Load<Shader>(LightShader) : nullptr;
    const Shader* shader = *frame.lightShader;
    const GlDevice::Program* program = shader ? frame.device.ProgramFor(*shader) : nullptr;
    if (!program)
        return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    for (const Ref<Light2D>& light : lights)
        if (light->IsActiveAndEnabled() && light->kind != LightKind::Global && light->outerRadius > 0)
            DrawLight(frame, *program, *light);
    glBindVertexArray(0);
}

void DrawOverlay(Frame& frame) {
    if (!*overlays)
        return;
    std::vector<Mesh>& meshes = frame.overlayMeshes;
    (*overlays)(meshes);
    if (!frame.overlayMaterial)
        frame.overlayMaterial = Content::Exists(OverlayMaterial) ? Content::Load<Material>(OverlayMaterial) : nullptr;
    const Material* material = *frame.overlayMaterial;
    const GlDevice::Program* program =
        material && material->shader ? frame.device.ProgramFor(*material->shader) : nullptr;
    if (meshes.empty() || !program)
        return;
    frame.viewProjection = Orthographic({{0, 0}, Vec2(LowResolution)});
    frame.vertices.clear();
    frame.indices.clear();
    frame.batches.clear();
    for (const Mesh& mesh : meshes) {
        if (mesh.Empty())
            continue;
        const GlDevice::Place place = frame.device.PlaceInAtlas(mesh.texture);
        const auto first = static_cast<std::uint32_t>(frame.vertices.size());
        for (Vertex vertex : mesh.vertices) {
            vertex.uv = (place.offset + (mesh.texture ? vertex.uv : Vec2(0.5f))) / place.pageSize;
            frame.vertices.push_back(vertex);
        }
        if (frame.batches.empty() || frame.batches.back().page != place.page)
            frame.batches.push_back(Batch{program, material, nullptr, place.page, 0, frame.indices.size(), 0});
        for (const std::uint32_t index : mesh.indices)
            frame.indices.push_back(first + index);
        frame.batches.back().count += mesh.indices.size();
    }
    DrawBatches(frame);
}

Rect ComputePictureRect(Vec2Int window, CropMode mode) {
    const Vec2 picture(LowResolution);
    const Vec2 area(window);
    float scale = std::max(1.0f, std::floor(std::min(area.x / picture.x, area.y / picture.y)));
    if (mode == CropMode::StretchFill)
        scale = std::max(area.x / picture.x, area.y / picture.y);
    const Vec2 size = picture * scale;
    return Rect::FromCenter(area / 2.0f, size);
}

/// The program that scales the picture into the window.
const GlDevice::Program* PictureProgram(Frame& frame) {
    if (!frame.pictureShader)
        frame.pictureShader = Content::Exists(PictureShader) ? Content::Load<Shader>(PictureShader) : nullptr;
    const Shader* shader = *frame.pictureShader;
    return shader ? frame.device.ProgramFor(*shader) : nullptr;
}

/// Clears `framebuffer` to black and draws the picture with the quad in the frame's vertices, in GL's pixels, with
/// nothing blended: each pixel centre takes the nearest texel, as a nearest blit would.
void DrawPictureInto(Frame& frame, const GlDevice::Program& program, GlDevice::Id framebuffer, Vec2Int size,
                     GlDevice::Id picture) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    frame.viewProjection = Orthographic({{0, 0}, Vec2(size)});
    Upload(frame);
    ApplyProgram(frame, program, nullptr, nullptr);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0 + MainTextureUnit);
    glBindTexture(GL_TEXTURE_2D, picture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(frame.indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

/// Puts in the frame's vertices the quad that covers `area` with the picture.
void SetPictureQuad(Frame& frame, const Rect& area) {
    const auto corner = [&](Vec2 at, Vec2 uv) {
        Vertex vertex;
        vertex.position = at;
        vertex.uv = uv;
        vertex.color = Color::White();
        return vertex;
    };
    frame.mesh.Clear();
    frame.mesh.AddQuad(corner(area.min, {0, 0}), corner({area.max.x, area.min.y}, {1, 0}), corner(area.max, {1, 1}),
                       corner({area.min.x, area.max.y}, {0, 1}));
    frame.vertices.assign(frame.mesh.vertices.begin(), frame.mesh.vertices.end());
    frame.indices.assign(frame.mesh.indices.begin(), frame.mesh.indices.end());
}

/// Scales the picture into the window. The scaling is a quad drawn with a program that copies texels and does nothing
/// else, which a window's worth of pixels makes the costliest program of a frame on a driver that draws in software;
/// a framebuffer blit would have the driver build programs of its own, which there is the longest step of the first
/// frame, and which are not kept between launches as ours are. Shots of the window read a target of the window's size
/// that shows the same pixels as the screen, whatever the drawable really is: the quad draws it when a shot first asks
/// for it. Without that program it falls back to blits, through that target.
void Present(Frame& frame, const GlDevice::Target& picture, CropMode mode) {
    frame.pictureRect = ComputePictureRect(frame.windowSize, mode);
    const Rect& rect = frame.pictureRect;
    // The rectangle counts from the top; GL counts from the bottom.
    frame.presentedArea = {{std::round(rect.min.x), std::round(frame.windowSize.y - rect.max.y)},
                           {std::round(rect.max.x), std::round(frame.windowSize.y - rect.min.y)}};
    const Rect& area = frame.presentedArea;
    if (const GlDevice::Program* program = PictureProgram(frame)) {
        frame.windowPictureDrawn = false;
        SetPictureQuad(frame, area);
        DrawPictureInto(frame, *program, 0, frame.windowSize, picture.texture);
        return;
    }
    const GlDevice::Target& window = frame.device.TargetNamed(WindowTarget, frame.windowSize);
    frame.windowPictureDrawn = true;
    BindTarget(window, Color::Black());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
    glBlitFramebuffer(0, 0, picture.size.x, picture.size.y, static_cast<GLint>(area.min.x),
                      static_cast<GLint>(area.min.y), static_cast<GLint>(area.max.x), static_cast<GLint>(area.max.y),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, window.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, window.size.x, window.size.y, 0, 0, window.size.x, window.size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

/// The target of the window's size that shows what the last present showed.
const GlDevice::Target& WindowPicture(Frame& frame) {
    const GlDevice::Target& window = frame.device.TargetNamed(WindowTarget, frame.windowSize);
    const GlDevice::Program* program = frame.windowPictureDrawn ? nullptr : PictureProgram(frame);
    if (!program)
        return window;
    frame.windowPictureDrawn = true;
    SetPictureQuad(frame, frame.presentedArea);
    DrawPictureInto(frame, *program, window.framebuffer, window.size,
                    frame.device.TargetNamed(PictureTarget, LowResolution).texture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return window;
}

Image ReadFramebuffer(GlDevice::Id framebuffer, Vec2Int size) {
    Image image(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    image.FlipRows();
    return image;
}

} // namespace

void SetPassEnabled(std::string_view textureId, bool enabled) {
    std::vector<std::string>& off = *passesOff;
    const auto found = std::ranges::find(off, textureId);
    if (enabled && found != off.end())
        off.erase(found);
    else if (!enabled && found == off.end())
        off.emplace_back(textureId);
}

bool IsPassEnabled(std::string_view textureId) {
    const std::vector<std::string>* off = passesOff.IfMade();
    return !off || std::ranges::find(*off, textureId) == off->end();
}

void SetOverlay(Overlay overlay) {
    *overlays = std::move(overlay);
}

void DrawFrame(Vec2Int windowSize) {
    Frame& frame = *frames;
    frame.windowSize = windowSize;
    frame.targetSize = LowResolution;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const GlDevice::Target& picture = frame.device.TargetNamed(PictureTarget, LowResolution);
    Camera* camera = Camera::Main();
    if (!camera) {
        BindTarget(picture, Color::Black());
        DrawOverlay(frame);
        Present(frame, picture, CropMode::Letterbox);
        return;
    }
    frame.viewProjection = Orthographic(camera->ViewRect());
    frame.builtArea = Rect::FromCenter(camera->ViewRect().Center(), camera->ViewRect().Size() + 2 * BuiltBeyondView);
    GatherItems(frame, *camera);
    PublishLights(frame, camera->ViewRect());
    DrawLights(frame, camera->ViewRect());
    DrawPasses(frame, *camera);
    BindTarget(picture, camera->background);
    BuildBatches(frame, nullptr, [](Renderer&) { return true; });
    frame.stats = {static_cast<int>(frame.items.size()), static_cast<int>(frame.batches.size())};
    DrawBatches(frame);
    DrawOverlay(frame);
    Present(frame, picture, camera->cropMode);
}

Image ReadPicture(Picture picture) {
    Frame& frame = *frames;
    if (picture == Picture::Window)
        return ReadFramebuffer(WindowPicture(frame).framebuffer, frame.windowSize);
    return ReadFramebuffer(frame.device.TargetNamed(PictureTarget, LowResolution).framebuffer, LowResolution);
}

void SaveShot(const std::string& path, Picture picture, Vec2Int windowSize) {
    DrawFrame(windowSize);
    ReadPicture(picture).WritePng(path);
}

FrameStats LastFrameStats() {
    return frames->stats;
}

Rect PictureRect(Vec2Int windowSize) {
    const Camera* camera = Camera::Main();
    return ComputePictureRect(windowSize, camera ? camera->cropMode : CropMode::Letterbox);
}

} // namespace Velmora::Graphics
