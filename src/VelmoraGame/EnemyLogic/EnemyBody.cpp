/*
 * Holds the parts and tuning values of an enemy, with little behaviour of its own. Awake links two
 * of the body's events to its trigger bus, so that raising the event also fires the matching id.
 * GetPivot looks up named child objects, and the mirroring helpers flip the body in x while
 * keeping chosen children as they were. The rest describes the fields by name, including those of
 * the three nested parameter groups.
 */
#include "VelmoraGame/EnemyLogic/EnemyBody.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Common/Movement/HierarchyRotationPivot.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Common/Timers/LocalFreezeFrame.h"
#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/Light2D.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Hitboxes/HitboxContainer.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/EnemyLogic/PlayerChecker.h"
#include "VelmoraGame/EnemyLogic/Projectiles/CurvedProjectileIndicator.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"
#include "VelmoraGame/EnemyLogic/Projectiles/SpriteChain.h"

namespace Velmora::Game {
namespace {

// Negates the scale instead of setting a sign, so the size is kept and a second call undoes the
// first: 2 becomes -2, then 2 again. y and z stay as they are.
void MirrorX(SceneObject& object) {
    Vec3 scale = object.LocalScale();
    scale.x = -scale.x;
    // The scale above is a local copy, so the object changes only once it is written back.
    object.SetLocalScale(scale);
}

} // namespace

// Only these two events reach the bus. A counter raised through perfectCounter or normalCounter
// alone fires no id, so anyCounter has to be raised as well.
void EnemyBody::Awake() {
    // The lambda captures the body, not the string, so the id is read at each firing and a later
    // change to it takes effect.
    callbacks.anyCounter.Subscribe(this, [this] { FireTrigger(callbacks.anyCounterId); });
    callbacks.stunOn.Subscribe(this, [this] { FireTrigger(callbacks.stunOnId); });
}

// Throws only when the key is missing. A key whose reference was left unset returns that empty
// reference, so callers still have to check the result.
Ref<SceneObject> EnemyBody::GetPivot(const std::string& id) const {
    const Ref<SceneObject>* pivot = pivots.Find(id);
    if (!pivot)
        throw MissingKeyError("{} has no pivot \"{}\"", GetObject().Name(), id);
    return *pivot;
}

// The bus is optional: without it the events still reach their other listeners, and only the id is
// dropped.
void EnemyBody::FireTrigger(std::string_view id) const {
    if (idTriggerContext)
        idTriggerContext->FireTrigger(id);
}

// Flips relative to the current state, so running it twice restores the body and its children.
void EnemyBody::EditorFlip() {
    MirrorX(GetObject());
    // A child inherits the body's mirroring, and a second one cancels it: with the body at -1 and
    // the child at -1, the product is 1 again.
    MirrorIgnoredChildren();
}

// Toggles the children without touching the body, so it has to run exactly once for each flip of
// the body. A missed or doubled call leaves them mirrored.
void EnemyBody::MirrorIgnoredChildren() {
    // Unset entries are skipped. A child listed twice would be mirrored twice and so end up
    // flipped along with the body.
    for (const Ref<SceneObject>& child : ignoreFlip)
        if (child)
            MirrorX(*child);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyBody;
using EnemyBodyCallbacks = EnemyBody::Callbacks;
using EnemyBodyAnimationParameters = EnemyBody::AnimationParameters;
using EnemyBodyTellParameters = EnemyBody::TellParameters;

// The two ids are the strings that Awake's subscriptions fire, while the other entries are events.
// EnemyCounteredSounds listens to perfectCounter and normalCounter.
VELMORA_TYPE(EnemyBodyCallbacks) {
    type.Field("anyCounterId", &EnemyBodyCallbacks::anyCounterId);
    type.Field("stunOnId", &EnemyBodyCallbacks::stunOnId);
    type.Field("perfectCounter", &EnemyBodyCallbacks::perfectCounter);
    type.Field("normalCounter", &EnemyBodyCallbacks::normalCounter);
    type.Field("anyCounter", &EnemyBodyCallbacks::anyCounter);
    type.Field("responseTriggered", &EnemyBodyCallbacks::responseTriggered);
    type.Field("attackPreparation", &EnemyBodyCallbacks::attackPreparation);
    type.Field("stanceChanged", &EnemyBodyCallbacks::stanceChanged);
    // Also the event that Trigger() returns, so whatever uses the body as a trigger provider
    // reacts to the same defeat.
    type.Field("defeated", &EnemyBodyCallbacks::defeated);
    type.Field("stunOn", &EnemyBodyCallbacks::stunOn);
    type.Field("stunOff", &EnemyBodyCallbacks::stunOff);
    type.Field("hitUnit", &EnemyBodyCallbacks::hitUnit);
    type.Field("kiHitNoStun", &EnemyBodyCallbacks::kiHitNoStun);
    type.Field("kiHitStun", &EnemyBodyCallbacks::kiHitStun);
    type.Field("kiHitImpact", &EnemyBodyCallbacks::kiHitImpact);
    type.Field("kiHitBraced", &EnemyBodyCallbacks::kiHitBraced);
    type.Field("kiHitAny", &EnemyBodyCallbacks::kiHitAny);
    type.Field("kiCritical", &EnemyBodyCallbacks::kiCritical);
}

VELMORA_TYPE(EnemyBodyAnimationParameters) {
    type.Field("defeat", &EnemyBodyAnimationParameters::defeat);
    type.Field("defeatPerfect", &EnemyBodyAnimationParameters::defeatPerfect);
    // Has the same default as knockback but is a separate field, so changing one animation leaves
    // the other alone.
    type.Field("stun", &EnemyBodyAnimationParameters::stun);
    // The one animation id here that is empty by default.
    type.Field("stunRecover", &EnemyBodyAnimationParameters::stunRecover);
    type.Field("recoverAnimation", &EnemyBodyAnimationParameters::recoverAnimation);
    type.Field("loopKnockback", &EnemyBodyAnimationParameters::loopKnockback);
    type.Field("knockback", &EnemyBodyAnimationParameters::knockback);
    type.Field("armedKnockback", &EnemyBodyAnimationParameters::armedKnockback);
    type.Field("chainBallChain", &EnemyBodyAnimationParameters::chainBallChain);
    type.Field("alwaysBreakChain", &EnemyBodyAnimationParameters::alwaysBreakChain);
}

VELMORA_TYPE(EnemyBodyTellParameters) {
    type.Field("ps", &EnemyBodyTellParameters::ps);
    type.Field("critPS", &EnemyBodyTellParameters::critPS);
    type.Field("heavy", &EnemyBodyTellParameters::heavy);
    type.Field("regular", &EnemyBodyTellParameters::regular);
    type.Field("blinkColor", &EnemyBodyTellParameters::blinkColor);
    type.Field("blink", &EnemyBodyTellParameters::blink);
    // A share, not seconds: at the default of 0.1, a telegraph with a lifetime of 2 seconds blinks
    // for 0.2 seconds.
    type.Field("blinkTime", &EnemyBodyTellParameters::blinkTime);
    type.Field("whiteSfx", &EnemyBodyTellParameters::whiteSfx);
    type.Field("redSfx", &EnemyBodyTellParameters::redSfx);
}

// Enemy's own methods test rb, seeker, agent and playerChecker before using them, so those calls
// cope with a body that leaves them unset.
VELMORA_TYPE(EnemyBody, MonoBehaviour) {
    type.Field("callbacks", &EnemyBody::callbacks);
    type.Field("animationPlayer", &EnemyBody::animationPlayer);
    type.Field("spriteRenderer", &EnemyBody::spriteRenderer);
    type.Field("rb", &EnemyBody::rb);
    type.Field("bodyCollider", &EnemyBody::bodyCollider);
    type.Field("extraColliders", &EnemyBody::extraColliders);
    type.Field("seeker", &EnemyBody::seeker);
    type.Field("agent", &EnemyBody::agent);
    type.Field("playerChecker", &EnemyBody::playerChecker);
    type.Field("shoveArea", &EnemyBody::shoveArea);
    type.Field("hitboxContainer", &EnemyBody::hitboxContainer);
    type.Field("stunHitbox", &EnemyBody::stunHitbox);
    type.Field("freezeFrame", &EnemyBody::freezeFrame);
    type.Field("idTriggerContext", &EnemyBody::idTriggerContext);
    type.Field("statsHolder", &EnemyBody::statsHolder);
    type.Field("baseRotationPivot", &EnemyBody::baseRotationPivot);
    type.Field("enduranceStamina", &EnemyBody::enduranceStamina);
    type.Field("dialogueCharacter", &EnemyBody::dialogueCharacter);
    // The keys are the ids that GetPivot takes.
    type.Field("pivots", &EnemyBody::pivots);
    type.Field("impacts", &EnemyBody::impacts);
    // Should list each child once, since every entry causes one mirroring.
    type.Field("ignoreFlip", &EnemyBody::ignoreFlip);
    // Separate from StaggerTime, which covers endurance hits: the defaults are 1 second here and
    // 0.5 there.
    type.Field("DisarmStaggerTime", &EnemyBody::DisarmStaggerTime);
    type.Field("DisarmKnockbackDistance", &EnemyBody::DisarmKnockbackDistance);
    type.Field("DisarmKnockbackSpeed", &EnemyBody::DisarmKnockbackSpeed);
    type.Field("StunKnockbackSpeed", &EnemyBody::StunKnockbackSpeed);
    type.Field("StunKnockbackDistance", &EnemyBody::StunKnockbackDistance);
    type.Field("StaggerTime", &EnemyBody::StaggerTime);
    type.Field("staggerArmorHitBonus", &EnemyBody::staggerArmorHitBonus);
    type.Field("staggerArmorBonusDuration", &EnemyBody::staggerArmorBonusDuration);
    // With the default of 0.7, a preparation of 2 seconds opens the window at 1.4 seconds and
    // leaves 0.6 seconds of it. A higher value makes the window start later.
    type.Field("kiCriticalWindow", &EnemyBody::kiCriticalWindow);
    // This flag and the next are plain pointers, null until set. The body doesn't own them and
    // never deletes them.
    type.Field("hasTargetVariable", &EnemyBody::hasTargetVariable);
    type.Field("kiCounterEnabledFlag", &EnemyBody::kiCounterEnabledFlag);
    // The default is a straight line from (0, 0) to (1, 1), which adds no easing: halfway along,
    // it gives 0.5.
    type.Field("pushedCurve", &EnemyBody::pushedCurve);
    type.Field("tellParameters", &EnemyBody::tellParameters);
    // The three indicator templates are plain pointers too, null until set and not owned by the
    // body.
    type.Field("aoeIndicatorTemplate", &EnemyBody::aoeIndicatorTemplate);
    type.Field("projectileIndicatorTemplate", &EnemyBody::projectileIndicatorTemplate);
    type.Field("curvedProjectileIndicatorTemplate", &EnemyBody::curvedProjectileIndicatorTemplate);
    type.Field("fleeParameters", &EnemyBody::fleeParameters);
    type.Field("arriveParameters", &EnemyBody::arriveParameters);
    type.Field("animationParameters", &EnemyBody::animationParameters);
    type.Field("bodyLight", &EnemyBody::bodyLight);
    type.Method("EditorFlip", &EnemyBody::EditorFlip);
}
} // namespace Velmora
