/*
 * Draws small scenes with known colours and compares the pixels that come out, or the counts of
 * renderers and batches of the last frame. The scene is drawn into a picture of 640 by 360, which
 * is then scaled into a window of another size, and both can be read back. Draw runs a frame
 * before it draws, while a direct call of Graphics::DrawFrame does not, and some tests depend on
 * that difference. The tests of kept programs restart the engine over one folder and watch how
 * many files it holds and when they were written.
 */
#include "Engine/Content/Content.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawingTest.h"
#include "Engine/Rendering/GlDevice.h"
#include "Engine/Rendering/Light2D.h"
#include "Engine/Rendering/Material.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmora {
namespace {

using GraphicsTest = DrawingTest;

TEST_F(GraphicsTest, ScalesThePictureByWholeNumbersIntoTheWindow) {
    struct Case {
        Vec2Int window;
        Rect expected;
    };
    // The scale is the largest whole number that fits both ways, but at least 1. For 1400x800,
    // 1400/640 and 800/360 both round down to 2, so 1280x720 is centred with bars of 60 and 40.
    // For 300x200 the scale stays 1 and the rectangle starts at (300-640)/2 = -170, outside the
    // window, so the picture's edges are cut.
    const Case cases[] = {
        {{640, 360}, {{0, 0}, {640, 360}}},      {{1280, 720}, {{0, 0}, {1280, 720}}},
        {{1400, 800}, {{60, 40}, {1340, 760}}},  {{1280, 1024}, {{0, 152}, {1280, 872}}},
        {{300, 200}, {{-170, -80}, {470, 280}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Graphics::PictureRect(c.window), c.expected) << c.window.x << "x" << c.window.y;
    // Stretching takes the larger of the two ratios, fractions included: 900/360 = 2.5 beats
    // 1440/640 = 2.25, so the picture is 1600 wide and 80 pixels hang over on either side.
    Camera::Main()->cropMode = CropMode::StretchFill;
    EXPECT_EQ(Graphics::PictureRect({1440, 900}), (Rect{{-80, 0}, {1520, 900}})) << "16:10 is covered, its sides cut";
}

TEST_F(GraphicsTest, AShotOfTheWindowShowsThePictureScaledWithBars) {
    Put(SolidSprite('r', 16));
    // SaveShot is called without Draw here, so the frame is run by hand first.
    Step();
    const std::string path = testing::TempDir() + "window-shot.png";
    Graphics::SaveShot(path, Graphics::Picture::Window, {1400, 800});
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const Image shot = Image::FromPng(bytes.str());
    ASSERT_EQ(shot.width, 1400);
    ASSERT_EQ(shot.height, 800);
    // The sprite covers the picture's pixels (320..335, 164..179) from the top, twice as large here.
    EXPECT_EQ(shot.At(60 + 2 * 320, 40 + 2 * 164), ColorOf('r'));
    // Column 336 is the first one to the right of the sprite. The point after it, x = 30, lies in
    // the left bar, which is 60 pixels wide.
    EXPECT_EQ(shot.At(60 + 2 * 336, 40 + 2 * 164), ColorOf('k'));
    EXPECT_EQ(shot.At(30, 400), ColorOf('k'));
    std::remove(path.c_str());
}

/// Every pixel of the window shows the picture's texel under its centre, and the bars are black. A scale that is not a
/// whole number puts some centres on a texel's edge, where either neighbour is right.
void ExpectTheWindowShowsThePictureTexelForTexel(GraphicsTest& test) {
    // Neighbours in a row or a column differ in colour, so a shift by one texel or a flip gives
    // wrong pixels.
    Texture& texture = test.MakeTexture({"rgbw", "gbwk", "bwkr", "wkrg"});
    test.Put(test.MakeSprite(texture));
    // This copy and the next touch opposite corners of the view: 19.75 and 11 plus the sprite's
    // 0.25 units make 20 and 11.25. A slightly wrong scale or offset shows most clearly there.
    test.Put(test.MakeSprite(texture), {-20, -11.25f, 0});
    test.Put(test.MakeSprite(texture), {19.75f, 11, 0});
    struct Case {
        Vec2Int window;
        CropMode mode;
    };
    // The last case keeps the first one's window, so that a window picture kept from before would show.
    for (const Case& c : {Case{{1400, 800}, CropMode::Letterbox}, Case{{640, 360}, CropMode::Letterbox},
                          Case{{1440, 900}, CropMode::StretchFill}, Case{{1400, 800}, CropMode::StretchFill}}) {
        Camera::Main()->cropMode = c.mode;
        // The low-resolution picture is the reference. The window is drawn right after it with no
        // frame between, so both show the same scene.
        const Image picture = test.Draw();
        Graphics::DrawFrame(c.window);
        const Image shown = Graphics::ReadPicture(Graphics::Picture::Window);
        ASSERT_EQ(shown.width, c.window.x);
        ASSERT_EQ(shown.height, c.window.y);
        const Rect rect = Graphics::PictureRect(c.window);
        const Vec2 scale = rect.Size() / Vec2(Graphics::LowResolution);
        int wrong = 0;
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x) {
                // Maps the centre of a window pixel back to the picture. At 1400x800 the scale is
                // 2 and the left bar 60 wide, so x = 60 gives (60.5-60)/2 = 0.25, in the first
                // column, and x = 59 gives -0.25, in the bar.
                const Vec2 texel = (Vec2(x, y) + 0.5f - rect.min) / scale;
                const Vec2 inside = texel - glm::floor(texel);
                // Skips centres within a hundredth of a texel of an edge. At 1440x900 with a scale
                // of 2.5, x = 2 gives (2.5+80)/2.5 = 33, exactly on an edge. With a scale of 2 the
                // centres fall on quarters and none is skipped.
                if (glm::any(glm::lessThan(glm::min(inside, 1.0f - inside), Vec2(0.01f))))
                    continue;
                // The bar is decided before the casts to int, since those cut towards zero and
                // would turn -0.25 into column 0.
                const bool bar = texel.x < 0 || texel.y < 0 || texel.x >= Graphics::LowResolution.x ||
                                 texel.y >= Graphics::LowResolution.y;
                const Image::Pixel expected =
                    bar ? GraphicsTest::ColorOf('k') : picture.At(static_cast<int>(texel.x), static_cast<int>(texel.y));
                // Mismatches are counted and reported once per case; an expectation per pixel
                // could print over a million failures at 1400x800.
                wrong += shown.At(x, y) != expected;
            }
        EXPECT_EQ(wrong, 0) << c.window.x << "x" << c.window.y;
    }
}

TEST_F(GraphicsTest, TheWindowShowsThePictureTexelForTexel) {
    ExpectTheWindowShowsThePictureTexelForTexel(*this);
}

TEST_F(GraphicsTest, WithoutThePictureProgramTheWindowStillShowsThePictureTexelForTexel) {
    // This text takes the place of the program that scales the picture. The error is announced
    // before the first drawing, and the same four window cases must then hold without that
    // program.
    AddFile("shaders/picture.glsl", "a program that does not compile");
    ExpectError("shaders/picture.glsl: the shader does not compile");
    ExpectTheWindowShowsThePictureTexelForTexel(*this);
}

TEST_F(GraphicsTest, AnExtraPassDrawsItsLayersIntoATextureThatShadersRead) {
    AddFile("shaders/test-pass.glsl", R"(
        #ifdef VERTEX
        in vec2 a_Position;
        uniform mat4 u_ViewProjection;
        void main() { gl_Position = u_ViewProjection * vec4(a_Position, 0.0, 1.0); }
        #endif
        #ifdef FRAGMENT
        uniform sampler2D _Reflections;
        uniform vec2 u_TargetSize;
        out vec4 o_Color;
        void main() { o_Color = vec4(texture(_Reflections, gl_FragCoord.xy / u_TargetSize).rgb, 1.0); }
        #endif
    )");
    Material* reader =
        AddAsset<Material>("materials/test-pass", R"({ "type": "Material", "shader": "shaders/test-pass.glsl" })");
    Camera& camera = *Camera::Main();
    RenderPassSettings pass;
    pass.textureId = "_Reflections";
    pass.layers = LayerMask::Of(Layer::Named("Water"));
    camera.passes.push_back(pass);

    // The white surface is two units wide and lies over both other sprites, so the two points read
    // below show what its shader finds in the pass's texture at the same place on the screen.
    // Green is on the pass's layer, blue is not.
    Ref<SpriteRenderer> reflected = Put(SolidSprite('g', 16), {0, 0, 0});
    reflected->GetObject().SetLayer(Layer::Named("Water"));
    Ref<SpriteRenderer> ignored = Put(SolidSprite('b', 16), {1, 0, 0});
    ignored->orderInLayer = -1;
    Ref<SpriteRenderer> surface = Put(SolidSprite('w', 32), {0, 0, 0});
    surface->material = reader;
    surface->orderInLayer = 1;
    Image image = Draw();
    EXPECT_EQ(At(image, {0.5f, 0.5f}), ColorOf('g'));
    EXPECT_EQ(At(image, {1.5f, 0.5f}), ColorOf('k')) << "cleared to transparent black, and only the listed layers";

    // The green sprite is still in the scene beneath the surface, so green here could come only
    // from the pass's texture.
    camera.SetPassActive("_Reflections", false);
    image = Draw();
    EXPECT_NE(At(image, {0.5f, 0.5f}), ColorOf('g')) << "a switched-off pass draws nothing new";
}

TEST_F(GraphicsTest, GlobalValuesReachEveryShaderUnlessAMaterialGivesItsOwn) {
    AddFile("shaders/test-globals.glsl", R"(
        #ifdef VERTEX
        in vec2 a_Position;
        uniform mat4 u_ViewProjection;
        void main() { gl_Position = u_ViewProjection * vec4(a_Position, 0.0, 1.0); }
        #endif
        #ifdef FRAGMENT
        uniform float _Weight;
        uniform int _Index;
        uniform vec4 _Shades[3];
        uniform sampler2D _Extra;
        out vec4 o_Color;
        void main() {
            vec3 extra = texture(_Extra, vec2(0.5)).rgb;
            o_Color = vec4(_Shades[_Index].rgb * _Weight + extra, 1.0);
        }
        #endif
    )");
    Material* global =
        AddAsset<Material>("materials/test-global", R"({ "type": "Material", "shader": "shaders/test-globals.glsl" })");
    // Gives its own weight and index but no shades, so it mixes both sources: the global shade 1
    // is green, and half of it is about 128.
    Material* own =
        AddAsset<Material>("materials/test-own", R"({ "type": "Material", "shader": "shaders/test-globals.glsl",
        "values": { "_Weight": 0.5, "_Index": { "int": 1 } } })");
    ShaderGlobals::SetFloat("_Weight", 1);
    ShaderGlobals::SetInt("_Index", 2);
    // With index 2 and weight 1 the plain global material shows the third shade, blue.
    ShaderGlobals::SetVectors("_Shades", {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    Ref<SpriteRenderer> byGlobals = Put(SolidSprite('w'));
    byGlobals->material = global;
    Ref<SpriteRenderer> byMaterial = Put(SolidSprite('w'), {2, 0, 0});
    byMaterial->material = own;
    Ref<SpriteRenderer> withTexture = Put(SolidSprite('w'), {4, 0, 0});
    withTexture->material = global;
    // Set on this renderer alone: red from the texture is added to the global blue, which gives
    // magenta, while the first sprite with the same material stays blue.
    withTexture->Values().SetTexture("_Extra", &MakeTexture({"r"}));
    // Its one shade is black and its index 0, so what the sprite shows comes from the texture's
    // middle alone. The shader's array has three entries, and the material fills just the first,
    // the one that is read.
    Material* textured = AddAsset<Material>("materials/test-textured", R"({ "type": "Material",
        "shader": "shaders/test-globals.glsl", "values": { "_Shades": [[0, 0, 0, 1]], "_Index": { "int": 0 },
        "_Extra": { "texture": "sprites/spark.png" } } })");
    Put(SolidSprite('w'), {6, 0, 0})->material = textured;
    const Image image = Draw();
    EXPECT_EQ(At(image, {0.5f, 0.5f}), ColorOf('b'));
    EXPECT_NEAR(At(image, {2.5f, 0.5f})[1], 128, 1);
    EXPECT_GT(At(image, {6.5f, 0.5f})[0], 200) << "a material's texture value, from content";
    EXPECT_EQ(At(image, {4.5f, 0.5f}), (Pixel{255, 0, 255, 255})) << "a renderer's texture value binds its sampler";
}

TEST_F(GraphicsTest, AShaderThatDoesNotCompileIsReportedOnceAndItsRenderersAreSkipped) {
    AddFile("shaders/test-broken.glsl", "void main() { this is not GLSL }");
    Material* broken =
        AddAsset<Material>("materials/test-broken", R"({ "type": "Material", "shader": "shaders/test-broken.glsl" })");
    ExpectError("shaders/test-broken.glsl: the shader does not compile");
    Ref<SpriteRenderer> skipped = Put(SolidSprite('r'));
    skipped->material = broken;
    Put(SolidSprite('g'), {2, 0, 0});
    Image image = Draw();
    // The second drawing meets the broken shader again; the count of 1 below shows that it is not
    // reported anew for each frame.
    image = Draw();
    EXPECT_EQ(At(image, {0.5f, 0.5f}), ColorOf('k'));
    EXPECT_EQ(At(image, {2.5f, 0.5f}), ColorOf('g'));
    EXPECT_EQ(Logged("does not compile"), 1);
}

/// A shader that paints its sprites one colour.
std::string FlatShader(std::string_view color) {
    // Doubled braces come out of fmt as single ones, and the lone pair takes the colour, four GLSL
    // numbers such as "1.0, 0.0, 0.0, 1.0".
    return fmt::format(R"(#ifdef VERTEX
in vec2 a_Position;
uniform mat4 u_ViewProjection;
void main() {{ gl_Position = u_ViewProjection * vec4(a_Position, 0.0, 1.0); }}
#endif
#ifdef FRAGMENT
out vec4 o_Color;
void main() {{ o_Color = vec4({}); }}
#endif
)",
                       color);
}

namespace fs = std::filesystem;

/// A folder that the programs of the test's runs are kept in, forgotten at its end.
class KeptPrograms {
public:
    KeptPrograms() {
        std::string made = (fs::temp_directory_path() / "velmora-programs-XXXXXX").string();
        // mkdtemp writes the folder's final name over the X's in the string's own buffer, so
        // `made` must be a writable string and names the new folder afterwards.
        if (!mkdtemp(made.data()))
            throw std::runtime_error("cannot make a folder");
        folder = made;
        GlDevice::KeepProgramsIn(folder.string());
    }
    // A copy's destructor would delete the folder while the other object still uses it.
    KeptPrograms(const KeptPrograms&) = delete;
    ~KeptPrograms() {
        GlDevice::KeepProgramsIn({});
        // With an error code remove_all reports failure without throwing; an exception leaving a
        // destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Lists the folder afresh at each call, in no particular order. The iterator throws if
    // "programs" does not exist, so call this after a run that has kept something.
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder / "programs"))
            files.push_back(entry.path());
        return files;
    }
    /// Marks the files old, so that a run that rewrites one is seen.
    fs::file_time_type MarkOld() const {
        // A whole day back is far more than the resolution of file times, so a file written during
        // the test cannot carry the same time by chance.
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
        for (const fs::path& file : Files())
            fs::last_write_time(file, old);
        return old;
    }

    fs::path folder;
};

