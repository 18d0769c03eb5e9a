#pragma once

#include "Common/ObjectInspection/ContextCallbackTrigger.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/OrderedMap.h"
#include "VelmoraGame/Roguelike/IRoguelikeChestBuilder.h"
#include "VelmoraGame/Roguelike/RoguelikeChallenges.h"
#include "VelmoraGame/Roguelike/Room.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora {
class AudioEventEmitter;
class SpriteRenderer;
} // namespace Velmora

namespace Velmora::Common {
class DialogueCharacter;
class GenericInteractionInspectable;
} // namespace Velmora::Common

namespace Velmora::Game {

class Encounter;
class PlayerSteppedTrigger;
class RoguelikePortal;
class ScenePortal;

/// The combat intro of a room: the NPC's idle and the cutscene before the fight, per challenge tier.
struct RoguelikeCombatIntroSetup {
    struct Preset {
        std::string npcIdle;
        std::string introCutscene;
    };
    ChallengeDependentPreset<Preset> preset;
    Ref<Common::DialogueCharacter> npc;
    Ref<PlayerSteppedTrigger> combatStarterTrigger;
};

/// Stepping on the starter spot plays the intro once and then starts the fight.
class RoguelikeCombatIntro {
public:
    RoguelikeCombatIntro(RoguelikeCombatIntroSetup setup, Ref<Encounter> encounter, Object& owner);

    void Run();
    bool HasRun() const { return hasRun_; }

private:
    void StartEncounter();

    RoguelikeCombatIntroSetup setup_;
    Ref<Encounter> encounter_;
    Object& owner_;
    const RoguelikeCombatIntroSetup::Preset* activePreset_ = nullptr;
    bool hasRun_ = false;
};

/// The reward giver of a room and the cutscenes around its reward, per challenge tier.
struct RoguelikeRewardSequenceSetup {
    struct Preset {
        std::string cutscene;
        std::string cutsceneRewardCollected;
        std::string cutsceneRewardCollectedBossPrelude;
        Ref<Common::GenericInteractionInspectable> npcInspectable;
    };
    ChallengeDependentPreset<Preset> presets;
};

/// Shows the reward giver with its cutscene, and after the reward was taken plays the closing cutscene.
class RoguelikeRewardSequence {
public:
    RoguelikeRewardSequence(RoguelikeRewardSequenceSetup setup, std::shared_ptr<Common::ContextCallbackTrigger> chest,
                            bool isFinalBossPrelude, Callback<> onEntireFlowFinished, Object& owner);

    /// Once; the encounter's end and the chest spot may both ask.
    void Show();
    void OnRewardGiven();
    /// Hides every reward giver of the presets, so none shows before the reward.
    void DisableNpcs() const;
    bool Shown() const { return shown_; }

private:
    RoguelikeRewardSequenceSetup setup_;
    const RoguelikeRewardSequenceSetup::Preset* preset_ = nullptr;
    Callback<> onEntireFlowFinished_;
    Object& owner_;
    bool isFinalBossPrelude_ = false;
    bool shown_ = false;
    bool hideGiverAfterChat_ = false;
};

/// The flow of every roguelike room: the intro on the starter spot, the fight, the reward giver, the portals of
/// the next floor. The room's modifiers set it up before it starts.
class RoguelikeRoomFlow : public Common::SceneComponent, public IRoguelikeChestBuilder {
public:
    Ref<PlayerSteppedTrigger> rewardShowTrigger;
    /// The room's fight; its end shows the reward.
    Ref<Encounter> encounter;
    RoguelikeCombatIntroSetup introSetup;
    RoguelikeRewardSequenceSetup rewardSetup;
    bool advanceAfterRewardInteraction = false;

    bool SpawnChest = false;
    bool IsFinalBossPrelude = false;

    const std::shared_ptr<Common::ContextCallbackTrigger>& ChestReward() const override { return chestReward_; }
    void SetChestReward(std::shared_ptr<Common::ContextCallbackTrigger> reward) override {
        chestReward_ = std::move(reward);
    }

    RoguelikeCombatIntro* Intro() const { return intro_.get(); }
    RoguelikeRewardSequence* Reward() const { return reward_.get(); }

