#pragma once

#include "Common/Interactables/ObjectTrigger.h"
#include "Common/NodeGraphs/GraphContext.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "RilletTools/Interactables/MonoTrigger.h"

#include <string>
#include <vector>

// Small components that scene authors put on or under an encounter: they start it, follow its events, and reward,
// save or advance a quest when it is won. None of them changes the encounter.

namespace Velmora::Common {
class InventoryItemBase;
class InventorySet;
class QuestAsset;
} // namespace Velmora::Common

namespace Velmora::Game {

class Checkpoint;
class Encounter;
class ItemDropTrigger;
class Enemy;
class PlayerCharacter;

enum class EncounterRewardDropMode { LastEnemyPosition = 0, PlayerPosition = 1, SpecificPosition = 2 };
VELMORA_ENUM(EncounterRewardDropMode, LastEnemyPosition, PlayerPosition, SpecificPosition);

/// Gives its rewards when the encounter on its object has shown its ending: each of its drop triggers drops where the
/// drop mode says, then its item is shown by the notification manager and picked up. A fight that had been won
/// before rewards only with `enabledOnRepeatFights`.
class EncounterReward final : public MonoBehaviour {
public:
    bool enabledOnRepeatFights = false;
    /// Shows the item with the full collect animation whatever its collect mode.
    bool forceFullAnimation = false;
    EncounterRewardDropMode dropMode = EncounterRewardDropMode::LastEnemyPosition;
    Ref<SceneObject> dropPosition;
    bool useDropPositionOffset = false;
    Vec3 dropPositionOffset{};
    const Common::InventoryItemBase* item = nullptr;
    std::vector<Ref<ItemDropTrigger>> itemDrops;

    /// Where a drop of this reward lands; errors are logged and land at the reward's own position.
    Vec3 DropPosition() const;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void OnEndingAnimationFinished(Ref<Encounter> encounter);

    Ref<Encounter> encounter_;
};

/// Raises wired events for the encounter's plain ones, and switches objects off when combat starts.
class EncounterEvents final : public MonoBehaviour {
public:
    /// The one in its parents when not set.
    Ref<Encounter> encounter;
    Event<> TriggeredEvent;
    Event<> CombatStartedEvent;
    Event<> EndingAnimationFinishedEvent;
    Event<> EndingCompleteEvent;
    Event<> CombatHasBeenDefeatedEvent;
    Event<> CombatFailedEvent;
    std::vector<Ref<SceneObject>> disableAtEncounterStart;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnCombatStarted(Ref<Encounter> encounter);
};

/// Starts the encounter in its parents when the player walks in.
class EncounterTrigger final : public Common::ObjectTrigger<PlayerCharacter> {
protected:
    void OnTriggered(const Ref<PlayerCharacter>& player) override;

private:
    VELMORA_DESCRIBED;

    void Awake() override;

    Ref<Encounter> encounter_;
};

/// Wakes a hidden group of enemies outside any encounter.
class AmbushTrigger final : public RilletTools::MonoTrigger {
public:
    Event<> onTriggeredEvent;

protected:
    void OnAwake() override;
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;

    std::vector<Ref<Enemy>> enemies_;
};

/// Switches objects and components on for the fight (off with `invert`), and back after its ending unless
/// `stayActiveAfter`.
class ActivateWhileInEncounter final : public MonoBehaviour {
public:
    enum class StartMode { EncounterTriggered = 0, EncounterCombatStarted = 1 };

    bool self = false;
    StartMode startMode = StartMode::EncounterTriggered;
    std::vector<Ref<SceneObject>> others;
    std::vector<Ref<MonoBehaviour>> components;
    bool invert = false;
    bool stayActiveAfter = false;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;
    void OnStarted(Ref<Encounter> encounter);
    void OnFinished(Ref<Encounter> encounter);
    void Apply(bool value);

    Ref<Encounter> encounter_;
};

VELMORA_ENUM(ActivateWhileInEncounter::StartMode, EncounterTriggered, EncounterCombatStarted);

/// Follows one wave of an encounter by index: switches objects on while it runs and raises Started and Finished.
class FireEventOnEncounterWave final : public MonoBehaviour {
public:
    Ref<Encounter> encounterOverride;
    int waveIndex = 0;
    std::vector<Ref<SceneObject>> toggleObjects;
    Event<> Started;
    Event<> Finished;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;
    void OnWaveStarted(int index);
    void OnWaveFinished(int index);

    Ref<Encounter> encounter_;
};

/// Names one step of a quest, and offers the quest's step ids to authoring tools (cached until edited).
class QuestStepAdvance : public Common::IIdSetSource {
public:
    const Common::QuestAsset* quest = nullptr;
    std::string stepID;

    std::vector<std::string> GetIds() const override;
    /// Fires the step's advance trigger; throws MissingKeyError when the quest has no such step.
    void FireAdvance() const;

protected:
    mutable std::vector<std::string> _idsCache;
};

/// Advances a quest step once the encounter on its object has shown its ending.
class AdvanceQuestStepAfterEncounter final : public MonoBehaviour, public QuestStepAdvance {
private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnEndingAnimationFinished(Ref<Encounter> encounter);
};

/// Advances a quest step when fired.
class AdvanceQuestStepTrigger final : public RilletTools::MonoTrigger, public QuestStepAdvance {
protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

/// Saves at its checkpoint once the encounter (the one in its parents unless set) is complete.
class SaveAfterEncounter final : public MonoBehaviour {
public:
    Ref<Checkpoint> checkpoint;
    Ref<Encounter> encounter;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnEndingComplete(Ref<Encounter> encounter);
};

} // namespace Velmora::Game