TEST_F(GraphicsTest, AProgramKeptByAnEarlierRunServesOnlyItsOwnSourceAndOneThatCannotLoadIsBuiltAgain) {
    const KeptPrograms folder;
    // Each run is a new engine, which builds or loads its programs afresh.
    const auto run = [&](std::string_view color) {
        // The fixture's constructor loaded a scene for the first engine alone, so the camera, the
        // shader file and the material are set up again after a restart. The file's name stays the
        // same between runs while its source may change.
        Restart();
        LoadScene(R"([{ "name": "Main Camera", "tag": "MainCamera", "components": { "Camera": {} } }])");
        AddFile("shaders/test-flat.glsl", FlatShader(color));
        Put(SolidSprite('w'))->material =
            AddAsset<Material>("materials/test-flat", R"({ "type": "Material", "shader": "shaders/test-flat.glsl" })");
        return At(Draw(), {0.5f, 0.5f});
    };
    const auto kept = [&] { return folder.Files(); };
    constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255};

    EXPECT_EQ(run("1.0, 0.0, 0.0, 1.0"), Red);
    // Other programs used in drawing may be kept too, so later checks compare with this count and
    // not with 1.
    const std::size_t first = kept().size();
    ASSERT_GE(first, 1u) << "the programs that a run builds are kept";
    // Marked old: a run that loads the programs leaves their files as they are.
    const auto old = folder.MarkOld();
    EXPECT_EQ(run("1.0, 0.0, 0.0, 1.0"), Red);
    for (const fs::path& file : kept())
        EXPECT_EQ(fs::last_write_time(file), old) << file;

    EXPECT_EQ(run("0.0, 1.0, 0.0, 1.0"), Green) << "a changed source is built, not taken from the kept one";
    // Exactly one more file: the program of the red source stays beside the new one instead of
    // being replaced.
    ASSERT_EQ(kept().size(), first + 1);

    // A kept binary that the driver refuses is built again and kept anew.
    for (const fs::path& file : kept()) {
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // The key stays whole; the binary's end is garbled.
        for (std::size_t i = bytes.size() - bytes.size() / 8; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        // Writing the garbled bytes renewed the file's time. It is set back so that a later change
        // of time can come only from a run that keeps the program again.
        fs::last_write_time(file, old);
    }
    // Both colours are run because each source has its own file. An unchanged count with new times
    // on all files means that they were replaced in place.
    EXPECT_EQ(run("0.0, 1.0, 0.0, 1.0"), Green);
    EXPECT_EQ(run("1.0, 0.0, 0.0, 1.0"), Red);
    EXPECT_EQ(kept().size(), first + 1);
    for (const fs::path& file : kept())
        EXPECT_NE(fs::last_write_time(file), old) << file;
}