    void ShowReward();
    void ShowPortals();
    void DisablePortals();
    void OnRewardFlowFinished();

private:
    VELMORA_DESCRIBED;
    void OnAwake() override {}
    void Start() override;

    std::shared_ptr<Common::ContextCallbackTrigger> chestReward_;
    std::unique_ptr<RoguelikeCombatIntro> intro_;
    std::unique_ptr<RoguelikeRewardSequence> reward_;
};

/// Places the player at the room's start and plays its opening cutscene.
class RoguelikeRoomStart : public MonoBehaviour {
public:
    std::string cutscene;
    Ref<SceneObject> playerStartPosRef;
    Vec2 startPosOffset{};
    int floor = 0;

private:
    VELMORA_DESCRIBED;
    void Start() override;
};

/// Which pedestal a portal stands on, by the tags of the room behind it.
class RoguelikePedestalPresetCalculator {
public:
    struct Preset {
        Sprite* sprite = nullptr;
        std::string usageSfx;
    };
    struct Configs {
        Preset presetDefault;
        Preset presetNoFight;
        OrderedMap<std::string, Preset> presetsByTag;
    };

    explicit RoguelikePedestalPresetCalculator(Configs configs) : configs_(std::move(configs)) {}

    Preset Calculate(const Room& room) const { return Calculate(room.preset.roomType, room.preset.tags); }
    /// The preset of the first tag that has one, else the no-fight one for a reward room, else the default.
    Preset Calculate(RoomPreset::RoomType roomType, const std::vector<std::string>& tags) const;

private:
    Configs configs_;
};

/// Selects its option of the next floor and leaves through its scene portal, after a cutscene or the kneel.
class RoguelikePortalTrigger : public Common::ContextCallbackTrigger {
public:
    static constexpr std::string_view KneelAnimation = "Seiza-down";

    Ref<ScenePortal> portal;
    /// -1 for the ending portal.
    int index = 0;
    std::string dialogueSceneId;
    Callback<> startupTriggers;

    void Fire(Common::CallbackContext& context, Callback<> callback) override;
};

/// One portal of the next floor: its pedestal, the picture of the room behind it and the interaction that uses it.
class RoguelikePortal : public MonoBehaviour {
public:
    Ref<ScenePortal> portal;
    Ref<Common::GenericInteractionInspectable> interaction;
    Ref<SpriteRenderer> pedestal;
    Ref<SpriteRenderer> rewardSprite;
    Sprite* endingIcon = nullptr;
    std::string transitionCutscene;
    Ref<AudioEventEmitter> usageEventEmitter;
    std::vector<Ref<SceneObject>> toActivate;
    std::vector<Ref<Component>> toEnable;
    RoguelikePedestalPresetCalculator::Configs pedestalBuilderConfigs;
    float fadeInTime = 0.75f;

    void Setup(const Room& option, int index);
    void SetupForEnding();
    void SetupTrigger(int index);
    void ApplyPreset();
    /// Fades the pedestal and the picture in.
    void OnSpawned();
    void PrepareForCutscene() { SetDialogueObjectsActive(true); }
    void SetDialogueObjectsActive(bool value);
    int Index() const { return index_; }
    const RoguelikePedestalPresetCalculator::Preset& Preset() const { return preset_; }

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    const RoguelikePedestalPresetCalculator& Calculator();

    std::unique_ptr<RoguelikePedestalPresetCalculator> pedestalPresetCalculator_;
    RoguelikePedestalPresetCalculator::Preset preset_;
    int index_ = 0;
};

/// Builds one portal per option of the next floor when it wakes, or a single one to the ending after the last.
class RoguelikePortalSelector : public Common::SceneComponent {
public:
    Ref<SceneObject> singlePortalPosition;
    std::vector<Ref<SceneObject>> positions;
    const RoguelikePortal* portalTemplate = nullptr;

    const std::vector<Ref<RoguelikePortal>>& PortalInstances() const { return portalInstances_; }

private:
    VELMORA_DESCRIBED;
    void OnAwake() override;
    Ref<RoguelikePortal> SpawnAt(const Ref<SceneObject>& position);

    std::vector<Ref<RoguelikePortal>> portalInstances_;
};

} // namespace Velmora::Game
