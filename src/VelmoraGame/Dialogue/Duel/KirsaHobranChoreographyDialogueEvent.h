#pragma once

#include "Common/Dialogue/DialogueObject.h"
#include "Common/Utils/GenericDictionary.h"
#include "Engine/Core/Math.h"

#include <memory>
#include <vector>

namespace Velmora::Common {
class DialogueCharacter;
class DialogueManager;
class IdTriggerContext;
} // namespace Velmora::Common

namespace Velmora::Game {

class Enemy;

/// The scripted fight of a cutscene: the opponent dashes in and grabs the player character, throws it across the
/// arena, dashes to striking distance and lands a killing swipe, and the player character dies. It all runs through
/// the characters' movers, animators and id triggers, so the animation events of the real fight drive it; the script
/// goes on when the choreography has finished. The strike animation must raise "huge-swipe-hit".
class KirsaHobranChoreographyDialogueEvent : public Common::DialogueObject {
public:
    static constexpr const char* StrikeTrigger = "huge-swipe-hit";
    static constexpr const char* FakeHitTrigger = "took-hit-fake";
    /// Distances below this count as none.
    static constexpr float MinDistance = 1e-5f;

    std::string idHobran = "Hobran";
    std::string idKirsa = "Kirsa";
    float dashSpeed = 15;
    /// Empty: the opponent's own walk.
    std::string dashAnimation;
    /// The grab spot beside the player character, mirrored in x as the second choice.
    Vec3 grabOffset{0};
    std::string grabAnimation = "grab";
    std::string grabbedAnimation = "disabled";
    float grabStayTime = 1.5f;
    float targetThrowDistance = 7;
    /// Where the thrown one starts beside the opponent, mirrored in x when the opponent faces left.
    Vec3 throwOffset{0};
    std::string throwAnimation = "throw";
    std::vector<Ref<SceneObject>> throwSpots;
    std::string thrownAnimation = "knockback";
    std::string downAnimation = "knockdown-down";
    float throwSpeed = 20;
    std::string prepAnimation = "prep";
    std::string hitAnimation = "prep";
    std::string dieAnimation = "prep";
    std::string killHitbox = "huge-swipe";
    float killHitDistance = 2.5f;
    /// Extra reactions to the opponent's id triggers while the duel runs.
    Common::GenericDictionary<std::string, Event<>> hobranTriggers;

    void RunWithCallback(Callback<> callback) override;
    void OnComplete();

    // The geometry of the choreography, from the characters' positions now.
    Vec3 FindGrabPosition() const;
    bool GrabFlip(Vec3 grabPosition) const;
    Vec3 FindThrowPosition() const;
    Vec3 FindKillPosition() const;
    float GetDistanceToIdealThrow(Vec3 kirsaPos, Vec3 throwPos) const;
    /// Shows the strike's volume as one that cannot be countered.
    void EnsureHitboxIsRed();

    Ref<Common::DialogueCharacter> Kirsa() const { return kirsa_; }
    Ref<Common::DialogueCharacter> Hobran() const { return hobran_; }
    /// Finds the two characters; throws when one is missing.
    void FindCharacters();
    /// The characters, their trigger buses and the opponent's enemy; throws when one is missing.
    void FindCast();

private:
    VELMORA_DESCRIBED;

    Routine ChoreographyRoutine();
    Routine WaitWhileBlocked();
    void Block() { blocked_ = true; }
    void Unblock() { blocked_ = false; }
    void RegisterHobranTriggers();
    void DeregisterHobranTriggers();
    void StartDeath();

    Ref<Common::DialogueManager> dialogueManager_;
    Callback<> endCallback_;
    Ref<Common::DialogueCharacter> kirsa_;
    Ref<Common::DialogueCharacter> hobran_;
    Ref<Common::IdTriggerContext> hobranTriggerContext_;
    Ref<Common::IdTriggerContext> kirsaTriggerContext_;
    Ref<Enemy> hobranEnemy_;
    /// One relay per extra trigger, so that each can be taken off the bus again.
    std::vector<std::unique_ptr<Object>> relays_;
    bool blocked_ = false;
};

} // namespace Velmora::Game
