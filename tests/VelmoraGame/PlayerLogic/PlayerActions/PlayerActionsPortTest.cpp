/*
 * Presses keys in the loaded walk scene and checks which action node the player's action
 * controller is running afterwards. The fixture loads the scene, steps three frames and only then
 * looks up the player, through which the controller is reached. Input goes in before a step, and
 * the result is read once that step has run.
 */
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/InputTest.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"

namespace Velmora {
namespace {

using namespace Game;

/// The player in its clearing, with the input maps enabled.
class PlayerActionsPortTest : public InputTest {
public:
    PlayerActionsPortTest() {
        Scenes::Load("walk");
        Step(3);
        player = Common::MonoScene::Current()->GetSceneComponent<PlayerCharacter>();
    }

    PlayerActionsController& Actions() const { return *player->Impl().ActionsController(); }
    std::string Current() const {
        // With no action running the answer is an empty string, so a press that did nothing shows
        // up as a plain mismatch.
        const PlayerActionNodeBase* node = Actions().CurrentAction();
        return node ? node->Name() : std::string{};
    }

    Ref<PlayerCharacter> player;
};

TEST_F(PlayerActionsPortTest, APressReachesTheMovesetInTheFrameItArrives) {
    ASSERT_TRUE(player);
    EXPECT_EQ(Actions().startingOptions().size(), 11u);
    Key("z", true);
    Step(1);
    EXPECT_EQ(Current(), "attack-1");
    Key("z", false);
    Step(12); // into the first swing's cancel window
    Key("z", true);
    Step(1);
    EXPECT_EQ(Current(), "attack-2") << "the second press continues the combo";
}

} // namespace
} // namespace Velmora
