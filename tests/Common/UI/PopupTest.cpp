/*
 * Covers the life of popups: how they are spawned from templates onto a canvas, how a confirmation
 * question reports its answer, and how code waits for a popup to close. Popup::Spawn picks the
 * template by popup type, and PopupManager learns which templates exist when it wakes. Tests that
 * add template files therefore reset the session first and then ping the manager. Closing takes
 * effect over frames, so checks that a popup is gone come after a Step.
 */
#include "Support/GameTest.h"

#include "Common/UI/GenericConfirmationPopup.h"
#include "Common/UI/GlobalCanvasManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"

namespace Velmora {

using namespace Common;

using PopupTest = GameTest;

// Neither type has a template until a test adds one under popups, which lets that test control
// when the template is loaded.
class NotePopup : public Popup {};
class BrokenPopup : public Popup {};
VELMORA_TYPE(NotePopup, Popup) {}
VELMORA_TYPE(BrokenPopup, Popup) {}

TEST_F(PopupTest, ASpawnMakesItsCanvasWithTheConfiguredOrder) {
    const Ref<GenericConfirmationPopup> popup = Popup::Spawn<GenericConfirmationPopup>();
    const Ref<Canvas> canvas = popup->GetComponentInParent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->sortOrder, 200);
    EXPECT_EQ(GlobalCanvasManager::Instance()->GetById("system"), canvas);
    EXPECT_EQ(GlobalCanvasManager::Instance()->GetById("general"), GlobalCanvasManager::Instance()->DefaultCanvas());
    EXPECT_EQ(Popup::canvasNames(), (std::vector<std::string>{"general", "dialogue", "screens", "system"}));
    // An id without a config keeps the template's order.
    EXPECT_EQ(GlobalCanvasManager::Instance()->GetById("elsewhere")->sortOrder, 0);
}

TEST_F(PopupTest, ADefaultSpawnIsHiddenForItsFirstFrameAndAShownOneNever) {
    const Ref<LoadingScreenPopup> hidden = Popup::Spawn<LoadingScreenPopup>();
    const Ref<LoadingScreenPopup> shown = Popup::Spawn<LoadingScreenPopup>(true);
    // Read before any Step, while both popups are still in their first frame. The default one is
    // transparent until the next frame, and the one spawned with true is opaque from the start.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(hidden->GetObject()), 0);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(shown->GetObject()), 1);
    EXPECT_FALSE(shown->StartsInvisible());
    Step();
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(hidden->GetObject()), 1);
}