TEST_F(GraphicsTest, AShaderForAUniformLightIsUsedWhileNoLightReachesTheViewAndKeptApartFromTheOther) {
    const KeptPrograms folder;
    // The colour tells which of the two programs drew the sprite: red when UNIFORM_LIGHT is
    // defined, green when it is not.
    constexpr std::string_view Source = R"(#ifdef VERTEX
in vec2 a_Position;
uniform mat4 u_ViewProjection;
void main() { gl_Position = u_ViewProjection * vec4(a_Position, 0.0, 1.0); }
#endif
#ifdef FRAGMENT
out vec4 o_Color;
#ifdef UNIFORM_LIGHT
void main() { o_Color = vec4(1.0, 0.0, 0.0, 1.0); }
#else
void main() { o_Color = vec4(0.0, 1.0, 0.0, 1.0); }
#endif
#endif
)";
    constexpr Pixel Uniform{255, 0, 0, 255}, Varied{0, 255, 0, 255};
    // The view is 40 by 22.5 units around the origin.
    struct Case {
        const char* light;
        Vec2 at;
        bool enabled;
        Pixel expected;
    };
    // The lamp's radius is 5 and the view ends at x = 20. At 26 its light reaches to 21 and stays
    // outside; at 24.5 it reaches to 19.5, half a unit into the view. The pixel read is near the
    // origin, far from that edge, so the choice holds for the whole view and not for the lit part.
    const Case cases[] = {
        {"none", {}, false, Uniform},
        {"out of view", {26, 0}, true, Uniform},
        {"its edge inside the view", {24.5f, 0}, true, Varied},
        {"in view", {0, 0}, true, Varied},
        {"disabled", {0, 0}, false, Uniform},
    };
    fs::file_time_type old;
    // Run 0 starts with an empty folder and builds both programs; run 1 finds them there.
    for (int run = 0; run < 2; ++run) {
        // Each run is a new engine, which builds or loads its programs afresh.
        Restart();
        LoadScene(R"([{ "name": "Main Camera", "tag": "MainCamera", "components": { "Camera": {} } }])");
        AddFile("shaders/test-lighting.glsl", std::string(Source));
        Put(SolidSprite('w'))->material = AddAsset<Material>(
            "materials/test-lighting", R"({ "type": "Material", "shader": "shaders/test-lighting.glsl" })");
        Ref<Light2D> lamp = SceneObject::Create("Lamp")->AddComponent<Light2D>();
        lamp->outerRadius = 5;
        std::vector<std::size_t> keptAfter;
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("run {}, light {}", run, c.light));
            lamp->GetObject().SetPosition(c.at);
            lamp->SetEnabled(c.enabled);
            EXPECT_EQ(At(Draw(), {0.5f, 0.5f}), c.expected);
            keptAfter.push_back(folder.Files().size());
        }
        if (run == 0) {
            // The first two cases need just the uniform program; the third is the first to need
            // the other, which adds one file.
            EXPECT_EQ(keptAfter[2], keptAfter[1] + 1) << "each lighting's program is kept apart";
            old = folder.MarkOld();
        } else {
            // Both programs are on disk already, so the count does not grow between the first case
            // and the last.
            EXPECT_EQ(keptAfter.back(), keptAfter.front());
            for (const fs::path& file : folder.Files())
                EXPECT_EQ(fs::last_write_time(file), old) << "the next run loads both: " << file;
        }
    }
}

