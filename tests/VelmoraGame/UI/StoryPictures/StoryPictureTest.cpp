/*
 * Checks layered story pictures at three levels: a single layer's entrance, the library that finds
 * pictures by id, and the popup that shows one. Two JSON pictures feed the tests, one whose near
 * layer enters late and one that is complete from the start. The popup moves from entry to idle to
 * exit, and the tests advance time to just before and after each change, sending key presses to
 * check which states listen to them. A layer's distance from home is its offset times its depth
 * times 50 pixels.
 */
#include "Engine/UI/UiTest.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/UI/StoryPictures/StoryPicture.h"
#include "VelmoraGame/UI/StoryPictures/StoryPicturePopup.h"

namespace Velmora {

using namespace Game;

namespace {

/// A picture of two layers: a far one that is there from the start and a near one that slides in from the right.
constexpr const char* Picture = R"({"name": "Dusk", "components": {
    "RectTransform": {"sizeDelta": [0, 0]}, "StoryPicture": {"id": "dusk"}}, "children": [
    {"name": "Far", "components": {"RectTransform": {"sizeDelta": [10, 10]}, "UiImage": {},
        "StoryPictureObjectElement": {"startShown": true, "depth": 0.5, "image": "."}}},
    {"name": "Near", "components": {"RectTransform": {"sizeDelta": [10, 10], "anchoredPosition": [5, 0]},
        "UiImage": {}, "CanvasGroup": {}, "StoryPictureObjectElement": {
            "depth": 2, "image": ".", "cg": ".", "appearDelay": 0.5, "appearTime": 1}}}]})";

/// The same picture with both layers there from the start.
constexpr const char* ShownPicture = R"({"name": "Still", "components": {
    "RectTransform": {"sizeDelta": [0, 0]}, "StoryPicture": {"id": "still"}}, "children": [
    {"name": "Far", "components": {"RectTransform": {"sizeDelta": [10, 10]}, "UiImage": {},
        "StoryPictureObjectElement": {"startShown": true, "depth": 0.5, "image": "."}}},
    {"name": "Near", "components": {"RectTransform": {"sizeDelta": [10, 10]}, "UiImage": {},
        "StoryPictureObjectElement": {"startShown": true, "depth": 2, "image": "."}}}]})";

class StoryPictureTest : public UiTest {
protected:
    // Finds a layer by the name of its child object; that child must exist, since the result of
    // Find is used unchecked.
    Ref<StoryPictureObjectElement> Layer(const Ref<StoryPicture>& picture, std::string_view name) {
        return picture->GetObject().Find(name)->GetComponent<StoryPictureObjectElement>();
    }
    static float X(const Ref<StoryPictureObjectElement>& element) {
        return element->GetComponent<RectTransform>()->anchoredPosition.x;
    }

    /// The real popup with a library of the two pictures above.
    Ref<StoryPicturePopup> OpenPopup(std::string_view id) {
        AddFile("test/dusk.json", Picture);
        AddFile("test/still.json", ShownPicture);
        const auto* library = AddAsset<StoryPictureLibrary>(
            "test/library", R"({"type": "StoryPictureLibrary", "allPictures": ["test/dusk", "test/still"]})");
        const Ref<StoryPicturePopup> popup = Common::Popup::Spawn<StoryPicturePopup>(true);
        // The library must be set before Show, which looks the id up in it. For an unknown id Show
        // throws, so this helper then returns no popup.
        popup->library = library;
        popup->Show(id);
        return popup;
    }
    // Holds the key for one frame and releases it for another, so that both edges are seen. Each
    // call therefore also moves time on by two steps.
    void Press(std::string_view key) {
        Input::Key(key, true);
        Step();
        Input::Key(key, false);
        Step();
    }
};

TEST_F(StoryPictureTest, ALayerWaitsOffsetByDepthThenSlidesAndFadesHomeAfterItsDelay) {
    const Ref<StoryPicture> picture = Spawn<StoryPicture>(Picture, canvasObject);
    const Ref<StoryPictureObjectElement> near = Layer(picture, "Near");
    // The picture does not set a starting offset, so this also pins the default of one unit to the
    // right. The 5 is the layer's own resting position.
    EXPECT_FLOAT_EQ(X(near), 5 + 2 * 50) << "depth 2 at 50 pixels a unit, from (1, 0)";
    EXPECT_EQ(near->image->color.a, 0);
    EXPECT_EQ(near->cg->alpha, 0);

    int called = 0, appeared = 0;
    near->onAppeared.Subscribe(&owner, [&] { ++appeared; });
    // The delay of 0.5 s and the slide of 1 s end at 1.5 s. The checks below fall at 0.5 s (still
    // about 105), 1 s (between 105 and 5) and 1.55 s (home).
    near->Appear({&owner, [&] { ++called; }});
    Advance(0.5);
    EXPECT_NEAR(X(near), 105, 1) << "still waiting out its delay";
    Advance(0.5);
    EXPECT_GT(X(near), 5 + 1) << "on its way";
    EXPECT_LT(X(near), 105 - 1);
    Advance(0.55);
    EXPECT_FLOAT_EQ(X(near), 5);
    EXPECT_FLOAT_EQ(near->image->color.a, 1);
    EXPECT_FLOAT_EQ(near->cg->alpha, 1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(appeared, 1);

    // A layer that is shown already finishes at once, with its events.
    near->Appear({&owner, [&] { ++called; }});
    EXPECT_EQ(called, 2);
    EXPECT_EQ(appeared, 2);
}

TEST_F(StoryPictureTest, TheLibraryFindsPicturesByIdAndRefusesTwoOfOneId) {
    AddFile("test/dusk.json", Picture);
    const auto* library = AddAsset<StoryPictureLibrary>(
        "test/library", R"({"type": "StoryPictureLibrary", "allPictures": ["test/dusk"]})");
    EXPECT_EQ(library->GetPicture("dusk").id, "dusk");
    // The expected error has to be announced before the call that logs it. Looking up an unknown
    // id both logs and throws, so both are checked.
    ExpectError("No Story picture registered with id dawn");
    EXPECT_THROW(library->GetPicture("dawn"), MissingKeyError);

    // A repeated id is only logged while the library loads; unlike a failed lookup, it does not
    // throw.
    ExpectError("two story pictures have the id \"dusk\"");
    AddAsset<StoryPictureLibrary>("test/twice", R"({"type": "StoryPictureLibrary",
        "allPictures": ["test/dusk", "test/dusk"]})");
}

