/*
 * Implements the parts of the player's body that need more than a stored reference: wind, id
 * triggers, mirroring and pivot lookup. The wind probe, trigger bus and flip object are optional,
 * and a body without them skips that work, whereas an unknown pivot id is an error. The look
 * vector is set elsewhere and reaches the sprite only through UpdateBodyFlip. The type
 * descriptions at the end expose the references, events and animation methods by name.
 */
#include "VelmoraGame/PlayerLogic/PlayerBody.h"

#include "Common/Buffs/BuffHolder.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/Movement/HierarchyRotationPivot.h"
#include "Common/Movement/WindArea.h"
#include "Common/ObjectInspection/ObjectInspector.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Hitboxes/KiAttackHitbox.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/BufferedInputRunner.h"
#include "VelmoraGame/PlayerLogic/ChargeAttackRunner.h"
#include "VelmoraGame/PlayerLogic/EnemyChecker.h"

namespace Velmora::Game {

// A body without a wind probe reports zero wind, the same as one whose wind is switched off, so
// callers need no check of their own.
Vec2 PlayerBody::GetWindVector() const {
    if (disableWind_ || !windCheck)
        return Vec2(0);
    return windCheck->GetWindVector();
}

void PlayerBody::FireTrigger(std::string_view id) const {
    if (idTrigger)
        idTrigger->FireTrigger(id);
}

// Setting the look vector does not mirror anything by itself; this has to run afterwards. Only the
// sign of x counts: (-0.3, 0.9) flips the body, and (0, 1) leaves it as it was.
void PlayerBody::UpdateBodyFlip() {
    if (lookVector_.x == 0)
        return;
    // Stored before the check for the flip object, so IsBodyFlipped() stays right on a body that
    // has none.
    isBodyFlipped_ = lookVector_.x < 0;
    if (!bodyFlip)
        return;
    // Keeps y and z but replaces x with exactly 1 or -1, so an x scale of 0.5 would be lost. Any
    // sizing in x belongs on another object.
    const Vec3 scale = bodyFlip->LocalScale();
    bodyFlip->SetLocalScale({isBodyFlipped_ ? -1.0f : 1.0f, scale.y, scale.z});
}

// Throws only when the id has no entry. An entry whose reference is empty is returned as it is, so
// the caller may still get an empty Ref.
Ref<SceneObject> PlayerBody::GetPivot(const std::string& id) const {
    const Ref<SceneObject>* pivot = pivots.Find(id);
    if (!pivot)
        throw MissingKeyError("The player has no pivot \"{}\"", id);
    return *pivot;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::PlayerBody;
using PlayerBodyTriggers = PlayerBody::Triggers;
using CollectItemConfigs = PlayerBody::CollectItemConfigs;

// The nested structs have descriptions of their own, as PlayerBody holds them as the single fields
// itemCollectRefs and triggers.
VELMORA_TYPE(CollectItemConfigs) {
    type.Field("defaultSfx", &CollectItemConfigs::defaultSfx);
    type.Field("sfxEmitter", &CollectItemConfigs::sfxEmitter);
    type.Field("itemImage", &CollectItemConfigs::itemImage);
}

VELMORA_TYPE(PlayerBodyTriggers) {
    type.Field("WalkStep", &PlayerBodyTriggers::WalkStep);
    type.Field("Shoved", &PlayerBodyTriggers::Shoved);
    type.Field("DashStart", &PlayerBodyTriggers::DashStart);
    type.Field("StationaryBlockStart", &PlayerBodyTriggers::StationaryBlockStart);
    type.Field("AttackDashStart", &PlayerBodyTriggers::AttackDashStart);
    type.Field("ShootAttackStart", &PlayerBodyTriggers::ShootAttackStart);
    type.Field("TriedDashWithNoStamina", &PlayerBodyTriggers::TriedDashWithNoStamina);
    type.Field("DashHit", &PlayerBodyTriggers::DashHit);
    type.Field("DashHitPartial", &PlayerBodyTriggers::DashHitPartial);
    type.Field("DashHitPerfect", &PlayerBodyTriggers::DashHitPerfect);
    type.Field("DashHitKeyframe", &PlayerBodyTriggers::DashHitKeyframe);
    type.Field("PartialDashKeyframe", &PlayerBodyTriggers::PartialDashKeyframe);
    type.Field("PerfectDashHitKeyframe", &PlayerBodyTriggers::PerfectDashHitKeyframe);
    type.Field("ItemUseStart", &PlayerBodyTriggers::ItemUseStart);
    type.Field("ItemUseFinish", &PlayerBodyTriggers::ItemUseFinish);
    type.Field("ItemUseCancel", &PlayerBodyTriggers::ItemUseCancel);
    type.Field("DeathAnimationStart", &PlayerBodyTriggers::DeathAnimationStart);
    type.Field("EnteredEncounter", &PlayerBodyTriggers::EnteredEncounter);
    type.Field("EncounterOver", &PlayerBodyTriggers::EncounterOver);
}

// The look vector, the wind switch and the flip flag are not described here; they are run-time
// state that starts from the defaults in the class.
VELMORA_TYPE(PlayerBody, MonoBehaviour) {
    type.Field("inspect", &PlayerBody::inspect);
    type.Field("enemyChecker", &PlayerBody::enemyChecker);
    type.Field("health", &PlayerBody::health);
    type.Field("stamina", &PlayerBody::stamina);
    // Has the same component type as stamina, so the compiler would not notice if the two were
    // swapped.
    type.Field("energy", &PlayerBody::energy);
    type.Field("stats", &PlayerBody::stats);
    type.Field("buffs", &PlayerBody::buffs);
    type.Field("dashAttackHitbox", &PlayerBody::dashAttackHitbox);
    type.Field("inputRunner", &PlayerBody::inputRunner);
    type.Field("chargeRunner", &PlayerBody::chargeRunner);
    type.Field("rb", &PlayerBody::rb);
    type.Field("bodyFlip", &PlayerBody::bodyFlip);
    type.Field("baseRotationPivot", &PlayerBody::baseRotationPivot);
    type.Field("throwSpot", &PlayerBody::throwSpot);
    type.Field("itemCollectRefs", &PlayerBody::itemCollectRefs);
    type.Field("animator", &PlayerBody::animator);
    type.Field("dialogueAnimator", &PlayerBody::dialogueAnimator);
    type.Field("dialogueCharacter", &PlayerBody::dialogueCharacter);
    type.Field("idTrigger", &PlayerBody::idTrigger);
    type.Field("dashParticles", &PlayerBody::dashParticles);
    type.Field("triggers", &PlayerBody::triggers);
    type.Field("pivots", &PlayerBody::pivots);
    type.Field("windCheck", &PlayerBody::windCheck);
    type.Field("disableStatusContinuity", &PlayerBody::disableStatusContinuity);
    // These methods are described by name because animation clips call them; renaming one must
    // keep the string in step with the clips.
    type.Method("FireIdTrigger", &PlayerBody::FireIdTrigger);
    type.Method("OnWalkStep", &PlayerBody::OnWalkStep);
    type.Method("TestDashHitKeyframe", &PlayerBody::TestDashHitKeyframe);
}
} // namespace Velmora
