/*
 * Checks when renderers become visible or hidden, and that the render world finds what a camera
 * sees without looking at each renderer. A test loads a scene, changes renderers or the camera,
 * and calls Step, after which visibility is read back through IsVisible, listeners and events. The
 * sprites and textures are locals that renderers reach through raw pointers. Most bounds are
 * worked out against a view whose right edge is at 20 while the camera stands at the origin. A
 * seeded random run compares the cell lookup with a plain walk over the enabled renderers. The
 * last test is apart from these and checks how content mistakes are reported.
 */
#include "Engine/Rendering/Renderer.h"
#include "Engine/Content/Content.h"
#include "Engine/Content/TypeInfo.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderWorld.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture.h"
#include "Support/GameTest.h"

#include <random>

namespace Velmora {
namespace {

using VisibilityTest = GameTest;

// Sits on the same object as a renderer and writes down the calls it gets, in order. The overrides
// are private because they are reached through the listener interface, where virtual dispatch
// ignores the access given here.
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
    // One unit wide and centred on 21, the sprite starts at 20.5, wholly past the view's edge at
    // 20. At 20.4 it starts at 19.9 and reaches back in.
    renderer->GetObject().SetPosition(Vec2(21, 0));
    Step();
    EXPECT_FALSE(renderer->IsVisible()) << "the view ends 20 units right of the camera";
    renderer->GetObject().SetPosition(Vec2(20.4f, 0));
    Step();
    EXPECT_TRUE(renderer->IsVisible()) << "half a unit of it still shows";
    renderer->SetEnabled(false);
    // Read before the next Step, so disabling has to clear the visible state at once instead of
    // waiting for a frame.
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
    renderer->GetObject().SetPosition(Vec2(300, 0));
    // Lets the renderer stand still long enough to be filed while no camera exists, so that the
    // camera made below has to find it by its cell and not by a recent change.
    Step(RenderWorld::SettleFrames + 2);
    EXPECT_FALSE(renderer->IsVisible());
    const Ref<SceneObject> camera = SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->SetPosition(Vec2(300, 0));
    camera->AddComponent<Camera>();
    Step();
    EXPECT_TRUE(renderer->IsVisible()) << "a camera made after it has long stood still sees it";
}

/// A sprite one unit square, one wider than a cell of the render world, and one drawn from the object's position to
/// the right (flipped, to the left).
struct TestSprites {
    // The sprites point at textures held in the same object, so a copy of this struct would still
    // point into the one it was copied from. Keep it in one place while renderers show its
    // sprites.
    TestSprites() {
        small.texture = edge.texture = &texture;
        wide.texture = &wideTexture;
        edge.pivot = {0, 0.5f};
    }
    Texture texture{Image(16, 16)};
    Texture wideTexture{Image(256, 16)};
    Sprite small, wide, edge;
};

/// Renderers keep their bounds from frame to frame: every change that can bring one into view must be seen.
TEST_F(VisibilityTest, EveryChangeThatBringsARendererIntoViewIsSeenAtTheNextFrame) {
    TestSprites sprites;
    Sprite &small = sprites.small, &wide = sprites.wide, &edge = sprites.edge;
    struct Case {
        const char* change;
        Sprite* shown;
        /// Where it starts, under a holder at the origin: just past the view's right edge at 20.
        float x;
        // Makes the one change under test, after the renderer has settled out of view.
        std::function<void(SpriteRenderer&)> apply;
        // Sets the renderer up before it settles. It does nothing by default, so a row needs it
        // only when its starting state differs.
        std::function<void(SpriteRenderer&)> before = [](SpriteRenderer&) {};
    };
    // Looks the camera up on each call, since the table is built before the loop loads a scene and
    // every case gets a new camera.
    const auto camera = [] { return &Camera::Main()->GetObject(); };
    // Each change must leave the bounds and the view overlapping. For example, at 21 a scale or
    // size of 4 spans 19 to 23, and the edge sprite at 20.5 covers 20.5 to 21.5 until flipping
    // turns that into 19.5 to 20.5.
    const Case cases[] = {
        {"moves", &small, 21, [](SpriteRenderer& r) { r.GetObject().SetPosition(Vec2(20.4f, 0)); }},
        {"its holder moves", &small, 21, [](SpriteRenderer& r) { r.GetObject().Parent()->SetPosition(Vec2(-1, 0)); }},
        {"moves to another holder", &small, 21,
         [](SpriteRenderer& r) {
             // The local position of 21 is kept under the new holder at -5, which puts the sprite
             // at 16 in the world.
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
        {"the camera moves far, to it", &small, 300, [&](SpriteRenderer&) { camera()->SetPosition(Vec2(290, 0)); }},
        {"the camera moves to where it reaches into view from the next cell", &small, 27,
         [&](SpriteRenderer&) { camera()->SetPosition(Vec2(3.5f, 0)); },
         [](SpriteRenderer& r) {
             // As wide as a cell, which is filed by its middle, 27, in the cell past the one the view ends in.
             r.drawMode = DrawMode::Tiled;
             // Eight wide about 27 it spans 23 to 31. With the camera at 3.5 the view ends at
             // 23.5, so only half a unit reaches in while the middle lies well outside.
             r.size = {8, 1};
         }},
        {"content writes its size, as a clip does", &small, 21,
         [](SpriteRenderer& r) {
             // Writes the value through the address that the type information gives, then
             // announces it. The notice comes after the write, so whoever reacts to it reads the
             // new size.
             const BoundField size = TypeInfo::Of(typeid(SpriteRenderer)).FindField(&r, "size");
             *static_cast<Vec2*>(size.Address()) = {4, 1};
             size.NotifyChanged();
         },
         [](SpriteRenderer& r) { r.drawMode = DrawMode::Tiled; }},
    };
    for (const Case& c : cases) {
        LoadScene(R"([{ "name": "Main Camera", "tag": "MainCamera", "components": { "Camera": {} } },
                      { "name": "Holder", "children": [{ "name": "Stone", "components": { "SpriteRenderer": {} } }] }])");
        const Ref<SpriteRenderer> renderer = Scenes::FindFirst<SpriteRenderer>();
        renderer->sprite = c.shown;
        renderer->GetObject().SetLocalPosition(Vec2(c.x, 0));
        c.before(*renderer);
        // Long enough to be filed in its cell as a still renderer.
        Step(RenderWorld::SettleFrames + 2);
        // Without this a case could pass because its renderer had been in view from the start.
        ASSERT_FALSE(renderer->IsVisible()) << c.change;
        c.apply(*renderer);
        Step();
        EXPECT_TRUE(renderer->IsVisible()) << c.change;
    }
}

// A negative width stands for bounds that hold nothing, which overlap no view. A width of exactly
// zero still goes on to the real overlap test.
bool Overlaps(const Rect& bounds, const Rect& view) {
    return bounds.Width() >= 0 && bounds.Overlaps(view);
}

/// Still renderers are looked at only near a view. After any mix of changes, to renderers that had long kept still and
/// to those that had just changed, each renderer is seen exactly while its bounds overlap the view, and drawing finds
/// exactly those, in the order they were enabled.
TEST_F(VisibilityTest, AfterAnyMixOfChangesRenderersAreSeenAndDrawnExactlyWhereTheirBoundsAre) {
    LoadScene(R"([{ "name": "Main Camera", "tag": "MainCamera", "components": { "Camera": {} } }])");
    TestSprites shown;
    // The null entry is last on purpose: new renderers pick among the first three, while the
    // change that swaps sprites picks among all four and so can leave a renderer with nothing to
    // show.
    Sprite* const sprites[] = {&shown.small, &shown.wide, &shown.edge, nullptr};
    // The fixed seed makes a failing frame come up again on the next run with the same standard
    // library. Adding or reordering calls that draw from it changes the whole sequence after them.
    std::mt19937 random(7);
    // Gives 0 to count - 1, so count must be at least 1. The list of renderers keeps to that
    // because the change that destroys one also adds one.
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const auto somewhere = [&] {
        return Vec2(std::uniform_real_distribution<float>(-100, 100)(random),
                    std::uniform_real_distribution<float>(-50, 50)(random));
    };
    // Whole steps of up to 4 across and 2 up or down, small enough that many moves stay within a
    // cell or just cross into the next.
    const auto nearby = [&] { return Vec3(pick(9) - 4, pick(5) - 2, 0); };
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    std::vector<Ref<SpriteRenderer>> renderers;
    const auto add = [&] {
        const Ref<SceneObject> object = SceneObject::Create("Stone");
        if (pick(3) == 0)
            object->SetParent(holder, false);
        object->SetLocalPosition(somewhere());
        renderers.push_back(object->AddComponent<SpriteRenderer>());
        renderers.back()->sprite = sprites[pick(3)];
    };
    for (int i = 0; i < 120; ++i)
        add();
    const std::function<void(SpriteRenderer&)> changes[] = {
        [&](SpriteRenderer& r) { r.GetObject().SetLocalPosition(somewhere()); },
        [&](SpriteRenderer& r) { r.GetObject().SetPosition(r.GetObject().Position() + nearby()); },
        [&](SpriteRenderer& r) { r.GetObject().SetLocalScale(Vec3(pick(4) + 1, 1, 1)); },
        [&](SpriteRenderer& r) { r.sprite = sprites[pick(4)]; },
        [&](SpriteRenderer& r) { r.flipX = !r.flipX; },
        [&](SpriteRenderer& r) {
            r.drawMode = pick(2) ? DrawMode::Tiled : DrawMode::Simple;
            r.size = {pick(12), pick(8) + 1};
        },
        [&](SpriteRenderer& r) { r.SetEnabled(!r.IsEnabled()); },
        [&](SpriteRenderer& r) {
            // The call to add may reallocate the vector of references, but r names the renderer
            // itself and not a slot in that vector.
            r.GetObject().Destroy();
            add();
        },
    };
    Camera& camera = *Camera::Main();
    for (int frame = 0; frame < 400; ++frame) {
        // References to renderers destroyed in the frame before have become null and must go
        // before one is picked and dereferenced.
        std::erase_if(renderers, [](const Ref<SpriteRenderer>& r) { return !r; });
        // Most frames change little, so that many renderers settle in their cells between changes.
        for (int count = pick(8) == 0 ? 12 : pick(3); count > 0; --count)
            changes[pick(std::size(changes))](*renderers[pick(renderers.size())]);
        if (pick(12) == 0)
            holder->SetPosition(holder->Position() + nearby());
        if (pick(6) == 0)
            camera.GetObject().SetPosition(pick(3) == 0 ? Vec3(somewhere(), 0)
                                                        : camera.GetObject().Position() + nearby());
        Step();

        const Rect view = camera.ViewRect();
        // Builds the expected list by testing the bounds of each enabled renderer, and the drawn
        // list through the cell lookup. Comparing the vectors checks the order as well as the
        // members. The view taken above stays right for the second call, since the changes touch
        // renderers and not the camera.
        const auto drawnAsTheyAre = [&] {
            std::vector<Renderer*> expected, drawn;
            for (const Ref<Renderer>& renderer : RenderWorld::Current().Renderers())
                if (Overlaps(renderer->Bounds(), view))
                    expected.push_back(renderer.Get());
            RenderWorld::Current().ForEachInView(view, [&](Renderer& renderer) { drawn.push_back(&renderer); });
            return drawn == expected;
        };
        ASSERT_TRUE(drawnAsTheyAre()) << "frame " << frame;
        for (const Ref<SpriteRenderer>& renderer : renderers) {
            if (!renderer)
                continue;
            // The enabled state is checked apart from the bounds, because a disabled renderer can
            // still have bounds that lie in the view.
            ASSERT_EQ(renderer->IsVisible(), renderer->IsEnabled() && Overlaps(renderer->Bounds(), view))
                << "frame " << frame << ", at " << renderer->GetObject().Position().x << " "
                << renderer->GetObject().Position().y;
        }
        // Drawn again after a change with no frame between, as a test or a second drawing does.
        std::erase_if(renderers, [](const Ref<SpriteRenderer>& r) { return !r; });
        // One less than the size leaves out the last change, the one that destroys a renderer and
        // adds another.
        changes[pick(std::size(changes) - 1)](*renderers[pick(renderers.size())]);
        ASSERT_TRUE(drawnAsTheyAre()) << "changed after frame " << frame;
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
        // This runs inside Step, while the walk that tells renderers about their visibility is
        // still under way, so both the list and the states change beneath it.
        renderers[1]->SetEnabled(false);
        renderers[2]->GetObject().Destroy();
    });
    Step();
    EXPECT_TRUE(renderers[0]->IsVisible());
    EXPECT_FALSE(renderers[1]->IsVisible()) << "disabled before its turn";
    EXPECT_TRUE(renderers[3]->IsVisible()) << "the one after the gaps";
    Step();
    EXPECT_FALSE(renderers[2]);
    // The first and the fourth are left: the disabled one is not listed and the destroyed one is
    // gone.
    EXPECT_EQ(RenderWorld::Current().Renderers().size(), 2u);
    renderers[1]->SetEnabled(true);
    Step();
    EXPECT_TRUE(renderers[1]->IsVisible()) << "enabled again, it is seen again";
    EXPECT_EQ(RenderWorld::Current().Renderers().back(), renderers[1]) << "last, as the last enabled";
}

using RendererCheckTest = GameTest;

TEST_F(RendererCheckTest, TheContentCheckNamesASortingLayerThatIsNotListed) {
    // The layer name is misspelt on purpose, one letter away from a listed one, so that the check
    // has something close to suggest.
    AddFile("scenes/test-layers.json", R"({ "objects": [
        { "name": "Lamp", "components": { "SpriteRenderer": { "sortingLayer": "Forground" } } } ] })");
    const std::vector<std::string> mistakes = Content::CheckAll();
    const auto found =
        std::ranges::find_if(mistakes, [](const std::string& m) { return m.find("Forground") != m.npos; });
    // Stops the test here when nothing was found, since the lines below dereference the iterator.
    ASSERT_NE(found, mistakes.end());
    EXPECT_NE(found->find("scenes/test-layers.json"), std::string::npos) << *found;
    EXPECT_NE(found->find("did you mean \"Foreground\""), std::string::npos) << *found;
}

} // namespace
} // namespace Velmora