TEST_F(GraphicsTest, EveryMaterialAndShaderOfTheContentCompiles) {
    const std::vector<Material*> materials = Content::LoadAll<Material>("materials");
    ASSERT_FALSE(materials.empty());
    // The sprites stand one unit apart from x = 0, and the view ends at 20. With more than about
    // twenty materials the last ones would leave the view and the renderer count below would fall
    // short.
    for (std::size_t i = 0; i < materials.size(); ++i)
        Put(SolidSprite('w'), {float(i), 0, 0})->material = materials[i];
    // Without a light in view, and with one.
    Draw();
    SceneObject::Create("Lamp")->AddComponent<Light2D>();
    Draw();
    // A renderer whose shader fails is skipped, so a full count means that each material was
    // really drawn.
    EXPECT_EQ(Graphics::LastFrameStats().renderers, static_cast<int>(materials.size()));
    EXPECT_EQ(Logged("does not compile"), 0);
}

TEST_F(GraphicsTest, BatchesSpritesThatShareAnAtlasAndKeepsEachOnesOwnPixels) {
    // Many textures end up in one atlas page; each sprite must still show only its own texture.
    const char colors[] = {'r', 'g', 'b', 'w'};
    // A grid of 10 by 4, one unit apart, with sprites of 8 to 12 pixels, at most 0.75 units, so
    // none overlap. For example, i = 23 is white, 11 pixels wide, at (-2, 0). The points read
    // later lie 4 pixels inside, within even the smallest sprite.
    for (int i = 0; i < 40; ++i)
        Put(SolidSprite(colors[i % 4], 8 + i % 5), {float(i % 10) - 5, float(i / 10) - 2, 0});
    Ref<SpriteRenderer> outOfView = Put(SolidSprite('r'), {30, 0, 0});
    const Image image = Draw();
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(At(image, {float(i % 10) - 5 + 0.25f, float(i / 10) - 2 + 0.25f}), ColorOf(colors[i % 4])) << i;
    EXPECT_EQ(Graphics::LastFrameStats().renderers, 40) << "what the camera cannot see is not drawn";
    EXPECT_EQ(Graphics::LastFrameStats().batches, 1);

    // Now inside the view, so it counts this time.
    outOfView->GetObject().SetPosition(Vec2(0, -5));
    outOfView->Values().SetColor("_Color", Color::White());
    Draw();
    EXPECT_EQ(Graphics::LastFrameStats().batches, 2) << "a renderer with values of its own, drawn last, is drawn apart";
}

