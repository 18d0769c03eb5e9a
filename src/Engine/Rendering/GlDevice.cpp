/*
 * Creates, caches and deletes the GL objects that drawing needs. A shader's program is loaded from
 * the kept files or else compiled, linked and kept, then cached with its uniform locations.
 * Textures are packed into atlas pages or uploaded on their own, and are found again by their
 * identity. When a page's texture grows too short, a taller one takes over its pictures and
 * packer, and the old texture outlives the frame in which that happened. The calls need a current
 * GL context, except for setting the folder and looking up a target.
 */
#include "Engine/Rendering/GlDevice.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"

#include <GLES3/gl3.h>
#include <stb_rect_pack.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <utility>

namespace Velmora {

namespace {
/// The area that a page packs pictures into; its texture starts this tall and doubles as they reach further.
constexpr Vec2Int PageSize{2048, 2048};
constexpr int FirstPageHeight = 256;
// Keeps neighbours in the atlas apart, so that no sampling ever reaches into the next picture.
constexpr int Padding = 1;
// One source holds both stages, which tell themselves apart by VERTEX and FRAGMENT. The version
// line has to come first in the text, so the defines and the source go after these.
constexpr const char* StagePrefix[] = {"#version 300 es\n#define VERTEX 1\nprecision highp float;\n",
                                       "#version 300 es\n#define FRAGMENT 1\nprecision highp float;\n"};
/// Between the stage's prefix and the source: the lighting's defines, then the source's numbering.
constexpr const char* SourceStart = "#line 1\n";
// A name's index here is its attribute location. The constructor sets up the vertex layout by the
// same numbers, so the two must change together.
constexpr const char* Attributes[] = {"a_Position", "a_Uv", "a_Color", "a_Uv1", "a_Uv2", "a_Uv3"};

// Position 2, uv 2, colour 4 and three extra pairs make 14 floats, with no padding between them.
static_assert(sizeof(Vertex) == 14 * sizeof(float), "vertices go to GL as they are");

/// What a program of `lighting` defines before its source.
std::string DefinesFor(GlDevice::Lighting lighting) {
    return lighting == GlDevice::Lighting::Uniform ? fmt::format("#define {} 1\n", GlDevice::UniformLightDefine)
                                                   : std::string();
}

// Adds the compiler's log to `failure` when the stage fails, but still returns the shader object,
// which the caller has to delete either way.
GLuint Compile(GLenum stage, const std::string& source, const std::string& defines, std::string& failure) {
    const GLuint shader = glCreateShader(stage);
    // The numbering restarts after the prefix and defines, so that line numbers in the log are
    // those of the shader's source.
    const std::string text = StagePrefix[stage == GL_VERTEX_SHADER ? 0 : 1] + defines + SourceStart + source;
    const char* pointer = text.c_str();
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        failure += std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
    }
    return shader;
}

/// Where programs built in one run are kept for the next; empty keeps none.
std::string keptProgramsFolder;
constexpr std::string_view KeptProgramTag = "velmora program 1\n";

/// Everything a kept program was built from: the driver, where the attributes go and the stages' text. A kept
/// program is used only when its key is this, whole.
std::string ProgramKey(const std::string& source, const std::string& defines) {
    std::string key(KeptProgramTag);
    for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        const GLubyte* text = glGetString(name);
        // glGetString gives null on an error, which must not reach the string.
        key += text ? reinterpret_cast<const char*>(text) : "";
        key += '\n';
    }
    for (const char* attribute : Attributes)
        key += std::string(attribute) + ' ';
    for (const char* prefix : StagePrefix)
        key += std::string(prefix) + SourceStart;
    return key + defines + source;
}

std::filesystem::path KeptProgramPath(const std::string& key) {
    // The name only spreads the keys: the file holds its key, which is compared whole.
    std::uint64_t hash = 14695981039346656037ull;
    // FNV-1a, a byte at a time. The cast keeps a byte above 127 from being sign-extended, which
    // would change the hash with the signedness of char.
    for (const char c : key)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return std::filesystem::path(keptProgramsFolder) / "programs" / fmt::format("{:016x}.bin", hash);
}

