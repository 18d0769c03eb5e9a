/*
 * Plays whole scenes with a player in them to check the prompts and overlays that react to where
 * the player is and what is going on. JSON parts are joined by Objects and loaded with the player
 * after the session has started; the tests then move the player, inspect something or show the
 * letterbox, and let frames or time pass before reading the HUD. Fades are sampled twice, once
 * early to catch them under way and once after they should have ended.
 */
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"

#include "Common/Dialogue/DialogueBox.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/ObjectInspection/ObjectInspector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "VelmoraGame/Input/InputInstructionElement.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/UI/Prompts/FadeOverPlayer.h"
#include "VelmoraGame/UI/Prompts/InspectTargetPrompt.h"
#include "VelmoraGame/UI/Prompts/Letterbox.h"

namespace Velmora::Game {
namespace {

using PlayerPromptsTest = ItemSessionTest;

// Like the other parts it ends in a comma, so parts can be strung together without separators and
// be followed by more objects.
constexpr std::string_view Camera = R"({"name": "Main Camera", "tag": "MainCamera", "components": {"Camera": {}}},)";

// A sign to look at in the east, someone to talk to in the west, and the HUD's prompt as the HUD has it.
constexpr std::string_view Neighbours = R"(
    {"name": "Sign", "position": [4, 0], "components": {"BoxCollider2D": {"isTrigger": true},
        "GenericInteractionInspectable": {"trigger": {"type": "InstantEngineEventCallbackTrigger", "extraWait": 1}}}},
    {"name": "Maren", "position": [-4, 0], "components": {"BoxCollider2D": {"isTrigger": true},
        "ChatInspectable": {"node": "Maren_Talk"}}},
    {"name": "Hud", "components": {"Canvas": {}}, "children": [{"name": "Inspect Prompt", "components": {
        "RectTransform": {"sizeDelta": [93, 15]}, "UIFollowObject": {"offset": [0, 50]},
        "InspectTargetPrompt": {"follow": ".", "prompt": "Prompt", "action": "input/VelmoraInput#Ingame/Inspect",
            "talkResult": {"key": "prompt_talk"}, "inspectResult": {"key": "prompt_inspect"}}},
        "children": [{"name": "Prompt", "template": "ui/prompts/prompt", "active": false}]}]},)";

// A banner along the top of the screen, as the tutorial messages have it.
constexpr std::string_view Banner = R"({"name": "Hud", "components": {"Canvas": {}}, "children": [
        {"name": "Banner", "components": {"RectTransform": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
            "pivot": [0.5, 1], "sizeDelta": [320, 34], "anchoredPosition": [0, -8]},
            "CanvasGroup": {}, "FadeOverPlayer": {"group": "."}}}]},)";

// Joins the parts in the order given and adds nothing between them, so a part without its closing
// comma would break the scene's JSON.
std::string Objects(std::initializer_list<std::string_view> parts) {
    std::string objects;
    for (const std::string_view part : parts)
        objects.append(part);
    return objects;
}

TEST_F(PlayerPromptsTest, ThePromptNamesTheInspectControlOverWhatIsNearAndHidesWhileItIsInspected) {
    StartSession();
    LoadPlayerScene(Objects({Camera, Neighbours}));
    Step(3);
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    const Ref<InspectTargetPrompt> hud = Scenes::FindFirst<InspectTargetPrompt>();
    ASSERT_TRUE(player && hud);
    const Ref<InputInstructionElement> prompt = hud->prompt;
    const auto shown = [&] { return prompt->GetObject().IsActive(); };
    EXPECT_FALSE(shown()) << "nothing is near";

    // 0.4 units from the sign at x = 4 and 7.6 from Maren at x = -4, so only the sign is near.
    player->GetObject().SetPosition({3.6f, 0, 0});
    Step(3);
    ASSERT_TRUE(shown());
    EXPECT_EQ(prompt->resultTextBox->GetText(), "Inspect");
    ASSERT_TRUE(prompt->InputActionRef());
    EXPECT_EQ(prompt->InputActionRef()->Name(), "Inspect") << "the control shown is the one that inspects";

    // Inspects through the player's own component, which acts on what is near. The sign's trigger
    // has an extraWait of 1, so the inspection is still running three frames later and over after
    // another 1.5 s.
    player->Body()->inspect->Inspect({});
    Step(3);
    EXPECT_FALSE(shown()) << "while the sign is being inspected";
    Advance(1.5);
    EXPECT_TRUE(shown()) << "the sign can be inspected again";

    // The mirrored spot beside Maren: the same prompt element has to change its words from
    // inspecting to talking.
    player->GetObject().SetPosition({-3.6f, 0, 0});
    Step(3);
    ASSERT_TRUE(shown());
    EXPECT_EQ(prompt->resultTextBox->GetText(), "Talk");

    // The origin is 4 units from both neighbours, too far for either.
    player->GetObject().SetPosition({0, 0, 0});
    Step(3);
    EXPECT_FALSE(shown()) << "walked away";
}

