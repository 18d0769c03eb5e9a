#pragma once

#include "Common/Dialogue/Continuity/DialogueContinuityGraph.h"
#include "VelmoraGame/Audio/ExtraAmbienceTrigger.h"
#include "VelmoraGame/LevelScripting/DoorToggle.h"

#include <cstdint>
#include <vector>

namespace Velmora::Game {

class Gate;
class PlayerOverridePreset;

// The game's actions of the continuity graphs, which set a scene from story progress.

/// Gives a character other animations, voice or name, and may put it back to rest.
class CharacterPresetSwitchAction : public Common::ContinuityActionNode {
public:
    std::string characterId;
    /// Empty values leave the character's own.
    bool dontOverrideToEmpty = false;
    bool resetToIdle = false;
    std::string talkAnimation = "talk";
    std::string idleAnimation = "idle";
    std::string walkAnimation = "walk";
    std::string talkEventId;
    bool overrideName = false;
    std::string name;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

/// Opens or closes doors.
class DoorToggleAction : public Common::ContinuityActionNode {
public:
    std::vector<Ref<DoorToggle>> doors;
    DoorToggle::State mode = DoorToggle::State::Open;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

/// Plays or stops the scene's extra ambience.
class ExtraAmbienceToggleAction : public Common::ContinuityActionNode {
public:
    ExtraAmbienceTrigger::Action action = ExtraAmbienceTrigger::Action::Play;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

/// Plays a music, stops it while it is the one playing, or stops whatever plays.
class MusicToggleAction : public Common::ContinuityActionNode {
public:
    enum class Mode : std::int32_t { Play = 0, StopMyEvent = 1, StopAnyEvent = 2 };

    std::string eventId;
    Mode mode = Mode::Play;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};
VELMORA_ENUM(MusicToggleAction::Mode, Play, StopMyEvent, StopAnyEvent);

/// Opens, closes or breaks a gate at once.
class OpenGateAction : public Common::ContinuityActionNode {
public:
    enum class Mode : std::int32_t { Open = 0, Close = 1, Break = 2 };

    Mode mode = Mode::Open;
    Ref<Gate> gate;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};
VELMORA_ENUM(OpenGateAction::Mode, Open, Close, Break);

/// Plays the scene's player as another character.
class PlayerPresetOverrideNode : public Common::ContinuityActionNode {
public:
    const PlayerOverridePreset* preset = nullptr;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

/// Lets it rain or stops the rain, as the script command does.
class RainToggleAction : public Common::ContinuityActionNode {
public:
    bool value = false;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

/// Sets a global audio parameter.
class SetAudioParamAction : public Common::ContinuityActionNode {
public:
    std::string param;
    float value = 0;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

class ArenaFightAsset;

/// Passes while the arena's active fight is this one.
class ArenaCurrentEncounterContinuityStepNode : public Common::ContinuityStepNodeBase {
public:
    const ArenaFightAsset* asset = nullptr;

    bool VerifyNodeSetup() const override { return asset != nullptr; }
    bool VerifyCondition(const Common::ContinuityPath& path) const override;

private:
    VELMORA_DESCRIBED;
};

class Breakable;

/// Shows breakable props broken, without their break.
class ObjectToBrokenNode : public Common::ContinuityActionNode {
public:
    std::vector<Ref<Breakable>> breakableObjects;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

} // namespace Velmora::Game
