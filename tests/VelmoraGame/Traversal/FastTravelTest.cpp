/*
 * Checks the fast-travel popup, its map and the station objects in a scene against the session's
 * map progress. Each test starts with the player in the meadow and then changes which scenes are
 * visited or unlocked, since names, buttons, toggles and birds all follow that progress.
 * Confirming an entry goes through a question popup and a delay, so several tests advance time to
 * see the popup's later states.
 */
#include "Support/GameTest.h"

#include "Common/Quests/QuestRunner.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/Tweens/MotionLoops.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Common/UI/ScrollCenterer.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/MapProgress/VelmoraMapProgress.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/Traversal/FastTravel.h"
#include "VelmoraGame/UI/Map/MapNode.h"
#include "VelmoraGame/UI/Map/MapPanel.h"
#include "VelmoraGame/UI/Map/MapPins.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora {

using namespace Game;

class FastTravelTest : public GameTest {
protected:
    // Runs before each test. The plain scene comes first, then the spawn loads the meadow, and the
    // three steps let that change finish before a test looks at the player.
    FastTravelTest() {
        LoadScene();
        Common::MonoSceneManager::Instance()->SpawnAt("meadow");
        Step(3);
    }

    // Returns the live progress of the session, so a change made through it is seen by popups and
    // stations.
    static VelmoraMapProgress& Map() { return VelmoraGameStateManager::Instance()->MapProgress(); }

    // Searches the popup's entries by scene id and gives an empty reference if none matches. The
    // callers use the result unchecked, so they must ask for a scene that is in the list.
    static Ref<FastTravelSelectionEl> Entry(const Ref<FastTravelSelectionPopup>& popup, std::string_view scene) {
        for (const Ref<FastTravelSelectionEl>& entry : popup->Entries())
            if (entry->Item()->SceneId() == scene)
                return entry;
        return {};
    }

    static std::string NameOf(const Ref<FastTravelSelectionEl>& entry) { return entry->nameText->GetText(); }
};

TEST_F(FastTravelTest, TheListShowsWhereThePlayerStandsAndWhatIsKnownAndOpen) {
    Map().OnSceneVisited("meadow", true);
    // The rows build on each other, as progress is not reset between them: grove goes from unknown
    // to visited to unlocked. In another order, a later row would inherit too much.
    const struct {
        bool visited;
        bool unlocked;
        std::string name;
        bool pressable;
    } cases[] = {{false, false, "???", false}, {true, false, "Old Grove", false}, {true, true, "Old Grove", true}};
    for (const auto& c : cases) {
        if (c.visited)
            Map().OnSceneVisited("grove", true);
        if (c.unlocked)
            Map().fastTravel().UnlockFor("grove");
        // Spawned after the progress has changed and anew for each row, so the entries are built
        // from the current state.
        const Ref<FastTravelSelectionPopup> popup = Common::Popup::Spawn<FastTravelSelectionPopup>(true);
        const Ref<FastTravelSelectionEl> here = Entry(popup, "meadow");
        const Ref<FastTravelSelectionEl> grove = Entry(popup, "grove");
        EXPECT_EQ(NameOf(here), "Lantern Meadow");
        EXPECT_TRUE(here->currentLocationIndicator->IsActive());
        // The entry for the player's own scene cannot be pressed in any row, as there is nowhere
        // to travel.
        EXPECT_FALSE(here->bttn->interactable);
        EXPECT_EQ(NameOf(grove), c.name);
        EXPECT_FALSE(grove->currentLocationIndicator->IsActive());
        EXPECT_EQ(grove->bttn->interactable, c.pressable);
        popup->Close();
        // Lets the closed popup go before the next row spawns its own.
        Step();
    }
}

