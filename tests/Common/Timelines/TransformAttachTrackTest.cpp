/*
 * Checks that a timeline mixer reparents its bound object to the pivot of the dominant clip and
 * sends it home afterwards. The fixture builds a stage with a home, two possible pivots and the
 * cargo. Mix feeds clip weights straight to one mixer, which remembers the home parent between
 * calls, so the order of calls within a test matters. The last test plays a timeline asset
 * instead, which also covers the lookup of binding and pivot.
 */
#include "Support/GameTest.h"

#include "Common/Timelines/TransformAttachTrack.h"
#include "Engine/Animation/TimelinePlayer.h"

namespace Velmora {

using namespace Common;

namespace {

class TransformAttachTrackTest : public GameTest {
protected:
    TransformAttachTrackTest() {
        scene = Spawn(R"({"name": "Stage", "children": [
            {"name": "Home", "position": [1, 0]},
            {"name": "Hand", "position": [5, 2]},
            {"name": "Other Hand", "position": [-5, 2]}]})");
        // Home stands at (1, 0), so the local (1, 1) below puts the cargo at (2, 1) in the world,
        // the figure the first test compares with.
        cargo = SceneObject::Create("Cargo", scene->Find("Home"));
        cargo->SetLocalPosition(Vec3(1, 1, 0));
        player = Make<TimelinePlayer>();
        for (const char* pivot : {"Hand", "Other Hand"}) {
            auto behaviour = std::make_shared<TransformAttachBehaviour>();
            behaviour->pivot = scene->Find(pivot);
            behaviours.push_back(behaviour);
        }
    }

    // One frame of the mixer with these clip weights.
    void Mix(std::vector<float> weights, Object* binding) {
        // Weights pair with the behaviours by index: 0 is Hand, 1 is Other Hand. There must be no
        // more weights than behaviours; fewer leave the remaining clips out of the frame.
        std::vector<TrackInput> inputs;
        for (std::size_t i = 0; i < weights.size(); ++i)
            inputs.push_back({nullptr, behaviours[i].get(), weights[i], 0});
        mixer.ProcessFrame({*player, binding, inputs, 1.0f / 60});
    }
    void Mix(std::vector<float> weights) { Mix(std::move(weights), cargo.Get()); }

    Ref<SceneObject> Parent() const { return cargo->Parent(); }

    Ref<SceneObject> scene;
    Ref<SceneObject> cargo;
    Ref<TimelinePlayer> player;
    std::vector<std::shared_ptr<TransformAttachBehaviour>> behaviours;
    TransformAttachMixer mixer;
};

TEST_F(TransformAttachTrackTest, TheObjectRidesOnTheClipThatWeighsMoreThanHalf) {
    Mix({0.6f, 0.4f});
    EXPECT_EQ(Parent(), scene->Find("Hand"));
    EXPECT_EQ(cargo->Position(), Vec3(2, 1, 0));

    Mix({0, 1});
    EXPECT_EQ(Parent(), scene->Find("Other Hand"));
    // Half and half attaches to neither, and the sum is not below half: it stays where it is.
    Mix({0.5f, 0.5f});
    EXPECT_EQ(Parent(), scene->Find("Other Hand"));

    // The pivot moves by (-1, 1) and carries the cargo from (2, 1) to (1, 2). The weights that
    // follow sum to 0.3, below half, which sends it home.
    scene->Find("Other Hand")->SetPosition(Vec2(-6, 3));
    Mix({0.2f, 0.1f});
    EXPECT_EQ(Parent(), scene->Find("Home"));
    // Home again, but where it was carried to.
    EXPECT_EQ(cargo->Position(), Vec3(1, 2, 0));
    EXPECT_EQ(mixer.StartPosition(), Vec3(2, 1, 0));
}

TEST_F(TransformAttachTrackTest, ASnappedObjectStaysOnThePivot) {
    behaviours[0]->snapPosition = true;
    Mix({1, 0});
    EXPECT_EQ(cargo->Position(), Vec3(5, 2, 0));
    // Snapping is repeated on the next frame, so an offset given in between is put back to zero.
    cargo->SetLocalPosition(Vec3(3, 0, 0));
    Mix({1, 0});
    EXPECT_EQ(cargo->LocalPosition(), Vec3(0));
}

TEST_F(TransformAttachTrackTest, WithoutABindingOrWithoutClipsItDoesNothingOrGoesHome) {
    Mix({1, 0}, nullptr);
    EXPECT_EQ(Parent(), scene->Find("Home"));
    Mix({1, 0});
    Mix({});
    EXPECT_EQ(Parent(), scene->Find("Home"));
}

TEST_F(TransformAttachTrackTest, ATimelineCarriesItsBoundObjectDuringTheClip) {
    AddAsset<TimelineAsset>("cutscenes/carry", R"({"type": "TimelineAsset", "duration": 2, "tracks": [
        {"type": "TransformAttachTrack", "name": "Cargo", "clips": [
            {"start": 0.5, "duration": 0.5, "asset": {"type": "TransformAttachAsset", "pivot": "hand",
                                                      "snapPosition": true}}]}]})");
    const Ref<TimelinePlayer> director = Spawn<TimelinePlayer>(R"({"name": "Director", "components": {
        "TimelinePlayer": {"timeline": "cutscenes/carry", "bindings": {"Cargo": "/Stage/Home/Cargo"},
                           "references": {"hand": "/Stage/Hand"}}}})");
    director->Play();
    // The clip spans 0.5 s to 1 s, and the checks fall at 0.25, 0.75 and 1.25 s: before, inside
    // and after it. Back home, the cargo keeps the world position it was carried to.
    Advance(0.25);
    EXPECT_EQ(Parent(), scene->Find("Home"));
    Advance(0.5);
    EXPECT_EQ(Parent(), scene->Find("Hand"));
    EXPECT_EQ(cargo->Position(), Vec3(5, 2, 0));
    Advance(0.5);
    EXPECT_EQ(Parent(), scene->Find("Home"));
    EXPECT_EQ(cargo->Position(), Vec3(5, 2, 0));
}

} // namespace
} // namespace Velmora