/// A file of a kept program: the key's length and the key, the binary's format, then the binary.
void PutWord(std::string& bytes, std::uint32_t word) {
    // Writes the word in the machine's own byte order, which TakeWord reads back in the same way.
    bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
}

// Takes four bytes off the front of the view. With fewer left it changes nothing and gives false,
// which callers treat as no kept program.
bool TakeWord(std::string_view& bytes, std::uint32_t& word) {
    if (bytes.size() < sizeof word)
        return false;
    std::memcpy(&word, bytes.data(), sizeof word);
    bytes.remove_prefix(sizeof word);
    return true;
}

/// The program kept for `key` by an earlier run, linked; 0 if there is none that this driver takes.
GLuint LoadKeptProgram(const std::string& key) {
    if (keptProgramsFolder.empty())
        return 0;
    // A missing file reads as no bytes, and so fails at the first word below.
    std::ifstream file(KeptProgramPath(key), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::string_view rest = bytes;
    std::uint32_t keySize = 0, format = 0;
    // The length is checked against what is left before the key is compared, so a file cut short
    // is refused here. A different key under the same hash is refused too.
    if (!TakeWord(rest, keySize) || rest.size() < keySize || rest.substr(0, keySize) != key)
        return 0;
    rest.remove_prefix(keySize);
    if (!TakeWord(rest, format) || rest.empty())
        return 0;
    const GLuint id = glCreateProgram();
    glProgramBinary(id, format, rest.data(), static_cast<GLsizei>(rest.size()));
    // The driver reports whether it took the binary through the link status, as it does after a
    // real link.
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked)
        return id;
    // A binary that this driver no longer takes is built again, and kept anew.
    while (glGetError() != GL_NO_ERROR) {
    }
    glDeleteProgram(id);
    return 0;
}

/// Keeps a linked program for later runs. Best effort: a folder that cannot be written only costs the next run the
/// building.
void KeepProgram(GLuint id, const std::string& key) {
    if (keptProgramsFolder.empty())
        return;
    // The length is 0 when the driver has no binary to give, and then nothing is kept.
    GLint length = 0;
    glGetProgramiv(id, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0)
        return;
    std::string binary(static_cast<std::size_t>(length), '\0');
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(id, length, &written, &format, binary.data());
    if (written <= 0)
        return;
    // The driver may write fewer bytes than it announced, and the rest must not go into the file.
    binary.resize(static_cast<std::size_t>(written));
    std::string bytes;
    PutWord(bytes, static_cast<std::uint32_t>(key.size()));
    bytes += key;
    PutWord(bytes, format);
    bytes += binary;
    namespace fs = std::filesystem;
    const fs::path path = KeptProgramPath(key);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Written aside and then renamed, so that another run never reads half a file.
    const fs::path aside =
        path.string() + fmt::format(".{:x}", std::hash<std::thread::id>{}(std::this_thread::get_id()));
    std::ofstream file(aside, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the stream is tested after it: a full disk may
    // show up only here. The rename happens just when all of it was written, and otherwise the
    // partial file is removed.
    file.close();
    if (file)
        fs::rename(aside, path, error);
    if (!file || error)
        fs::remove(aside, error);
}

/// Compiles and links the stages, or logs why not and gives 0.
GLuint BuildProgram(const Shader& shader, const std::string& defines) {
    // Collects the logs of both stages, so that one message tells of the errors in each.
    std::string failure;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, shader.source, defines, failure);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, shader.source, defines, failure);
    const GLuint id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    // Locations take effect at the next link, so they are bound before it, as is the hint that the
    // binary will be asked for.
    for (GLuint i = 0; i < std::size(Attributes); ++i)
        glBindAttribLocation(id, i, Attributes[i]);
    glProgramParameteri(id, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(id);
    // An attached shader is merely marked by this and goes away with its program, so it is right
    // for a failed link too.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // When a stage failed, its own log already gives the cause, and the linker's would add little.
    if (!linked && failure.empty()) {
        char log[2048] = {};
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        failure = log;
    }
    if (!linked) {
        glDeleteProgram(id);
        Log::Error("{}: the shader does not compile: {}", shader.LogName(), failure);
        return 0;
    }
    return id;
}