TEST_F(GraphicsTest, ARendererChangedBetweenTwoDrawingsWithNoFrameBetweenIsDrawnAsItIsNow) {
    // Drawn from the bottom left: one unit left of the view, which starts at -20.
    Sprite& red = SolidSprite('r');
    Sprite& wide = SolidSprite('g', 64);
    // The red sprite is one unit wide and ends at -20.5, half a unit short of the view. The green
    // one, starting at the same place, would end at -17.5.
    Ref<SpriteRenderer> renderer = Put(red, {-21.5f, 0, 0});
    Draw();
    ASSERT_EQ(Graphics::LastFrameStats().renderers, 0);
    // Leaves out Step on purpose of the check: bounds remembered from an earlier drawing must not
    // decide what is in view.
    const auto drawn = [] {
        Graphics::DrawFrame(Graphics::LowResolution);
        return Graphics::LastFrameStats().renderers;
    };
    renderer->sprite = &wide;
    EXPECT_EQ(drawn(), 1) << "four units wide, it reaches into the view";
    renderer->sprite = &red;
    EXPECT_EQ(drawn(), 0);
    renderer->GetObject().SetPosition(Vec2(19, 0));
    EXPECT_EQ(drawn(), 1) << "moved into view";
    renderer->GetObject().SetPosition(Vec2(20.5f, 0));
    EXPECT_EQ(drawn(), 0) << "moved out of view";
}

