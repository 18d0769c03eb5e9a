#include "Engine/Rendering/Renderer.h"
#include "Engine/Content/Content.h"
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
