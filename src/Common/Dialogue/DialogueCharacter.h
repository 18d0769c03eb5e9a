#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <string>

namespace Velmora::Common {

/// A character that dialogue scripts address and make speak: its default animation ids, and whether an animation
/// of its own holds it.
// TODO(dialogue): the dialogue object it is (id, registry, toggles), its name, mouth, voice, box and busy state.
class DialogueCharacter : public MonoBehaviour {
public:
    /// Looped while its line types.
    std::string talkAnimation = "talk";
    /// Looped at rest.
    std::string idleAnimation = "idle";
    /// Played by its movers while walking.
    std::string walkAnimation = "walk";
    /// A non-looped animation that a script started has ended.
    Event<> AnimationFinished;

    /// An animation that a script started holds the character, so talk and idle switching leave it alone.
    bool IsAnimating() const { return isAnimating_; }
    void SetAnimating(bool animating) { isAnimating_ = animating; }

private:
    VELMORA_DESCRIBED;

    bool isAnimating_ = false;
};

} // namespace Velmora::Common