TEST_F(FastTravelTest, DecliningKeepsThePopupOpenAndConfirmingClosesItTwoSecondsLater) {
    Map().fastTravel().UnlockFor("grove");
    const Ref<FastTravelSelectionPopup> popup = Common::Popup::Spawn<FastTravelSelectionPopup>(true);
    const Ref<FastTravelSelectionEl> grove = Entry(popup, "grove");

    grove->OnClick();
    Step();
    const Ref<Common::GenericConfirmationPopup> question = Scenes::FindFirst<Common::GenericConfirmationPopup>();
    question->Cancel();
    question->Close();
    // The first question has to be gone before the entry is clicked again, or the search below
    // might find the old one.
    Step();
    // A reference tests false once its object is destroyed, so this shows that the popup itself
    // survived the refusal.
    EXPECT_TRUE(popup);
    EXPECT_EQ(popup->ChosenScene(), nullptr);

    grove->OnClick();
    Step();
    Scenes::FindFirst<Common::GenericConfirmationPopup>()->Confirm();
    Step();
    ASSERT_NE(popup->ChosenScene(), nullptr);
    EXPECT_EQ(popup->ChosenScene()->SceneId(), "grove");
    EXPECT_FALSE(grove->bttn->interactable) << "no entry reacts while the popup closes";
    // The two waits bracket the two-second delay: the popup still stands after 1.9 seconds and is
    // gone after 2.1.
    Advance(1.9);
    EXPECT_TRUE(popup);
    Advance(0.2);
    EXPECT_FALSE(popup);
}

TEST_F(FastTravelTest, SelectingAnEntryMakesItThePopupsTarget) {
    const Ref<FastTravelSelectionPopup> popup = Common::Popup::Spawn<FastTravelSelectionPopup>(true);
    const Ref<FastTravelSelectionEl> grove = Entry(popup, "grove");
    // Goes through the component that reacts to UI selection and not through the popup, so the
    // link between the two is what is tested.
    grove->GetComponent<FastTravelSelectionElSelectionEffects>()->SetSelected(true);
    EXPECT_EQ(popup->ActiveTarget(), grove);
}

TEST_F(FastTravelTest, TheMapFollowsTheSelectedStationAndRingsTheBellWhereThePlayerStands) {
    Map().OnSceneVisited("village", true);
    const Ref<FastTravelSelectionPopup> popup = Common::Popup::Spawn<FastTravelSelectionPopup>(true);
    // The popup's map panel is used from here on and is expected to exist only after a step.
    Step();
    ASSERT_TRUE(popup->mapPanel);
    // Finds a scene's bell on the pin board. The cast is to a reference, so a pin of another type
    // throws instead of giving null.
    const auto bell = [&](std::string_view scene) {
        return Ref<MapBellPinSpot>(
            &dynamic_cast<MapBellPinSpot&>((*popup->mapPanel->pinBoard)[MapBellPinSpot::IdForScene(scene)]));
    };
    const auto pulsing = [&](std::string_view scene) { return bell(scene)->scaleTween->IsEnabled(); };
    popup->SetTarget(Entry(popup, "village"));
    EXPECT_TRUE(pulsing("village"));
    EXPECT_EQ(popup->mapPanelSelection->SelectedNode(), popup->mapPanel->GetNodeForScene("village"));
    // Moving the target has to stop the old bell as well as start the new one; otherwise both
    // would pulse.
    popup->SetTarget(Entry(popup, "meadow"));
    EXPECT_FALSE(pulsing("village")) << "the bell of the station left behind rests";
    EXPECT_TRUE(pulsing("meadow"));
    EXPECT_EQ(popup->mapPanelSelection->SelectedNode(), popup->mapPanel->GetNodeForScene("meadow"));

    const Ref<Common::ScrollCenterer> centerer = popup->mapPanel->scrollRect->GetComponent<Common::ScrollCenterer>();
    // Smooth mode and a start at the corner give the map a distance to glide over. With an instant
    // jump, or if it were already centred, it would not be scrolling when checked.
    centerer->mode = Common::ScrollCenterer::ScrollMode::Smooth;
    centerer->SetToPositionInstantly({0, 0});
    // Confirms the village while the player is in the meadow, which tells the two apart: the bell
    // of the departure rings, not that of the destination.
    popup->OnSelectionConfirmed(Entry(popup, "village")->Item());
    Step();
    EXPECT_TRUE(bell("meadow")->shakeTweener->IsEnabled()) << "the bell where the player stands rings";
    EXPECT_TRUE(centerer->IsScrolling()) << "and the map glides to it";
}

