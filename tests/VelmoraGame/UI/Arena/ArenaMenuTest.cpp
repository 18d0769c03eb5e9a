/*
 * Opens the arena menu and the retry button in a story session and checks that a fight begins only
 * after its question is answered yes. The fixture's ArenaProgress records which fight is active
 * and which is marked for a retry; the tests compare it with the scene name, because a started
 * fight also changes the scene. A question stays open until Answer deals with it, and Advance then
 * leaves time for the scene to load.
 */
#include "VelmoraGame/UI/Arena/ArenaMenu.h"

#include "Basics/MonoSingleton.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Common/UI/Items/GenericItemElement.h"
#include "Common/UI/Items/GenericItemsElsGroup.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/Arena/ArenaFightAsset.h"
#include "VelmoraGame/Arena/ArenaProgress.h"
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {
namespace {

// A fragment without outer braces, made to be spliced into a component's fields. Because fmt
// receives it as an argument, its own braces are not doubled.
constexpr const char* Question = R"("message": {"title": {"key": "arena_confirm_title"},
                                                "content": {"key": "arena_confirm_content"}})";

/// A story session in a gameplay scene, holding the idol of the regular fight but not that of the golden one.
struct ArenaMenuTest : ItemSessionTest {
    ArenaMenuTest() {
        // The session comes first because Arena() reads it; the unlock further down is what lets
        // the regular fight into the menu.
        session = StartSession();
        LoadPlayerScene();
        Step();
        VelmoraUtils::Unlock(Item<KeyItem>("items/idols/jade-idol"));
        regular = Arena().GetFightByAsset(Item<ArenaFightAsset>("Arena Fights/regular"));
    }

    ArenaProgress& Arena() const { return session->Arena(); }
    Ref<ArenaPanel> SpawnMenu() {
        const Ref<ArenaPanel> panel = Spawn<ArenaPanel>(R"({"name": "Arenas", "components": {
            "RectTransform": {}, "ArenaPanel": {"arenasGroup": "List:AvailableArenasGroup"}},
            "children": [{"name": "List", "components": {"RectTransform": {}, "VerticalLayoutGroup": {},
                          "AvailableArenasGroup": {"template": "ui/arena/fight-entry"}}}]})");
        // The tests read the group's entries straight after this call, so a frame is run for it to
        // fill.
        Step();
        return panel;
    }
    /// The open question, answered and closed; false when none is open.
    bool Answer(bool yes) {
        const Ref<Common::GenericConfirmationPopup> question = Scenes::FindFirst<Common::GenericConfirmationPopup>();
        if (!question)
            return false;
        if (yes) {
            question->Confirm();
        } else {
            question->Cancel();
            question->Close();
        }
        Step();
        return true;
    }
    /// Loses the fight, so that the arena marks it for a retry.
    void LoseRegularFight() const {
        // A loss applies to the fight under way, so the start must be recorded first. No scene
        // changes here.
        Arena().OnArenaFightStart(regular->Asset());
        Arena().OnArenaFightLost();
    }

    Ref<VelmoraGameStateManager> session;
    std::shared_ptr<ArenaProgress::ArenaFight> regular;
};

TEST_F(ArenaMenuTest, TheMenuListsTheFightsWhoseIdolIsHeldAndStartsOnTheOneMarkedForRetry) {
    const Ref<ArenaPanel> menu = SpawnMenu();
    const std::vector<Ref<Common::GenericItemElement>>& entries = menu->arenasGroup->Elements();
    ASSERT_EQ(entries.size(), 1u) << "the golden fight's idol is not held";
    EXPECT_FALSE(menu->GetFocusSelection()) << "nothing is marked: the focus target picks its default";
    menu->GetObject().Destroy();
    Step();

    // The loss comes after the first menu is gone, since closing a menu with no fight under way
    // would forget the mark.
    LoseRegularFight();
    const Ref<ArenaPanel> reopened = SpawnMenu();
    EXPECT_EQ(reopened->GetFocusSelection(), Ref<SceneObject>(reopened->arenasGroup->Elements().front()->GetObject()));
    reopened->GetObject().Destroy();
    Step();
    EXPECT_FALSE(Arena().RetryMarkedFight()) << "closing the menu with no fight under way forgets the mark";
}

TEST_F(ArenaMenuTest, AFightStartsOnlyAfterItsQuestionIsAnsweredYes) {
    const Ref<ArenaPanel> menu = SpawnMenu();
    const Ref<ArenaButtonAction> entry = menu->arenasGroup->Elements().front()->GetComponent<ArenaButtonAction>();
    for (const bool yes : {false, true}) {
        EXPECT_FALSE(entry->TryRun()) << "the click itself never counts as done";
        ASSERT_TRUE(Answer(yes));
        // Both answers get the same two seconds, so a fight begun in spite of a no would show.
        Advance(2);
        EXPECT_EQ(Arena().ActiveFight() == regular, yes);
        EXPECT_EQ(Scenes::CurrentName() == regular->Asset().targetScene, yes);
    }
}

TEST_F(ArenaMenuTest, LeavingAFightCancelsItAndQuittingDuringOneWritesToNoSessionLeftBehind) {
    const std::string yard = Scenes::CurrentName();
    // An ASSERT inside the lambda returns from the lambda alone, so after a failed start the test
    // goes on.
    const auto startFight = [this] {
        const Ref<ArenaPanel> menu = SpawnMenu();
        menu->arenasGroup->Elements().front()->GetComponent<ArenaButtonAction>()->TryRun();
        ASSERT_TRUE(Answer(true));
        Advance(2);
        ASSERT_EQ(Scenes::CurrentName(), regular->Asset().targetScene);
    };
    startFight();
    // Leaves the arena without a win or a loss being recorded.
    Common::MonoSceneManager::Instance()->SkipToScene(yard);
    Advance(2);
    EXPECT_FALSE(Arena().ActiveFight()) << "a fight left unfinished is cancelled";

    startFight();
    // The session may end before the arena scene goes, as when the game quits after a damaged scene sent it to
    // the title; the runner then has nothing to record the fight in (the sanitizers catch a write to the old one).
    Basics::MonoSingletonBase::ResetsSession();
    // No expectation follows: the frame and the restart just have to run through with the session
    // already ended.
    Step();
    Restart();
}

TEST_F(ArenaMenuTest, TheRetryButtonAsksThenFightsTheMarkedFightAgain) {
    LoseRegularFight();
    const Ref<ArenaRetryTrigger> retry = Spawn<ArenaRetryTrigger>(fmt::format(
        R"({{"name": "Retry", "components": {{"ArenaRetryTrigger": {{"sfx": "event:/UI/Confirm", {}}}}}}})", Question));
    const std::string yard = Scenes::CurrentName();
    retry->Fire();
    ASSERT_TRUE(Answer(false));
    Advance(2);
    EXPECT_FALSE(Arena().ActiveFight()) << "declined";
    EXPECT_EQ(Scenes::CurrentName(), yard);

    // The no did not use up the mark: the same button asks again and can still start the fight.
    retry->Fire();
    ASSERT_TRUE(Answer(true));
    Advance(2);
    EXPECT_EQ(Arena().ActiveFight(), regular);
    EXPECT_EQ(Scenes::CurrentName(), regular->Asset().targetScene);
}

} // namespace
} // namespace Velmora::Game
