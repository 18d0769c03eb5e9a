#pragma once

#include "Common/StateMachines/StateMachine.h"
#include "Engine/Core/Component.h"
#include "Engine/Tweens/Ease.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora {
class Animator;
class SpriteRenderer;
} // namespace Velmora

namespace Velmora::Game {

class PlayerCharacter;
class PlayerChecker;
class WildlifeAIBrainNode;
class WildlifeAIGraph;
class WildlifeActionNode;

/// A small animal that idles, now and then does one of the idle actions of its graph's brain, and flees for good
/// when its player checker finds the player (if its brain lets it run away).
class WildlifeAnimal : public MonoBehaviour {
public:
    struct MovementSetup {
        std::string animation = "walk";
        float roamBaseDistance = 2;
        /// Units per second.
        float speed = 5;
        Ease easing = Ease::Linear;
    };

    struct RunawaySetup {
        bool enabled = false;
        std::string animation = "walk";
        float distance = 2;
        /// Sideways from the flight, or up when the flight is mostly sideways.
        float yOffset = 0;
        float zOffset = 0;
        float speed = 5;
        Ease easing = Ease::Linear;
    };

    class State;
    class IdleState;
    class NodeActionState;
    template <class TNode>
    class NodeActionStateOf;
    class RunAwayState;

    class StateMachine : public Common::StateMachine<WildlifeAnimal*, State> {
    protected:
        std::shared_ptr<State> DefaultState() override;
    };

    const WildlifeAIGraph* graph = nullptr;

    const WildlifeAIBrainNode* AiBrain() const { return aiBrain_; }
    const std::vector<const WildlifeActionNode*>& IdleActionNodes() const { return idleActionNodes_; }
    const Ref<Animator>& GetAnimator() const { return animator_; }
    const Ref<SpriteRenderer>& GetSpriteRenderer() const { return spriteRenderer_; }
    const Ref<PlayerCharacter>& Player() const { return player_; }
    Vec3 StartPos() const { return startPos_; }
    const std::shared_ptr<State>& CurrentState() const { return stateMachine_.CurrentState(); }
    /// The current state's debug name, or "null".
    std::string _DebugStateName() const;

    /// Hears the player checker: a player found makes the current state react.
    void FoundPlayer(Ref<ICountererUnit> unit);

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void Update() override;

    StateMachine stateMachine_;
    Vec3 startPos_{};
    const WildlifeAIBrainNode* aiBrain_ = nullptr;
    std::vector<const WildlifeActionNode*> idleActionNodes_;
    Ref<Animator> animator_;
    Ref<SpriteRenderer> spriteRenderer_;
    Ref<PlayerChecker> playerChecker_;
    Ref<PlayerCharacter> player_;
};

/// Which way an action turns the animal's sprite.
enum class LookDirection { Same = 0, Opposite = 1, Left = 2, Right = 3 };
VELMORA_ENUM(LookDirection, Same, Opposite, Left, Right);

/// What every state of an animal can do with it.
class WildlifeAnimal::State : public Common::State<WildlifeAnimal*, State> {
public:
    /// Each frame.
    virtual void Update() {}
    /// The player came close: by default the animal flees, when its brain lets it.
    virtual void OnFoundPlayer();

    using LookDirection = Game::LookDirection;

protected:
    WildlifeAnimal& Animal() const { return *Context(); }
    Animator* GetAnimator() const;
    SpriteRenderer* GetSpriteRenderer() const;
    const WildlifeAIBrainNode& Brain() const;
    const MovementSetup& Movement() const;
    Vec3 CurrentPosition() const { return Animal().Position(); }
    Vec3 BasePosition() const { return Animal().StartPos(); }
    void Play(const std::string& animation) const;

    /// Mirrors the sprite exactly when the target lies left of the animal; unmirrored sprites face right.
    void LookAt(Vec3 target) const;
    void Flip() const;
    /// Throws OutOfRangeError for a value that is none of the four.
    void SetFlip(LookDirection direction) const;
    /// A point beyond the start, seen from the animal, so that roaming swings back and forth across the start.
    Vec3 GetNextRoamDestiny() const;
};

class WildlifeAnimal::IdleState : public State {
public:
    float Interval() const { return interval_; }

private:
    void Begin() override;
    void Update() override;

    float interval_ = 0;
};

/// A state made by an action node; finishing it moves on to the node's follow-up, or back to idling.
class WildlifeAnimal::NodeActionState : public State {
public:
    explicit NodeActionState(const WildlifeActionNode& node) : node_(&node) {}

    const WildlifeActionNode& Node() const { return *node_; }
    bool Finished() const { return finished_; }
    /// Ends the action; from a state that was already left it changes nothing.
    void Finish();

protected:
    void End() override;
    /// Left before it finished.
    virtual void OnCancel() {}

private:
    const WildlifeActionNode* node_;
    bool finished_ = false;
};

/// The same, keeping its node under its own type.
template <class TNode>
class WildlifeAnimal::NodeActionStateOf : public NodeActionState {
public:
    explicit NodeActionStateOf(const TNode& node) : NodeActionState(node), typedNode_(&node) {}
    const TNode& TypedNode() const { return *typedNode_; }

private:
    const TNode* typedNode_;
};

/// Flies or runs away from the player, fading out at the end of the flight, and then removes the animal.
class WildlifeAnimal::RunAwayState : public State {
public:
    /// Seconds of fading at the end of a flight.
    static constexpr float FadeTime = 0.5f;

    /// When the fade starts within a flight of `flightSeconds`, and how long it lasts.
    static std::pair<float, float> FadeTiming(float flightSeconds);

private:
    void Begin() override;
    void OnFoundPlayer() override {}
};

} // namespace Velmora::Game