// Works on the texture that is bound. The minifying filter has to be set: GL's default reads
// mipmaps, and a texture with one level would then count as incomplete.
void SetPointSampling(GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Leaves the new texture bound. Null `pixels` reserves the storage with undefined contents, to be
// drawn or copied into later.
GLuint MakeTexture(Vec2Int size, const void* pixels, GLenum wrap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    SetPointSampling(wrap);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

/// Copies the bottom-left `size` of one texture into another, leaving the framebuffer that is read from as it was.
void CopyTexture(GLuint from, GLuint to, Vec2Int size) {
    // The read binding is put back at the end, but `to` stays bound as the current texture.
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    glBindTexture(GL_TEXTURE_2D, to);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glDeleteFramebuffers(1, &framebuffer);
}
} // namespace

// Records the vertex layout and the index buffer in the vertex array, then places the white pixel.
// That comes first of all pictures because PlaceInAtlas answers null with it and PlaceNew answers
// empty pictures with it.
GlDevice::GlDevice() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto attribute = [](GLuint index, int floats, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    // The three extra pairs go to locations 3, 4 and 5, at 0, 8 and 16 bytes into `data`.
    for (GLuint set = 0; set < 3; ++set)
        attribute(3 + set, 2, offsetof(Vertex, data) + set * sizeof(Vec2));
    glBindVertexArray(0);
    const unsigned char whitePixel[] = {255, 255, 255, 255};
    white_ = PlaceNew(nullptr, {1, 1}, whitePixel);
}

// Runs while the context is still current. GL ignores the name 0, so targets without a stencil and
// pages whose texture is already gone need no check; deleting a null packer does nothing either.
GlDevice::~GlDevice() {
    for (auto& [handle, programs] : programs_)
        for (const std::optional<Program>& program : programs.built)
            if (program)
                glDeleteProgram(program->id);
    for (auto& [handle, texture] : standalone_)
        glDeleteTextures(1, &texture);
    for (auto& [name, target] : targets_) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.texture);
        glDeleteRenderbuffers(1, &target.stencil);
    }
    for (AtlasPage& page : pages_) {
        glDeleteTextures(1, &page.texture);
        delete static_cast<stbrp_context*>(page.packer);
    }
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

// A failed build is stored as well, with id 0, so that it is not tried and logged again at each
// draw. The pointer given out stays valid as more shaders are added, since the map does not move
// its elements.
const GlDevice::Program* GlDevice::ProgramFor(const Shader& shader, Lighting lighting) {
    const auto [found, isNew] = programs_.try_emplace(shader.Identity());
    Programs& programs = found->second;
    // A plain text search, made once per shader: the name counts even inside a comment of the
    // source.
    if (isNew)
        programs.readsUniformLight = shader.source.find(UniformLightDefine) != std::string::npos;
    // Both lightings then share the Varied slot, which saves building the same program twice.
    if (!programs.readsUniformLight)
        lighting = Lighting::Varied;
    std::optional<Program>& program = programs.built[static_cast<std::size_t>(lighting)];
    if (!program)
        program = Build(shader, lighting);
    return program->id ? &*program : nullptr;
}

