#include "Engine/Rendering/Renderer.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderWorld.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using VisibilityTest = GameTest;

class Watcher : public MonoBehaviour, public VisibilityListener {
public:
    std::vector<std::string> heard;

private:
    void OnBecameVisible() override { heard.push_back("visible"); }
    void OnBecameInvisible() override { heard.push_back("invisible"); }
};

TEST_F(VisibilityTest, RenderersHearWhenTheyEnterAndLeaveTheMainCameraWithNoDisplay) {
    LoadScene(R"([{ "name": "Main Camera", "tag": "MainCamera", "components": { "Camera": {} } }])");
    Texture texture(Image(16, 16));
    Sprite sprite;
    sprite.texture = &texture;
    Ref<SpriteRenderer> renderer = Make<SpriteRenderer>();
    renderer->sprite = &sprite;
    Ref<Watcher> watcher = renderer->GetObject().AddComponent<Watcher>();
    watcher->SetEnabled(false);
    int becameInvisible = 0;
    renderer->BecameInvisible.Subscribe(owner, [&] { ++becameInvisible; });

    Step();
    EXPECT_TRUE(renderer->IsVisible());
    renderer->GetObject().SetPosition(Vec2(21, 0));
    Step();
    EXPECT_FALSE(renderer->IsVisible()) << "the view ends 20 units right of the camera";
    renderer->GetObject().SetPosition(Vec2(20.4f, 0));
    Step();
    EXPECT_TRUE(renderer->IsVisible()) << "half a unit of it still shows";
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->IsVisible()) << "a disabled renderer is not seen";
    Step();
    EXPECT_EQ(watcher->heard, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}))
        << "disabled listeners hear it too";
    EXPECT_EQ(becameInvisible, 2);
}

TEST_F(VisibilityTest, NothingIsVisibleWithoutACamera) {
    LoadScene();
    Texture texture(Image(16, 16));
    Sprite sprite;
    sprite.texture = &texture;
    Ref<SpriteRenderer> renderer = Make<SpriteRenderer>();
    renderer->sprite = &sprite;
    Step();
    EXPECT_FALSE(renderer->IsVisible());
}

/// Renderers keep their bounds from frame to frame: every change that can bring one into view must be seen.
TEST_F(VisibilityTest, EveryChangeThatBringsARendererIntoViewIsSeenAtTheNextFrame) {
    Texture texture(Image(16, 16));
    Texture wideTexture(Image(64, 16));
    Sprite small, wide, edge;
    small.texture = edge.texture = &texture;
    wide.texture = &wideTexture;
    // Drawn from the object's position to the right; flipped, to the left.
    edge.pivot = {0, 0.5f};
    struct Case {
        const char* change;
        Sprite* shown;
        /// Where it starts, under a holder at the origin: just past the view's right edge at 20.
        float x;
        std::function<void(SpriteRenderer&)> apply;
    };
    const auto camera = [] { return &Camera::Main()->GetObject(); };
    const Case cases[] = {
        {"moves", &small, 21, [](SpriteRenderer& r) { r.GetObject().SetPosition(Vec2(20.4f, 0)); }},
        {"its holder moves", &small, 21, [](SpriteRenderer& r) { r.GetObject().Parent()->SetPosition(Vec2(-1, 0)); }},
        {"moves to another holder", &small, 21,
         [](SpriteRenderer& r) {
             const Ref<SceneObject> left = SceneObject::Create("Left");
             left->SetPosition(Vec2(-5, 0));
             r.GetObject().SetParent(left, false);
         }},
        {"grows", &small, 21, [](SpriteRenderer& r) { r.GetObject().SetLocalScale(Vec3(4, 1, 1)); }},
        {"shows a wider sprite", &small, 21, [&](SpriteRenderer& r) { r.sprite = &wide; }},
        {"is tiled wider", &small, 21,
         [](SpriteRenderer& r) {
             r.drawMode = DrawMode::Tiled;
             r.size = {4, 1};
         }},
        {"is sliced wider", &small, 21,
         [](SpriteRenderer& r) {
             r.drawMode = DrawMode::Sliced;
             r.size = {4, 1};
         }},
        {"is flipped about its edge", &edge, 20.5f, [](SpriteRenderer& r) { r.flipX = true; }},
        {"moves while disabled and is enabled", &small, 21,
         [](SpriteRenderer& r) {
             r.SetEnabled(false);
             r.GetObject().SetPosition(Vec2(20.4f, 0));
             r.SetEnabled(true);
         }},
        {"the camera moves", &small, 21, [&](SpriteRenderer&) { camera()->SetPosition(Vec2(1, 0)); }},
    };
    for (const Case& c : cases) {
        LoadScene(R"([{ "name": "Main Camera", "tag": "MainCamera", "components": { "Camera": {} } },
                      { "name": "Holder", "children": [{ "name": "Stone", "components": { "SpriteRenderer": {} } }] }])");
        const Ref<SpriteRenderer> renderer = Scenes::FindFirst<SpriteRenderer>();
        renderer->sprite = c.shown;
        renderer->GetObject().SetLocalPosition(Vec2(c.x, 0));
        Step(2);
        ASSERT_FALSE(renderer->IsVisible()) << c.change;
        c.apply(*renderer);
        Step();
        EXPECT_TRUE(renderer->IsVisible()) << c.change;
    }
}

TEST_F(VisibilityTest, RenderersDisabledOrDestroyedWhileOthersHearOfItAreNotSeen) {
    LoadScene(R"([{ "name": "Main Camera", "tag": "MainCamera", "components": { "Camera": {} } }])");
    Texture texture(Image(16, 16));
    Sprite sprite;
    sprite.texture = &texture;
    std::vector<Ref<SpriteRenderer>> renderers;
    for (int i = 0; i < 4; ++i) {
        renderers.push_back(Make<SpriteRenderer>());
        renderers.back()->sprite = &sprite;
    }
    // The first to be seen disables the second and destroys the third.
    renderers[0]->BecameVisible.Subscribe(owner, [&] {
        renderers[1]->SetEnabled(false);
        renderers[2]->GetObject().Destroy();
    });
    Step();
    EXPECT_TRUE(renderers[0]->IsVisible());
    EXPECT_FALSE(renderers[1]->IsVisible()) << "disabled before its turn";
    EXPECT_TRUE(renderers[3]->IsVisible()) << "the one after the gaps";
    Step();
    EXPECT_FALSE(renderers[2]);
    EXPECT_EQ(RenderWorld::Current().Renderers().size(), 2u);
    renderers[1]->SetEnabled(true);
    Step();
    EXPECT_TRUE(renderers[1]->IsVisible()) << "enabled again, it is seen again";
    EXPECT_EQ(RenderWorld::Current().Renderers().back(), renderers[1]) << "last, as the last enabled";
}

using RendererCheckTest = GameTest;

TEST_F(RendererCheckTest, TheContentCheckNamesASortingLayerThatIsNotListed) {
    AddFile("scenes/test-layers.json", R"({ "objects": [
        { "name": "Lamp", "components": { "SpriteRenderer": { "sortingLayer": "Forground" } } } ] })");
    const std::vector<std::string> mistakes = Content::CheckAll();
    const auto found =
        std::ranges::find_if(mistakes, [](const std::string& m) { return m.find("Forground") != m.npos; });
    ASSERT_NE(found, mistakes.end());
    EXPECT_NE(found->find("scenes/test-layers.json"), std::string::npos) << *found;
    EXPECT_NE(found->find("did you mean \"Foreground\""), std::string::npos) << *found;
}

} // namespace
} // namespace Velmora
