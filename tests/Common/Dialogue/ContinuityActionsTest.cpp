/*
 * Fires continuity actions by hand, outside any graph, and checks what they do to the scene and
 * which status they end in. An action finds its target either by an id, as with characters and
 * dialogue objects, or through a reference set on it, as with triggers and toggles. The same
 * action object is fired again with changed fields, so a step in a test builds on the state the
 * previous one left.
 */
#include "Common/Dialogue/Continuity/DialogueContinuityGraph.h"
#include "Common/Dialogue/DialogueTestSupport.h"
#include "Common/DialogueTriggers/DialogueStarterTrigger.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/ObjectInspection/ChatInspectable.h"
#include "Engine/Core/Scenes.h"

namespace Velmora::Common {
namespace {

using Status = ContinuityActionNode::Status;

class ContinuityActionsTest : public DialogueTest {
protected:
    ContinuityActionsTest() { maren = AddCharacter("Maren"); }

    Ref<DialogueCharacter> maren;
};

TEST_F(ContinuityActionsTest, CharacterActionsAnimateTurnAndWarpTheNamedCharacter) {
    AnimateCharacterAction sweep;
    sweep.characterId = "Maren";
    sweep.animationId = "sweep";
    sweep.FireAction();
    EXPECT_EQ(Get<TestAnimator>(maren).Last(), "sweep (loop)");
    // The looped sweep never ends by itself, so Maren is still animating and, with
    // checkNotAnimating on by default, the wave is dropped: played stays at one entry.
    sweep.animationId = "wave";
    sweep.FireAction();
    EXPECT_EQ(Get<TestAnimator>(maren).played.size(), 1u) << "a character that animates already is left alone";
    sweep.checkNotAnimating = false;
    sweep.looped = false;
    sweep.FireAction();
    EXPECT_EQ(Get<TestAnimator>(maren).Last(), "wave");

    SetCharacterFacingDirection face;
    face.characterId = "Maren";
    for (const auto direction :
         {SetCharacterFacingDirection::Direction::Right, SetCharacterFacingDirection::Direction::Left}) {
        face.direction = direction;
        face.FireAction();
    }
    EXPECT_EQ(Get<TestMover>(maren).looks, (std::vector<Vec3>{{1, 0, 0}, {-1, 0, 0}}));

    // The well's depth differs from Maren's, which shows whether a warp carried z over: (4, 2, 3)
    // gives (4, 2, 0) at first and (4, 2, 3) with applyZPosition.
    AddObject("well", {4, 2, 3});
    WarpCharacterAction warp;
    warp.characterId = "Maren";
    warp.waypointId = "well";
    warp.FireAction();
    EXPECT_EQ(maren->GetObject().Position(), Vec3(4, 2, 0)) << "z stays unless asked";
    warp.applyZPosition = true;
    warp.FireAction();
    EXPECT_EQ(maren->GetObject().Position(), Vec3(4, 2, 3));

    face.characterId = "Nobody";
    ExpectError("Nobody");
    face.FireAction();
    EXPECT_EQ(face.status, Status::Error);
}

TEST_F(ContinuityActionsTest, ChatAndTriggerActionsRepointChatsAndFireLocalTriggers) {
    Spawn(R"({"name": "Tovin", "components": {"DialogueCharacter": {"id": "Tovin"}},
        "children": [{"name": "Chat", "components": {"ChatInspectable": {"node": "A"}}}]})");
    const Ref<ChatInspectable> chat = Scenes::FindFirst<ChatInspectable>();
    ConfigureCharacterInspectChatAction configure;
    configure.characterId = "Tovin";
    configure.nodeId = "B";
    // chatEnabled is false until set, so this switches the chat's object off, yet the node is
    // still written to it.
    configure.FireAction();
    EXPECT_FALSE(chat->GetObject().ActiveSelf());
    EXPECT_EQ(chat->node, "B");
    configure.chatEnabled = true;
    configure.nodeId = "";
    configure.FireAction();
    EXPECT_TRUE(chat->GetObject().ActiveSelf());
    EXPECT_EQ(chat->node, "B") << "an empty node keeps the chat's";
    // Maren is registered but has no ChatInspectable below her, so the failure comes from the
    // missing chat and not from an unknown id.
    configure.characterId = "Maren";
    ExpectError("has no chat to configure");
    configure.FireAction();
    EXPECT_EQ(configure.status, Status::Error);

    // Unlike the bell post, the well gets no IdTriggerContext and serves for the failing case at
    // the end.
    AddObject("well");
    const Ref<DialogueObject> bell = AddObject("bell-post");
    const Ref<IdTriggerContext> triggers = bell->GetObject().AddComponent<IdTriggerContext>();
    int rung = 0;
    triggers->Register("ring", IdTriggerContext::Action(owner, [&] { ++rung; }));
    DialogueObjectLocalTriggerAction ring;
    ring.objectId = "bell-post";
    ring.triggerId = "ring";
    ring.FireAction();
    EXPECT_EQ(rung, 1);
    ring.objectId = "well";
    ExpectError("has no id-trigger context");
    ring.FireAction();
    EXPECT_EQ(ring.status, Status::Error);
}

TEST_F(ContinuityActionsTest, TargetAndToggleActionsRepointAStarterAndSwitchEveryToggle) {
    const Ref<SceneObject> root = Spawn(
        R"({"name": "Root", "components": {"GuidObject": {"objID": "ct-starter"}, "DialogueStarterTrigger": {"node": "A"}},
        "children": [{"name": "Lamp", "components": {"TestToggle": {}}}, {"name": "Door", "components": {"TestToggle": {}}}]})");
    Step();
    SetDialogueTarget target;
    ExpectError("The dialogue target has no trigger");
    target.FireAction();
    EXPECT_EQ(target.status, Status::Error);
    // The same action succeeds once it has a trigger; the starter's node goes from A to C.
    target.trigger = root->GetComponent<DialogueStarterTrigger>();
    target.id = "C";
    target.FireAction();
    EXPECT_EQ(target.trigger->node, "C");

    MonoToggleAction toggle;
    toggle.target = root->Find("Lamp")->GetComponent<TestToggle>();
    // The empty first entry must not stop the loop over extraTargets, so the door behind it is the
    // one that is checked.
    toggle.extraTargets = {{}, root->Find("Door")->GetComponent<TestToggle>()};
    for (const auto& [mode, on] :
         {std::pair(ContinuityToggleMode::Active, true), std::pair(ContinuityToggleMode::Inactive, false)}) {
        toggle.mode = mode;
        toggle.FireAction();
        EXPECT_EQ(toggle.status, Status::Sucess);
        EXPECT_EQ(toggle.target->State(), std::optional(on));
        EXPECT_EQ(toggle.extraTargets[1]->State(), std::optional(on)) << "a broken entry is passed over";
    }
}

} // namespace
} // namespace Velmora::Common
