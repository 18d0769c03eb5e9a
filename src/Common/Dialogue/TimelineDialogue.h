#pragma once

#include "Engine/Core/Ref.h"

#include <memory>
#include <string>

namespace Velmora {
class DialogueRunner;
class TimelinePlayer;
} // namespace Velmora

namespace Velmora::Common {

class DialogueBox;

/// One dialogue node run along a cutscene: each clip of its track is a line, and a prompted line holds the whole
/// timeline until the player has read it and advanced.
class TimelineDialogue : public std::enable_shared_from_this<TimelineDialogue> {
public:
    TimelineDialogue(Ref<TimelinePlayer> director, Ref<DialogueBox> dialogueBox, Ref<DialogueRunner> runner,
                     std::string node);

    /// Starts the node and puts the box into Timeline mode.
    void Begin(bool cutsceneUsesPrompt);
    /// The box has typed the whole line: a prompted line that is not dismissed holds the timeline.
    void OnTextFullyShown(bool cutsceneUsesPrompt);
    /// The line's clip has ended: the same hold.
    void OnLineTimeUp(bool usesPrompt);
    /// The player has advanced a prompted line: the timeline runs again.
    void OnLineDimissed();
    void NextLine(bool usePrompt);
    void DismissLine();
    /// Stops the runner while it still runs this node, and lets the box go.
    void Finish();

    const std::string& Node() const { return node; }
    bool Dismissed() const { return dismissed; }

private:
    void SetHeld(bool held);

    Ref<TimelinePlayer> director;
    Ref<DialogueBox> dialogueBox;
    Ref<DialogueRunner> runner;
    std::string node;
    bool dismissed = false;
};

} // namespace Velmora::Common