TEST_F(PlayerPromptsTest, AMessageAlongTheTopFadesWhileThePlayerIsBehindItAndComesBack) {
    StartSession();
    LoadPlayerScene(Objects({Camera, Banner}));
    Step(3);
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    const Ref<FadeOverPlayer> banner = Scenes::FindFirst<FadeOverPlayer>();
    ASSERT_TRUE(player && banner);
    EXPECT_FALSE(banner->IsOver());
    EXPECT_FLOAT_EQ(banner->group->alpha, 1);

    // The view is 22.5 units high round the camera at the origin: its top strip is near 10 units up.
    player->GetObject().SetPosition({0, 9.5f, 0});
    // Two frames are enough for the overlap to be noticed but not for the fade to finish, and the
    // two checks below need both.
    Step(2);
    EXPECT_TRUE(banner->IsOver());
    EXPECT_GT(banner->group->alpha, banner->fadedAlpha) << "it fades, not blinks";
    Advance(0.5);
    EXPECT_FLOAT_EQ(banner->group->alpha, banner->fadedAlpha);

    // The height is unchanged and only x moves, so this shows that the banner's width is taken
    // into account as well.
    player->GetObject().SetPosition({12, 9.5f, 0});
    Advance(0.5);
    EXPECT_FALSE(banner->IsOver()) << "beside it, not behind it";
    EXPECT_FLOAT_EQ(banner->group->alpha, 1);
}

TEST_F(PlayerPromptsTest, AMessageAlongTheTopFadesWhileTheLineBoxOfASpeakerNearTheTopOverlapsIt) {
    constexpr std::string_view Speaker = R"(
        {"name": "Maren", "position": [-4, 6], "components": {"BoxCollider2D": {"isTrigger": true},
            "ChatInspectable": {"node": "Maren_Talk"}, "DialogueCharacter": {"id": "Maren"}}},)";
    StartSession();
    LoadPlayerScene(Objects({Camera, Banner, Speaker}));
    Step(3);
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    const Ref<FadeOverPlayer> banner = Scenes::FindFirst<FadeOverPlayer>();
    ASSERT_TRUE(player && banner);
    // Below the banner, head and all.
    player->GetObject().SetPosition({-3.6f, 6, 0});
    // Beside Maren at her height the player can talk to her but stays clear of the banner, so a
    // later fade can only come from the line box.
    Step(3);
    EXPECT_FALSE(banner->IsOver());

    // The box exists before the talk begins, so this one Ref follows it through opening, typing
    // and closing.
    const Ref<Common::DialogueBox> box = Common::DialogueManager::Instance()->Box();
    ASSERT_TRUE(box);
    player->Body()->inspect->Inspect({});
    // Still opening: the box shows before its first letter is typed.
    Advance(0.3);
    // Makes sure the next check really falls in the opening phase; if typing had begun, it would
    // prove nothing about the box while it opens.
    ASSERT_NE(box->CurrentState(), Common::DialogueBox::State::Typing);
    EXPECT_TRUE(banner->IsOver()) << "Maren's line box reaches up over the banner as it opens";
    Advance(1.5);
    EXPECT_TRUE(banner->IsOver()) << "Maren's line box reaches up over the banner";
    EXPECT_FLOAT_EQ(banner->group->alpha, banner->fadedAlpha);

    // Shut, the box is scaled to nothing where it stood, and the banner comes back.
    box->Hide();
    // One second leaves time for the box to close and then for the banner to fade back in.
    Advance(1);
    EXPECT_FALSE(banner->IsOver()) << "the box has closed";
    EXPECT_FLOAT_EQ(banner->group->alpha, 1);
}

TEST_F(PlayerPromptsTest, TheHudFadesOutWhileTheLetterboxIsInAndComesBackAfterIt) {
    StartSession();
    // Uses the game's own HUD and letterbox templates, so the test covers how the two are wired
    // together there and not a copy made for it.
    LoadPlayerScene(Objects({Camera, R"({"name": "Hud", "template": "ui/hud/hud"},
        {"name": "Letterbox", "template": "ui/hud/letterbox"},)"}));
    Step(3);
    const Ref<Letterbox> letterbox = Scenes::FindFirst<Letterbox>();
    const Ref<SceneObject> hud = Scenes::Find("Hud");
    ASSERT_TRUE(letterbox && hud);
    const Ref<CanvasGroup> group = hud->GetComponent<CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    letterbox->Show();
    Advance(0.1);
    // Only 0.1 s in, the HUD must still be partly visible; 0.5 s later it must be fully gone.
    EXPECT_GT(group->alpha, 0) << "it fades, not blinks";
    Advance(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable) << "its touch button cannot be pressed unseen";

    letterbox->Hide();
    // Long enough for the strips to slide out and for the HUD to return to full opacity and take
    // input again.
    Advance(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);
}

} // namespace
} // namespace Velmora::Game