GlDevice::Program GlDevice::Build(const Shader& shader, Lighting lighting) {
    Program program;
    // A program kept by an earlier run saves compiling its stages, which is most of a first frame's drawing.
    const std::string defines = DefinesFor(lighting);
    const std::string key = ProgramKey(shader.source, defines);
    GLuint id = LoadKeptProgram(key);
    if (!id) {
        id = BuildProgram(shader, defines);
        // Gives back a program with id 0, which ProgramFor turns into null.
        if (!id)
            return program;
        KeepProgram(id, key);
    }
    program.id = id;
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        std::string uniform = name;
        // GL reports an array as "name[0]", while values are looked up under the bare "name".
        if (const auto bracket = uniform.find('['); bracket != std::string::npos)
            uniform.resize(bracket);
        const GLint location = glGetUniformLocation(id, uniform.c_str());
        if (uniform.starts_with("u_"))
            continue;
        program.uniforms.push_back({uniform, location, type, size});
    }
    // A uniform that the program lacks gets location -1, and GL ignores values set there. Callers
    // can therefore set all of these without asking which exist.
    program.viewProjection = glGetUniformLocation(id, "u_ViewProjection");
    program.mainTex = glGetUniformLocation(id, "u_MainTex");
    program.lightTex = glGetUniformLocation(id, "u_LightTex");
    program.targetSize = glGetUniformLocation(id, "u_TargetSize");
    program.time = glGetUniformLocation(id, "u_Time");
    program.mainTexRect = glGetUniformLocation(id, "u_MainTexRect");
    return program;
}

// Applies to programs built from now on, in any device, as the folder is shared. Set it before the
// first draw for the whole run to gain from it.
void GlDevice::KeepProgramsIn(std::string folder) {
    keptProgramsFolder = std::move(folder);
}

GlDevice::Place GlDevice::PlaceInAtlas(const Texture* texture) {
    if (!texture)
        return white_;
    // Done on the way in, since placing pictures is what makes pages grow. Textures outgrown in an
    // earlier frame are freed here.
    if (pagesGrew_)
        DeleteGrownPages();
    if (const auto found = places_.find(texture->Identity()); found != places_.end())
        return found->second;
    const Image& image = texture->Pixels();
    // PlaceNew may grow a page and rewrite the places already stored. The new place is stored
    // after that, with the page it ended up on.
    const Place place = places_[texture->Identity()] =
        PlaceNew(texture, {image.width, image.height}, image.bytes.data());
    // The page holds a copy.
    texture->ReleasePixels();
    return place;
}

// `area` is what the packer may fill, while the texture starts out with the first height. Gives
// the new page's index.
int GlDevice::OpenPage(Vec2Int area) {
    AtlasPage& page = pages_.emplace_back();
    page.size = {area.x, std::min(FirstPageHeight, area.y)};
    page.texture = MakeTexture(page.size, nullptr, GL_CLAMP_TO_EDGE);
    auto* packer = new stbrp_context();
    // One node per pixel of width: with fewer, stb_rect_pack may round widths up or run out of
    // nodes, and fail to pack what would fit.
    page.nodes.resize(sizeof(stbrp_node) * static_cast<std::size_t>(area.x));
    stbrp_init_target(packer, area.x, area.y, reinterpret_cast<stbrp_node*>(page.nodes.data()), area.x);
    page.packer = packer;
    return static_cast<int>(pages_.size()) - 1;
}

// Heights double up to the page's area. A picture that reaches to 600 takes a page from 256 to
// 1024, and a page with an area 3002 tall goes from 2048 to 3002.
int GlDevice::Cover(int page, int height) {
    if (height <= pages_[page].size.y)
        return page;
    AtlasPage& grown = pages_.emplace_back();
    AtlasPage& old = pages_[page];
    // Read before the packer is handed over below, which leaves the old page without one.
    const int area = static_cast<const stbrp_context*>(old.packer)->height;
    grown.size = old.size;
    while (grown.size.y < height)
        grown.size.y = std::min(grown.size.y * 2, area);
    grown.texture = MakeTexture(grown.size, nullptr, GL_CLAMP_TO_EDGE);
    // The pictures keep their pixel offsets, so the stored places need just the new page and its
    // size.
    CopyTexture(old.texture, grown.texture, old.size);
    // From here on the new page takes the pictures that still fit, and the old one is passed over
    // when packing. Moving the nodes keeps their memory where it is, so the packer's pointers into
    // them hold.
    grown.packer = std::exchange(old.packer, nullptr);
    grown.nodes = std::move(old.nodes);
    old.grewIn = Time::Frame();
    pagesGrew_ = true;
    const int index = static_cast<int>(pages_.size()) - 1;
    // Updates the stored places. Copies handed out earlier keep the old page and its size, which
    // still match the old texture.
    const auto move = [&](Place& place) {
        if (place.page == page)
            place = {index, place.offset, Vec2(grown.size)};
    };
    move(white_);
    for (auto& [identity, place] : places_)
        move(place);
    return index;
}

