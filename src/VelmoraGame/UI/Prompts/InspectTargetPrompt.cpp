/*
 * Shows, hides and labels a control prompt from the state of the player's inspector. Start fetches
 * the inspector and gives the follower its point; LateUpdate then polls the target and relabels
 * the prompt only when it appears or the kind of target changes.
 */
#include "VelmoraGame/UI/Prompts/InspectTargetPrompt.h"

#include "Common/ObjectInspection/ChatInspectable.h"
#include "Common/ObjectInspection/ObjectInspector.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Common/UI/UIFollowers.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/InputAction.h"
#include "VelmoraGame/Input/InputInstructionElement.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/World/Props/SceneHelpers.h"

namespace Velmora::Game {

void InspectTargetPrompt::Start() {
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    if (player && player->Body())
        inspect_ = player->Body()->inspect;
    if (player && follow)
        if (const Ref<FollowPlayerInspectPoint> point = player->GetComponentInChildren<FollowPlayerInspectPoint>())
            follow->target = point->GetObject();
    // Claiming to be shown first makes SetShown(false) go through; otherwise it would return early
    // and leave the prompt as authored.
    shown_ = true;
    SetShown(false);
}

void InspectTargetPrompt::LateUpdate() {
    const Ref<Common::IInspectable> target = inspect_ && !inspect_->IsInspecting() ? inspect_->Target() : nullptr;
    const bool talking = target && dynamic_cast<const Common::ChatInspectable*>(target.Get()) != nullptr;
    // Worked out before SetShown overwrites shown_. Going straight from a chat target to another
    // kind keeps shown_ true but flips talking, so the label changes; two chat targets in a row
    // cause no new call.
    const bool changed = target && (!shown_ || talking != talking_);
    SetShown(static_cast<bool>(target));
    if (changed && prompt)
        prompt->Show(action, talking ? talkResult : inspectResult);
    talking_ = talking;
}

void InspectTargetPrompt::SetShown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    if (prompt)
        prompt->GetObject().SetActive(shown);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::InspectTargetPrompt;

VELMORA_TYPE(InspectTargetPrompt, MonoBehaviour) {
    type.Field("follow", &InspectTargetPrompt::follow);
    type.Field("prompt", &InspectTargetPrompt::prompt);
    type.Field("action", &InspectTargetPrompt::action);
    type.Field("talkResult", &InspectTargetPrompt::talkResult);
    type.Field("inspectResult", &InspectTargetPrompt::inspectResult);
}

} // namespace Velmora
