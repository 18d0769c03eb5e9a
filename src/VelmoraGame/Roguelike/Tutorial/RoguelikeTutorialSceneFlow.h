#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

#include <memory>
#include <string>
#include <vector>

// The scene side of the roguelike tutorial: one small flow per step, built from authored parameters when the
// tutorial scene starts. The start flow sets a fresh tutorial up, a combat flow follows one tutorial fight and
// advances its quest, the heal flow teaches drinking tea, and the end flow leaves once the final quest completes.

namespace Velmora::Common {
class InventoryItemBase;
class QuestAsset;
class QuestRunner;
} // namespace Velmora::Common

namespace Velmora::Game {

class CounterableHitbox;
class Encounter;
class Health;
class Enemy;
class ManualCheckpoint;
class PlayerActionSetGraph;
class PlayerCharacter;
class PlayerSteppedTrigger;

class RoguelikeTutorialStartFlow final : public Object {
public:
    struct Parameters {
        Ref<ManualCheckpoint> startingCheckpoint;
        bool autoStartSprintTutorial = false;
        const Common::QuestAsset* sprintTutorial = nullptr;
        std::vector<const Common::QuestAsset*> quests;
    };

    RoguelikeTutorialStartFlow(const Parameters& parameters, Common::QuestRunner& quests);
};

class RoguelikeTutorialCombatFlow final : public Object {
public:
    struct Parameters {
        Ref<Encounter> encounter;
        Ref<ManualCheckpoint> checkpoint;
        const PlayerActionSetGraph* startUnlock = nullptr;
        const Common::InventoryItemBase* startItemUnlock = nullptr;
        const Common::QuestAsset* quest = nullptr;
        std::string startStep;
        std::string firstWaveStep;
        std::string endStep;
    };

    RoguelikeTutorialCombatFlow(const Parameters& parameters, Common::QuestRunner& quests);

private:
    void OnCombatStarted(Ref<Encounter> encounter);
    void OnWaveFinished(int index);
    void OnEncounterEnded(Ref<Encounter> encounter);
    void AdvanceStep(const std::string& stepId) const;

    Parameters parameters_;
    Common::QuestRunner* quests_;
};

class RoguelikeTutorialHealFlow final : public Object {
public:
    struct Parameters {
        Ref<ManualCheckpoint> Checkpoint;
        std::string cutsceneNode;
        std::string healStepId;
        const Common::QuestAsset* quest = nullptr;
        Ref<PlayerSteppedTrigger> trigger;
        const Common::InventoryItemBase* teaItem = nullptr;
        Ref<SceneObject> walls;
    };

    /// The most a refresh fills the first gourd by.
    static constexpr int TeaRefill = 3;

    RoguelikeTutorialHealFlow(const Parameters& parameters, Common::QuestRunner& quests);

    /// Gives the player a sip to heal with: fills the first gourd, or picks a tea up when there is nothing to fill.
    void RefreshTea() const;

private:
    void OnTriggerEntered();
    void OnCutsceneFinished();
    void OnHealthChanged(Ref<Health> health, int change);

    Parameters parameters_;
    Common::QuestRunner* quests_;
    Ref<PlayerCharacter> player_;
};

class RoguelikeTutorialEndFlow final : public Object {
public:
    struct Parameters {
        const Common::QuestAsset* finalTutorial = nullptr;
    };

    RoguelikeTutorialEndFlow(const Parameters& parameters, Common::QuestRunner& quests);
    void Unsubscribe();

private:
    void OnRefresh();
    void OnFadedOut();

    Parameters parameters_;
    Common::QuestRunner* quests_;
    bool leaving_ = false;
};

class RoguelikeTutorialSceneFlow final : public MonoBehaviour {
public:
    std::vector<Ref<Encounter>> allEncounters;
    RoguelikeTutorialStartFlow::Parameters startParameters;
    std::vector<RoguelikeTutorialCombatFlow::Parameters> stepsSettings;
    RoguelikeTutorialHealFlow::Parameters healTutorialParameters;
    RoguelikeTutorialEndFlow::Parameters endParameters;

    /// Forgets the outcome of every tutorial fight, so that the tutorial can be played again.
    void CleanupEncounterState();
    const RoguelikeTutorialHealFlow* HealFlow() const { return healTutorial_.get(); }

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;

    std::vector<std::unique_ptr<RoguelikeTutorialCombatFlow>> steps_;
    std::unique_ptr<RoguelikeTutorialHealFlow> healTutorial_;
    std::unique_ptr<RoguelikeTutorialEndFlow> endFlow_;
    std::unique_ptr<RoguelikeTutorialStartFlow> startFlow_;
};

/// Shows a pin where its enemy can be countered: on the first active hitbox that takes counters.
class RoguelikeTutorialHitboxPin final : public MonoBehaviour {
public:
    Ref<SceneObject> pin;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void LateUpdate() override;

    std::vector<Ref<CounterableHitbox>> hitboxes_;
    Ref<Enemy> root_;
};

} // namespace Velmora::Game
