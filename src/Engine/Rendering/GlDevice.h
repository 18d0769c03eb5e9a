#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmora {

class Shader;
class Texture;

/// The GL objects of one engine run: compiled shaders, atlas pages, standalone textures and render targets.
/// Made on the first frame that is drawn, in the context that is then current.
class GlDevice {
public:
    using Id = unsigned int;

    struct Uniform {
        std::string name;
        int location = -1;
        unsigned int type = 0;
        int count = 1;
    };
    struct Program {
        Id id = 0;
        /// Those that draw values: the engine's own (u_...) are set apart.
        std::vector<Uniform> uniforms;
        int viewProjection = -1, mainTex = -1, lightTex = -1, targetSize = -1, time = -1, mainTexRect = -1;
    };
    /// What a frame's light buffer holds, which a shader may be built for (see Shader).
    enum class Lighting : std::uint8_t {
        Varied,
        /// One colour everywhere: a shader that names UniformLightDefine is built with it defined.
        Uniform,
    };
    static constexpr std::size_t Lightings = 2;
    static constexpr std::string_view UniformLightDefine = "UNIFORM_LIGHT";
    /// Where a texture sits in the atlas.
    struct Place {
        int page = 0;
        Vec2 offset;
        Vec2 pageSize;
    };
    struct Target {
        Id framebuffer = 0;
        Id texture = 0;
        /// A stencil buffer, for the targets that were asked for one.
        Id stencil = 0;
        Vec2Int size;
    };

    GlDevice();
    GlDevice(const GlDevice&) = delete;
    ~GlDevice();

    /// Null when the shader does not compile; the reason is logged once. A shader that does not name
    /// UniformLightDefine has one program for every lighting.
    const Program* ProgramFor(const Shader& shader, Lighting lighting = Lighting::Varied);
    /// Where the programs that a run builds are kept, so that later runs with the same driver load them instead of
    /// compiling them again; empty keeps none.
    static void KeepProgramsIn(std::string folder);
    /// Null puts the engine's white pixel.
    Place PlaceInAtlas(const Texture* texture);
    Id Page(int page) const { return pages_[page].texture; }
    /// A texture of its own, for samplers other than the main one.
    Id Standalone(const Texture& texture);
    /// Made on first use, and remade when the size changes.
    Target& TargetNamed(const std::string& name, Vec2Int size, bool withStencil = false);
    const Target* FindTarget(const std::string& name) const;

    Id vertexArray = 0;
    Id vertexBuffer = 0;
    Id indexBuffer = 0;

private:
    /// Pictures are packed into an area of the page's full size, but its texture is only as tall as they reach, in
    /// heights that double: most runs fill a small part of a page, and a texture costs its whole size at once.
    struct AtlasPage {
        Id texture = 0;
        /// The texture's.
        Vec2Int size;
        /// Null once the page has grown into a later one.
        void* packer = nullptr;
        std::vector<unsigned char> nodes;
        /// The frame in which the page grew. Pictures placed earlier in that frame still draw from its texture,
        /// which is deleted once that frame is over.
        int grewIn = -1;
    };

    /// Its id is 0 when the shader does not compile.
    static Program Build(const Shader& shader, Lighting lighting);
    Place PlaceNew(const Texture* texture, Vec2Int size, const unsigned char* pixels);
    int OpenPage(Vec2Int area);
    /// The page that holds `page`'s pictures with a texture at least `height` tall: `page`, or a new one that it
    /// grew into.
    int Cover(int page, int height);
    void DeleteGrownPages();

    /// A shader's programs, built when first asked for.
    struct Programs {
        bool readsUniformLight = false;
        std::array<std::optional<Program>, Lightings> built;
    };

    std::unordered_map<Handle, Programs> programs_;
    std::unordered_map<Handle, Place> places_;
    std::unordered_map<Handle, Id> standalone_;
    std::unordered_map<std::string, Target> targets_;
    /// A packer points into its page's nodes, so pages never move once opened.
    std::deque<AtlasPage> pages_;
    bool pagesGrew_ = false;
    Place white_;
};

} // namespace Velmora
