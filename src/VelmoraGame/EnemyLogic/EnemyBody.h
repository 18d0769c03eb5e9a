#pragma once

#include "Common/Utils/GenericDictionary.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "RilletTools/Interactables/ITriggerProvider.h"
#include "VelmoraGame/EnemyLogic/States/EnemyMovementParameters.h"

#include <string>
#include <vector>

namespace Velmora {
class AudioEventEmitter;
class Collider2D;
class Light2D;
class NavMeshAgent;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
} // namespace Velmora

namespace Velmora::Common {
class CallbackAnimationPlayer;
class DialogueCharacter;
class FlagVariable;
class FlockingSeeker2D;
class HierarchyRotationPivot;
class IdTriggerContext;
class LocalFreezeFrame;
class StatsHolder;
} // namespace Velmora::Common

namespace Velmora::Game {

class CounterableHitbox;
class CurvedProjectileIndicator;
class HitboxContainer;
class PlayerChecker;
class ProjectileIndicator;
class SpriteChain;
class Stamina;

/// The component bundle and tuning of an enemy's scene object: the parts that its logic object drives.
class EnemyBody final : public MonoBehaviour, public RilletTools::ITriggerProvider {
public:
    /// Events that content wires to sounds and effects.
    struct Callbacks {
        /// Fired on the body's bus by every counter.
        std::string anyCounterId = "countered";
        /// Fired on the body's bus when a stun begins.
        std::string stunOnId = "stun-on";
        Event<> perfectCounter;
        Event<> normalCounter;
        Event<> anyCounter;
        Event<> responseTriggered;
        Event<> attackPreparation;
        Event<> stanceChanged;
        Event<> defeated;
        Event<> stunOn;
        Event<> stunOff;
        Event<> hitUnit;
        Event<> kiHitNoStun;
        Event<> kiHitStun;
        Event<> kiHitImpact;
        Event<> kiHitBraced;
        Event<> kiHitAny;
        Event<> kiCritical;
    };

    /// Animation ids of the states that react to hits.
    struct AnimationParameters {
        std::string defeat = "disarm-react";
        std::string defeatPerfect = "disarm-react-perfect";
        std::string stun = "knockback";
        /// Empty: the stun ends without an animation.
        std::string stunRecover;
        std::string recoverAnimation = "recover";
        bool loopKnockback = true;
        std::string knockback = "knockback";
        std::string armedKnockback = "knockback-armed";
        /// The chain drawn from the enemy to its ball, when it has one.
        Ref<SpriteChain> chainBallChain;
        bool alwaysBreakChain = false;
    };

    /// The attack telegraph: its particles, colours and warning sounds.
    struct TellParameters {
        Ref<ParticleSystem> ps;
        /// The critical-window effect.
        Ref<ParticleSystem> critPS;
        Color heavy;
        Color regular;
        /// Shown when the critical window opens.
        Color blinkColor;
        /// The closing colour key sits at the end of the lifetime, else at its start.
        bool blink = true;
        /// Length of the blink, as a share of the telegraph's lifetime.
        float blinkTime = 0.1f;
        /// Warning of a regular attack, when set.
        Ref<AudioEventEmitter> whiteSfx;
        /// Warning of a heavy attack.
        Ref<AudioEventEmitter> redSfx;
    };

    Callbacks callbacks;
    Ref<Common::CallbackAnimationPlayer> animationPlayer;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Rigidbody2D> rb;
    Ref<Collider2D> bodyCollider;
    std::vector<Ref<Collider2D>> extraColliders;
    Ref<Common::FlockingSeeker2D> seeker;
    Ref<NavMeshAgent> agent;
    /// Gives the enemy its target.
    Ref<PlayerChecker> playerChecker;
    /// The range of the shove.
    Ref<PlayerChecker> shoveArea;
    Ref<HitboxContainer> hitboxContainer;
    /// Shown while stunned; the player counters it.
    Ref<CounterableHitbox> stunHitbox;
    /// Hit-stop of the enemy's animator.
    Ref<Common::LocalFreezeFrame> freezeFrame;
    Ref<Common::IdTriggerContext> idTriggerContext;
    /// Holds the stat "StaggerArmor".
    Ref<Common::StatsHolder> statsHolder;
    /// Tilts the body towards the look direction.
    Ref<Common::HierarchyRotationPivot> baseRotationPivot;
    /// The endurance meter.
    Ref<Stamina> enduranceStamina;
    Ref<Common::DialogueCharacter> dialogueCharacter;
    Common::GenericDictionary<std::string, Ref<SceneObject>> pivots;
    /// Rotated towards the last impact.
    Ref<SceneObject> impacts;
    /// Children mirrored back on every flip, so that they keep their look.
    std::vector<Ref<SceneObject>> ignoreFlip;
    /// Stagger after a counter that leaves the enemy standing, in seconds.
    float DisarmStaggerTime = 1;
    float DisarmKnockbackDistance = 5;
    /// Dash speed of every stagger knockback without a speed of its own.
    float DisarmKnockbackSpeed = 7;
    /// Dash speed of the knockback that opens a stun, and of knockbacks while stunned.
    float StunKnockbackSpeed = 7;
    /// Smallest knockback distance of an endurance hit that leaves the enemy stunned.
    float StunKnockbackDistance = 3;
    /// Stagger after an endurance hit whose impact reaches the stagger armour, in seconds.
    float StaggerTime = 0.5f;
    /// Stagger armour added while the revenge bonus runs.
    int staggerArmorHitBonus = 1;
    /// Seconds the revenge bonus runs after a stagger.
    float staggerArmorBonusDuration = 3;
    /// Default start of the critical window, as a share of an attack's preparation.
    float kiCriticalWindow = 0.7f;
    /// Up while the enemy has a target in combat, and while it runs a combat action.
    Common::FlagVariable* hasTargetVariable = nullptr;
    /// The global switch of the critical window.
    Common::FlagVariable* kiCounterEnabledFlag = nullptr;
    /// Easing of every knockback dash.
    AnimationCurve pushedCurve = AnimationCurve::Linear(0, 0, 1, 1);
    TellParameters tellParameters;
    SceneObject* aoeIndicatorTemplate = nullptr;
    const ProjectileIndicator* projectileIndicatorTemplate = nullptr;
    const CurvedProjectileIndicator* curvedProjectileIndicatorTemplate = nullptr;
    FleeParameters fleeParameters;
    ArriveParameters arriveParameters;
    AnimationParameters animationParameters;
    /// Faded in on arrival, when set.
    Ref<Light2D> bodyLight;

    /// The defeat, for triggers below the body.
    Event<>& Trigger() override { return callbacks.defeated; }
    /// Throws MissingKeyError for an unknown id.
    Ref<SceneObject> GetPivot(const std::string& id) const;
    /// Fires the id on the body's bus; nothing when it has none.
    void FireTrigger(std::string_view id) const;
    /// Mirrors the body in x, and every ignoreFlip child back.
    void EditorFlip();
    /// Mirrors every ignoreFlip child in x.
    void MirrorIgnoredChildren();

private:
    VELMORA_DESCRIBED;
    void Awake() override;
};

} // namespace Velmora::Game