TEST_F(PopupTest, AQuestionIsAnsweredOnceHoweverItEnds) {
    // Each way for a question to end. Anything but Confirm must count as a "no" and raise the
    // cancel event, even when nobody called Cancel.
    enum class Ending { Confirm, CancelThenClose, Close, SessionReset };
    struct Case {
        Ending ending;
        // A vector rather than a single bool, so that a second answer would show up as an extra
        // element.
        std::vector<bool> answers;
        int confirms;
        int cancels;
    };
    for (const Case& test : std::vector<Case>{
             {Ending::Confirm, {true}, 1, 0},
             {Ending::CancelThenClose, {false}, 0, 1},
             {Ending::Close, {false}, 0, 1},
             {Ending::SessionReset, {false}, 0, 1},
         }) {
        const Ref<GenericConfirmationPopup> popup = Popup::Spawn<GenericConfirmationPopup>();
        std::vector<bool> answers;
        int confirms = 0;
        int cancels = 0;
        int closed = 0;
        popup->Setup("Quit", "Leave the game?", {owner, [&](bool yes) { answers.push_back(yes); }});
        popup->ConfirmEvent.Subscribe(owner, [&] { ++confirms; });
        popup->CancelEvent.Subscribe(owner, [&] { ++cancels; });
        popup->Closed.Subscribe(owner, [&] { ++closed; });
        EXPECT_EQ(popup->title->GetText(), "Quit");
        switch (test.ending) {
        case Ending::Confirm:
            popup->Confirm();
            break;
        case Ending::CancelThenClose:
            // Close on its own also answers "no", so this pair proves that an already answered
            // question does not answer again: one false, one cancel.
            popup->Cancel();
            popup->Close();
            break;
        case Ending::Close:
            popup->Close();
            break;
        case Ending::SessionReset:
            // The popup is not addressed here at all; ending the session has to deliver the "no"
            // and the Closed event.
            Basics::MonoSingletonBase::ResetsSession();
            break;
        }
        Step();
        // The reference turns false once its popup has been destroyed, which has happened by the
        // end of this frame.
        EXPECT_FALSE(popup);
        EXPECT_EQ(answers, test.answers);
        EXPECT_EQ(confirms, test.confirms);
        EXPECT_EQ(cancels, test.cancels);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(PopupTest, ALocalisedQuestionIsTranslatedWhenSetUp) {
    AddFile("localization/en/PopupTest.json",
            R"({"type": "StringTable", "entries": {"t": "Careful", "c": "This cannot be undone"}})");
    const Ref<GenericConfirmationPopup> popup = Popup::Spawn<GenericConfirmationPopup>();
    // Each pair is a table name and a key. The callback is left empty because the test reads just
    // the texts.
    popup->Setup({{"PopupTest", "t"}, {"PopupTest", "c"}}, {});
    EXPECT_EQ(popup->title->GetText(), "Careful");
    EXPECT_EQ(popup->content->GetText(), "This cannot be undone");
}

TEST_F(PopupTest, WaitingForAClosedPopupGoesOnAfterItsDestroyOrAtOnce) {
    const Ref<GenericConfirmationPopup> popup = Popup::Spawn<GenericConfirmationPopup>();
    std::vector<std::string> order;
    popup->Closed.Subscribe(owner, [&] { order.push_back("closed"); });
    struct Waiter {
        // A static function with parameters instead of a capturing lambda: parameters are copied
        // into the coroutine's frame and live as long as it does, while captures would die with
        // the lambda object. The vector is passed by pointer and has to outlive the routine.
        static Routine Wait(Ref<Popup> popup, std::vector<std::string>* order) {
            co_await Popup::WaitUntilClosed(popup);
            order->push_back("resumed");
        }
    };
    const Ref<Popup> asPopup = popup;
    StartRoutine(&owner, Waiter::Wait(asPopup, &order));
    Step();
    // The routine has started but is held at its wait, since the popup is still open.
    EXPECT_TRUE(order.empty());
    popup->Close();
    Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "resumed"}));

    // The popup is already gone, so the wait ends inside StartRoutine and no Step is needed. The
    // order now holds closed, resumed, resumed.
    StartRoutine(&owner, Waiter::Wait(asPopup, &order));
    EXPECT_EQ(order.back(), "resumed");
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(PopupTest, OnePressOfTheConfirmActionConfirmsEveryOpenQuestion) {
    // The confirm key reaches the popups through the UI action map, so the map has to be enabled
    // before the key is pressed.
    Content::Load<InputActionAsset>("input/VelmoraInput")->GetMap("UI").Enable();
    std::vector<bool> answers;
    for (int i = 0; i < 2; ++i)
        Popup::Spawn<GenericConfirmationPopup>()->Setup("", "", {owner, [&](bool yes) { answers.push_back(yes); }});
    Step();
    Input::Key("enter", true);
    Step(2);
    // One key press gives two answers: the first popup to react does not use up the press for the
    // other.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_FALSE(Scenes::FindFirst<GenericConfirmationPopup>());
}

TEST_F(PopupTest, ATemplateIsLoadedWhenItsTypeIsFirstSpawnedEvenOneThatAnotherTemplateMakes) {
    // Loading the broken one reports its mistake; the note takes its popup from a template outside the folder.
    AddFile("popups/broken.json", R"({"components": {"BrokenPopup": {"nosuchfield": 1}}})");
    AddFile("popup-parts/note.json", R"({"components": {"NotePopup": {}}})");
    AddFile("popups/note.json", R"({"template": "popup-parts/note"})");
    // Done after the files are written, so that the manager woken by the next line finds them.
    Basics::MonoSingletonBase::ResetsSession();
    PopupManager::PingInstance();

    EXPECT_TRUE(Popup::Spawn<GenericConfirmationPopup>());
    // Spawning another type has not touched the broken template, so its mistake is still
    // unreported.
    EXPECT_EQ(Logged("nosuchfield"), 0);
    // Announced ahead of the spawn that logs it. The unknown field is an error in the log, yet the
    // popup is still made.
    ExpectError("nosuchfield");
    EXPECT_TRUE(Popup::Spawn<BrokenPopup>());
    EXPECT_EQ(Logged("nosuchfield"), 1);
    const Ref<NotePopup> note = Popup::Spawn<NotePopup>();
    ASSERT_TRUE(note);
    // Neither note file gives a name, and the object ends up with the file's name.
    EXPECT_EQ(note->GetObject().Name(), "note");
    EXPECT_EQ(Logged("nosuchfield"), 1) << "a template is loaded once";
}

TEST_F(PopupTest, ATypeWithoutATemplateCannotBeSpawnedAndTwoTemplatesOfATypeFailTheWake) {
    // The base type itself has no template to pick.
    EXPECT_THROW(Popup::Spawn<Popup>(), MissingKeyError);

    AddFile("popups/another-pause.json", R"({"name": "Again", "components": {"PausePopup": {}}})");
    Basics::MonoSingletonBase::ResetsSession();
    // The clash is found as the manager wakes, before anything is spawned, so the expectation has
    // to be in place before the ping.
    ExpectError("Two popup templates in \"popups\" are a PausePopup");
    PopupManager::PingInstance();
}

} // namespace Velmora
