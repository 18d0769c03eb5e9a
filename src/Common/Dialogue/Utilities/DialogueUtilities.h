#pragma once

#include "Common/IdTriggers/IdTriggerBase.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Routine.h"

#include <string>
#include <vector>

namespace Velmora {
class CameraTargetGroup;
class Typewriter;
} // namespace Velmora

namespace Velmora::Common {

class DialogueCharacter;
class DialogueManager;

/// Changes the animations, the voice and the name's visibility of the character among its parents when its id
/// fires, as a scene moves on (a character who starts limping, or who is introduced by name).
class DialogueAnimationPresetTrigger : public IdTriggerBase {
public:
    /// Empty values leave the character's own.
    bool dontOverrideToEmpty = false;
    bool resetToIdle = false;
    std::string talkAnimation = "talk";
    std::string idleAnimation = "idle";
    std::string walkAnimation = "walk";
    std::string talkEventId;
    bool changeNameVisibility = false;
    bool nameHidden = false;

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
    void OnFired() override;

    Ref<DialogueCharacter> character;
};

/// Keeps a boolean dialogue variable equal to whether it is enabled (or not, with `invert`), so that scripts can ask
/// whether a part of the scene is switched on.
class DialogueVariableToggleByEnable : public MonoBehaviour {
public:
    /// With its "$".
    std::string varId;
    bool invert = false;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnEnable() override { Refresh(true); }
    void OnDisable() override { Refresh(false); }
    void Refresh(bool enabled);

    bool started_ = false;
};

/// An action written inside a line's text, run by the typewriter when it reaches the tag: typing waits for its
/// routine. The tag word is the asset's.
class TextActionAsset : public Asset {
public:
    std::string tag;

    virtual Routine DoAction(std::vector<std::string> parameters) const = 0;

private:
    VELMORA_DESCRIBED;
};

/// A sound cue inside a line: `<sfx event:/Dialogue/Gasp Maren>` plays the event at Maren's mouth, or at the world's
/// origin without a character, then lets typing go on a frame later.
class SoundTriggerTextAction : public TextActionAsset {
public:
    Routine DoAction(std::vector<std::string> parameters) const override;

private:
    VELMORA_DESCRIBED;
};

/// Gives the typewriter on its object the text actions it knows.
class TypewriterActions : public MonoBehaviour {
public:
    std::vector<const TextActionAsset*> actions;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
};

/// Puts the characters it names into the camera rig's target group on its object when it starts.
class CameraCharactersGroup : public MonoBehaviour {
public:
    std::vector<std::string> charIds;
    float weight = 1;
    float radius = 5;

private:
    VELMORA_DESCRIBED;

    void Start() override;

    Ref<CameraTargetGroup> group;
};

} // namespace Velmora::Common