void GlDevice::DeleteGrownPages() {
    // Set again below if a page has to wait for a later frame.
    pagesGrew_ = false;
    for (AtlasPage& page : pages_) {
        // Passes over pages that never grew and those whose texture is already deleted.
        if (!page.texture || page.grewIn < 0)
            continue;
        if (page.grewIn == Time::Frame()) {
            pagesGrew_ = true;
            continue;
        }
        glDeleteTextures(1, &page.texture);
        // The entry itself stays, because places refer to pages by index and erasing one would
        // shift the later ones.
        page.texture = 0;
    }
}

// Packs the picture into the first page with room, or into a new one, and uploads it there.
GlDevice::Place GlDevice::PlaceNew(const Texture*, Vec2Int size, const unsigned char* pixels) {
    if (size.x <= 0 || size.y <= 0)
        return white_;
    stbrp_rect rect{};
    // The margin lies on both sides, so a 16x16 picture takes 18x18.
    rect.w = size.x + Padding * 2;
    rect.h = size.y + Padding * 2;
    int page = -1;
    for (int i = 0; i < static_cast<int>(pages_.size()) && page < 0; ++i)
        if (pages_[i].packer && stbrp_pack_rects(static_cast<stbrp_context*>(pages_[i].packer), &rect, 1) &&
            rect.was_packed)
            page = i;
    if (page < 0) {
        // The area is at least the picture with its margin, so a picture larger than the usual
        // page gets a page that it fits, and this packing finds room.
        page = OpenPage(glm::max(PageSize, size + Padding * 2));
        stbrp_pack_rects(static_cast<stbrp_context*>(pages_[page].packer), &rect, 1);
    }
    // The packer hands out room over the whole area, which may lie above the texture's top. The
    // texture has to reach that far before the upload, and `page` may change here.
    page = Cover(page, rect.y + rect.h);
    const Vec2Int at{rect.x + Padding, rect.y + Padding};
    glBindTexture(GL_TEXTURE_2D, pages_[page].texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return {page, Vec2(at), Vec2(pages_[page].size)};
}

// Wraps by repeating, which a picture inside an atlas page cannot do. It is uploaded once and then
// found by the texture's identity.
GlDevice::Id GlDevice::Standalone(const Texture& texture) {
    if (const auto found = standalone_.find(texture.Identity()); found != standalone_.end())
        return found->second;
    const Image& image = texture.Pixels();
    const Id made = standalone_[texture.Identity()] =
        MakeTexture({image.width, image.height}, image.bytes.data(), GL_REPEAT);
    texture.ReleasePixels();
    return made;
}

// The reference stays valid when other targets are added, but a remake changes the ids in it.
// Making a target leaves its framebuffer bound, while finding one binds nothing, so callers bind
// what they draw into.
GlDevice::Target& GlDevice::TargetNamed(const std::string& name, Vec2Int size, bool withStencil) {
    Target& target = targets_[name];
    if (target.framebuffer && target.size == size && (target.stencil != 0) == withStencil)
        return target;
    if (target.framebuffer) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.texture);
        glDeleteRenderbuffers(1, &target.stencil);
        // Without this a target remade without a stencil would keep the deleted name, and would be
        // remade on each later call.
        target.stencil = 0;
    }
    target.size = size;
    target.texture = MakeTexture(size, nullptr, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    if (withStencil) {
        glGenRenderbuffers(1, &target.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, target.stencil);
        // The stencil comes packed with a depth buffer, so it is attached at the point for both.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.stencil);
    }
    return target;
}

// Looks up without adding: an unknown name gives null and leaves no empty target behind.
const GlDevice::Target* GlDevice::FindTarget(const std::string& name) const {
    const auto found = targets_.find(name);
    return found == targets_.end() ? nullptr : &found->second;
}

} // namespace Velmora
