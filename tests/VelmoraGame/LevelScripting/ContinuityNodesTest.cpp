#include "VelmoraGame/LevelScripting/ContinuityNodes.h"
#include "Common/Dialogue/DialogueTestSupport.h"
#include "VelmoraGame/Audio/MusicManager.h"

namespace Velmora::Game {
namespace {

using Common::ContinuityActionNode;
using Common::DialogueTest;

class ContinuityNodesTest : public DialogueTest {};

TEST_F(ContinuityNodesTest, APresetSwitchReplacesTheCharactersLookAndMayKeepWhatItLeavesEmpty) {
    struct Case {
        bool dontOverrideToEmpty;
        std::string walk;
    };
    for (const Case& test : {Case{true, "walk"}, Case{false, ""}}) {
        SCOPED_TRACE(test.dontOverrideToEmpty);
        UseScript("=== Start\nHello.\n");
        const Ref<Common::DialogueCharacter> tovin = AddCharacter("Tovin");
        CharacterPresetSwitchAction action;
        action.characterId = "Tovin";
        action.dontOverrideToEmpty = test.dontOverrideToEmpty;
        action.talkAnimation = "chatter";
        action.walkAnimation = "";
        action.overrideName = true;
        action.name = "Old Tovin";
        action.resetToIdle = true;
        action.FireAction();
        EXPECT_EQ(action.status, ContinuityActionNode::Status::Sucess);
        EXPECT_EQ(tovin->talkAnimation, "chatter");
        EXPECT_EQ(tovin->walkAnimation, test.walk);
        EXPECT_EQ(tovin->DisplayName(), "Old Tovin");
        EXPECT_EQ(Get<Common::TestAnimator>(tovin).Last(), "idle (loop)");
    }
}

TEST_F(ContinuityNodesTest, AnUnknownCharacterFailsTheActionWithoutStoppingTheGraph) {
    CharacterPresetSwitchAction action;
    action.characterId = "Nobody";
    ExpectError("Nobody");
    action.FireAction();
    EXPECT_EQ(action.status, ContinuityActionNode::Status::Error);
}

TEST_F(ContinuityNodesTest, StoppingMyMusicLeavesAnotherPlaying) {
    MusicManager& music = *MusicManager::Instance();
    music.PlayMusic("event:/Music/Title", true);
    Step(2);
    MusicToggleAction stop;
    stop.eventId = "event:/Music/Battle";
    stop.mode = MusicToggleAction::Mode::StopMyEvent;
    stop.FireAction();
    Step(2);
    EXPECT_TRUE(music.IsPlayedMusic("event:/Music/Title"));
    stop.mode = MusicToggleAction::Mode::StopAnyEvent;
    stop.FireAction();
    Step(2);
    EXPECT_FALSE(music.IsPlayedMusic("event:/Music/Title"));
}

} // namespace
} // namespace Velmora::Game