TEST_F(StoryPictureTest, AnUnknownPictureClosesThePopupRatherThanHoldThePlayer) {
    ExpectError("No Story picture registered with id dawn");
    EXPECT_THROW(OpenPopup("dawn"), MissingKeyError);
    Step();
    // OpenPopup threw before it could return the popup, so the scene is searched instead. Inactive
    // objects are included because a popup that was merely hidden would also be a failure.
    EXPECT_FALSE(Scenes::FindFirst<StoryPicturePopup>(Inactive::Include));
}

TEST_F(StoryPictureTest, APictureShownFromTheStartIsIdleRightAfterTheFadeIn) {
    const Ref<StoryPicturePopup> popup = OpenPopup("still");
    EXPECT_TRUE(std::dynamic_pointer_cast<StoryPicturePopup::EntryState>(popup->CurrentState()));
    // The two checks sit 0.05 s on either side of FadeTime. With no layer left to appear, nothing
    // may keep the popup in its entry state once the fade is over.
    Advance(StoryPicturePopup::FadeTime - 0.05);
    EXPECT_FALSE(std::dynamic_pointer_cast<StoryPicturePopup::IdleState>(popup->CurrentState()));
    Advance(0.1);
    EXPECT_TRUE(std::dynamic_pointer_cast<StoryPicturePopup::IdleState>(popup->CurrentState()));
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha, 1);
}

TEST_F(StoryPictureTest, ThePanDrivesEveryLayerByItsDepthAndACloseFadesOutOnce) {
    const Ref<StoryPicturePopup> popup = OpenPopup("dusk");
    int closed = 0;
    popup->Closed.Subscribe(&owner, [&] { ++closed; });
    // The near layer needs 0.5 s of delay and 1 s of slide, so the entry is still running a little
    // over 1 s in. The key must be ignored here, not remembered and acted on later.
    Press("enter");
    Advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<StoryPicturePopup::EntryState>(popup->CurrentState()))
        << "a close input during the entry does nothing";
    Advance(1.2);
    ASSERT_TRUE(std::dynamic_pointer_cast<StoryPicturePopup::IdleState>(popup->CurrentState()));

    const Ref<StoryPictureObjectElement> near = Layer(popup->Picture(), "Near");
    const Ref<StoryPictureObjectElement> far = Layer(popup->Picture(), "Far");
    // At 0.25 units a second the offset is 0.5 after 2 s. After 4.1 s it would be 1.025 but is
    // held at 1, which puts the near layer 2 * 50 = 100 pixels from home and the far one 0.5 * 50
    // = 25.
    Input::Key("rightArrow", true);
    Advance(2);
    EXPECT_NEAR(near->CurrentOffset().x, 0.5f, 0.01f) << "a quarter unit a second";
    Advance(2.1);
    EXPECT_FLOAT_EQ(near->CurrentOffset().x, 1);
    EXPECT_FLOAT_EQ(X(near), 5 + 100);
    EXPECT_FLOAT_EQ(X(far), 0 + 25) << "the far layer moves less";
    // With no key held the offset returns towards zero: 1 minus 2 s at 0.25 leaves 0.5.
    Input::Key("rightArrow", false);
    Advance(2);
    EXPECT_NEAR(near->CurrentOffset().x, 0.5f, 0.01f) << "drifts back at the same rate";

    Press("escape");
    ASSERT_TRUE(std::dynamic_pointer_cast<StoryPicturePopup::ExitState>(popup->CurrentState()));
    Advance(0.25);
    // A second close input in the middle of the fade must not restart it or raise Closed again.
    Press("enter");
    EXPECT_TRUE(std::dynamic_pointer_cast<StoryPicturePopup::ExitState>(popup->CurrentState()));
    // A Ref tests false once its object has been destroyed, so this and the check after the next
    // Advance show that the popup lives through the fade and is gone after it.
    EXPECT_TRUE(popup);
    Advance(0.35);
    EXPECT_FALSE(popup);
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace Velmora
