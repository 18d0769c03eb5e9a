#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <deque>
#include <string>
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

    /// Null when the shader does not compile; the reason is logged once.
    const Program* ProgramFor(const Shader& shader);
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
    struct AtlasPage {
        Id texture = 0;
        Vec2Int size;
        void* packer = nullptr;
        std::vector<unsigned char> nodes;
    };

    Place PlaceNew(const Texture* texture, Vec2Int size, const unsigned char* pixels);
    int OpenPage(Vec2Int size);

    std::unordered_map<Handle, Program> programs_;
    std::unordered_map<Handle, Place> places_;
    std::unordered_map<Handle, Id> standalone_;
    std::unordered_map<std::string, Target> targets_;
    /// A packer points into its page's nodes, so pages never move once opened.
    std::deque<AtlasPage> pages_;
    Place white_;
};

} // namespace Velmora