TEST_F(GraphicsTest, TheCameraKeepsToWholePixelsAndMapsTheWorldToThePicture) {
    Camera& camera = *Camera::Main();
    // A pixel is 1/16 of a unit: 1.03 * 16 = 16.48 goes to 16, which is x = 1, and -2 is already
    // whole. The view then reaches 20 units to either side and 11.25 up and down.
    camera.GetObject().SetPosition(Vec2(1.03f, -2));
    EXPECT_EQ(camera.ViewCenter(), Vec2(1, -2));
    EXPECT_EQ(camera.ViewRect(), (Rect{{-19, -13.25f}, {21, 9.25f}}));
    EXPECT_EQ(camera.WorldToScreenPoint({1, -2, 5}), Vec2(320, 180));
    // Screen points count from the bottom left with y upwards, so (0, 360) is the view's top left
    // corner.
    EXPECT_EQ(camera.ScreenToWorldPoint({0, 360}), Vec2(-19, 9.25f));
    EXPECT_EQ(camera.PixelWidth(), 640);
    EXPECT_EQ(camera.OrthographicSize() * 2 * camera.Aspect(), camera.ViewRect().Width());
}

TEST_F(GraphicsTest, TheBootSceneShowsItsSpritesUnderItsLights) {
    Scenes::Load("boot");
    const Image image = Draw();
    // The picture is not removed, so it can be looked at after the test.
    image.WritePng(testing::TempDir() + "boot.png");
    const auto brightness = [&](Vec2 world) {
        // The sum runs from 0 to 765, so the margin of 60 asked for below is about 8 percent of
        // full brightness.
        const Pixel pixel = At(image, world);
        return pixel[0] + pixel[1] + pixel[2];
    };
    EXPECT_GT(brightness({0.5f, -2}), brightness({-18, -9}) + 60) << "the lantern lights the ground near it";
    EXPECT_NE(At(image, {-1.5f, 0}), At(image, {-1.5f, 2})) << "the hero stands out from the grass";
}

} // namespace
} // namespace Velmora
