#pragma once

#include "Common/Movement/IMovingChar.h"
#include "Common/Utils/GenericDictionary.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <string>
#include <vector>

namespace Velmora {
class Animator;
class AudioEventEmitter;
class UiImage;
class ParticleSystem;
class Rigidbody2D;
} // namespace Velmora

namespace Velmora::Common {
class BuffHolder;
class HierarchyRotationPivot;
class DialogueAnimationControllerAnimator;
class DialogueCharacter;
class IdTriggerContext;
class ObjectInspector;
class StatsHolder;
class WindAreaChecker;
} // namespace Velmora::Common

namespace Velmora::Game {

class BufferedInputRunner;
class EnemyChecker;
class KiAttackHitbox;
class ChargeAttackRunner;
class Health;
class Stamina;

/// The component bundle of the player's scene object, and the character that the force model moves.
class PlayerBody final : public MonoBehaviour, public Common::IMovingChar {
public:
    /// Events that content wires to sounds, effects and the HUD.
    struct Triggers {
        Event<> WalkStep;
        Event<> Shoved;
        Event<> DashStart;
        Event<> StationaryBlockStart;
        Event<> AttackDashStart;
        Event<> ShootAttackStart;
        Event<> TriedDashWithNoStamina;
        Event<> DashHit;
        Event<> DashHitPartial;
        Event<> DashHitPerfect;
        Event<> DashHitKeyframe;
        Event<> PartialDashKeyframe;
        Event<> PerfectDashHitKeyframe;
        Event<> ItemUseStart;
        Event<> ItemUseFinish;
        Event<> ItemUseCancel;
        Event<> DeathAnimationStart;
        Event<> EnteredEncounter;
        Event<> EncounterOver;
    };

    /// What the show of a received item needs of the body.
    struct CollectItemConfigs {
        /// The sound of a show that names none of its own.
        std::string defaultSfx;
        Ref<AudioEventEmitter> sfxEmitter;
        /// Shows the received item's sprite.
        Ref<UiImage> itemImage;
    };

    /// The inspection probe.
    Ref<Common::ObjectInspector> inspect;
    /// The enemies in reach of aim assist.
    Ref<EnemyChecker> enemyChecker;
    Ref<Health> health;
    Ref<Stamina> stamina;
    Ref<Stamina> energy;
    Ref<Common::StatsHolder> stats;
    Ref<Common::BuffHolder> buffs;
    /// The attack volume of the player's attack animations.
    Ref<KiAttackHitbox> dashAttackHitbox;
    Ref<BufferedInputRunner> inputRunner;
    Ref<ChargeAttackRunner> chargeRunner;
    Ref<Rigidbody2D> rb;
    /// Its x scale mirrors the sprite.
    Ref<SceneObject> bodyFlip;
    Ref<Common::HierarchyRotationPivot> baseRotationPivot;
    Ref<SceneObject> throwSpot;
    CollectItemConfigs itemCollectRefs;
    Ref<Animator> animator;
    Ref<Common::DialogueAnimationControllerAnimator> dialogueAnimator;
    /// Its id is the player's dialogue id: "Kirsa", or the override preset's.
    Ref<Common::DialogueCharacter> dialogueCharacter;
    Ref<Common::IdTriggerContext> idTrigger;
    std::vector<Ref<ParticleSystem>> dashParticles;
    Triggers triggers;
    /// Spawn points of projectiles and effects.
    Common::GenericDictionary<std::string, Ref<SceneObject>> pivots;
    Ref<Common::WindAreaChecker> windCheck;
    /// Health and energy are not carried across a portal.
    bool disableStatusContinuity = false;

    Ref<Rigidbody2D> Rigidbody() const override { return rb; }
    Vec2 LookVector() const override { return lookVector_; }
    void SetLookVector(Vec2 look) override { lookVector_ = look; }
    /// None while the wind is switched off.
    Vec2 GetWindVector() const override;
    bool DisableWind() const { return disableWind_; }
    void SetDisableWind(bool disable) { disableWind_ = disable; }
    bool IsBodyFlipped() const { return isBodyFlipped_; }

    /// Fires the id on the body's bus; nothing when it has none.
    void FireTrigger(std::string_view id) const;
    /// Mirrors the body to the side it looks to; looking straight up or down keeps the side.
    void UpdateBodyFlip();
    /// Throws MissingKeyError for an unknown id.
    Ref<SceneObject> GetPivot(const std::string& id) const;

    // Animation events.
    /// Fires the id on the body's bus, for clips: "counter-end", "item-collect-keyframe".
    void FireIdTrigger(std::string id) { FireTrigger(id); }
    void OnWalkStep() { triggers.WalkStep.Invoke(); }
    void TestDashHitKeyframe() { triggers.DashHitKeyframe.Invoke(); }

private:
    VELMORA_DESCRIBED;

    Vec2 lookVector_{1, 0};
    bool disableWind_ = false;
    bool isBodyFlipped_ = false;
};

} // namespace Velmora::Game