TEST_F(FastTravelTest, AToggleShowsItsObjectOnceTheScenesStationUnlocks) {
    // The toggle names no scene and goes by the one it stands in, so the player has to be in
    // grove, which is still locked.
    Common::MonoSceneManager::Instance()->SpawnAt("grove");
    Step(3);
    const Ref<FastTravelToggle> toggle = Spawn<FastTravelToggle>(R"({"name": "Perch", "components": {
        "FastTravelToggle": {}}})");
    Step();
    EXPECT_FALSE(toggle->GetObject().IsActive());
    Map().fastTravel().UnlockFor("grove");
    // The toggle has switched off its own object, yet it must still hear the unlock and respond
    // without another step.
    EXPECT_TRUE(toggle->GetObject().IsActive());
}

TEST_F(FastTravelTest, TheBirdSitsByTheStationsStateAndNeverArrivesBeforeTheQuest) {
    // All states share one clip, because the test looks only at which state is playing.
    AddAsset<AnimationClip>("anims/bird-pose", R"({"type": "AnimationClip", "length": 1, "loop": true})");
    std::string states;
    // Joins the states into one JSON list, with a comma before each one but the first. The names
    // have to match the states that the station asks its animator for.
    for (const std::string name : {"idle", "empty", "empty-unlocked", "arrive"})
        states += (states.empty() ? "" : ", ") + fmt::format(R"({{"name": "{}", "clip": "anims/bird-pose"}})", name);
    AddAsset<AnimatorController>("anims/bird", R"({"type": "AnimatorController", "layers": [{"name": "Base",
        "states": [)" + states + "]}]}");
    // Spawns a station with the given fields and runs two steps, so its first state is settled
    // when it is returned. The trigger collider lets the station notice a player who stands on it.
    const auto bird = [this](std::string_view fields) {
        const Ref<FastTravelBirdStation> station = Spawn<FastTravelBirdStation>(fmt::format(
            R"({{"name": "Bird", "components": {{"FastTravelBirdStation": {}, "Animator": {{"controller": "anims/bird"}},
                "BoxCollider2D": {{"isTrigger": true, "size": [2, 2]}}}}}})",
            fields));
        Step(2);
        return station;
    };
    const auto state = [](const Ref<FastTravelBirdStation>& station) { return station->animator->CurrentState().name; };

    EXPECT_EQ(state(bird("{}")), "empty-unlocked") << "the meadow starts unlocked";
    // The same unlocked meadow gives another state here, so alwaysStay takes precedence over the
    // station's progress.
    EXPECT_EQ(state(bird(R"({"alwaysStay": true})")), "idle");
    Common::MonoSceneManager::Instance()->SpawnAt("grove");
    Step(3);
    const Ref<FastTravelBirdStation> locked = bird("{}");
    EXPECT_EQ(state(locked), "empty");
    // With the quest still open, a player standing at the station brings no bird.
    Common::GetSceneComponent<PlayerCharacter>()->GetObject().SetPosition(locked->Position2D());
    Step(2);
    EXPECT_EQ(state(locked), "empty");
    // Switching the station off must not start an arrival either.
    locked->SetEnabled(false);
    Step();
    EXPECT_EQ(state(locked), "empty");

    // Once the fast-travel quest is complete, a bird flies in as the player comes to a locked station.
    const auto* quest = Content::Load<Common::QuestAsset>("quests/first-light");
    VelmoraGameStateManager::Instance()->Quests().SkipQuestToComplete(*quest);
    SceneObject& player = Common::GetSceneComponent<PlayerCharacter>()->GetObject();
    // The player still stands at the first station, so it is sent away to make the later approach
    // a new contact.
    player.SetPosition(Vec2(30, 30));
    Step(2);
    const Ref<FastTravelBirdStation> visited = bird("{}");
    // Shows that the completed quest alone does not bring the bird: the arrival needs the player
    // as well.
    EXPECT_EQ(state(visited), "empty");
    player.SetPosition(visited->Position2D());
    Step(2);
    EXPECT_EQ(state(visited), "arrive");
}

} // namespace Velmora
