/*
 * Ties a dialogue node to a playing cutscene by switching the timeline's root speed between held
 * and running. Begin comes first, as it starts the node and gives the dialogue box this object.
 * The `dismissed` flag links the other calls: advancing a line sets it, moving to the next line
 * clears it, and while it is set neither the end of typing nor the end of the clip can hold the
 * timeline.
 */
#include "Common/Dialogue/TimelineDialogue.h"

#include "Common/Dialogue/DialogueBox.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Dialogue/DialogueRunner.h"

namespace Velmora::Common {

namespace {
constexpr float HeldSpeed = 0;
constexpr float RunningSpeed = 1;
} // namespace

TimelineDialogue::TimelineDialogue(Ref<TimelinePlayer> director, Ref<DialogueBox> dialogueBox,
                                   Ref<DialogueRunner> runner, std::string node)
    : director(std::move(director)), dialogueBox(std::move(dialogueBox)), runner(std::move(runner)),
      node(std::move(node)) {}

void TimelineDialogue::Begin(bool cutsceneUsesPrompt) {
    runner->StartDialogue(node);
    // The object must already be owned by a shared_ptr here, or shared_from_this throws.
    dialogueBox->OnTimelineDialogue(shared_from_this());
    dialogueBox->SetTimelineUsesPrompt(cutsceneUsesPrompt);
}

void TimelineDialogue::OnTextFullyShown(bool cutsceneUsesPrompt) {
    if (cutsceneUsesPrompt && !dismissed)
        SetHeld(true);
}

// A player who advances at second 2 of a 3-second clip has set `dismissed`, so the clip's end does
// not stop the timeline.
void TimelineDialogue::OnLineTimeUp(bool usesPrompt) {
    if (usesPrompt && !dismissed)
        SetHeld(true);
}

void TimelineDialogue::OnLineDimissed() {
    dismissed = true;
    SetHeld(false);
}

void TimelineDialogue::NextLine(bool usePrompt) {
    dismissed = false;
    dialogueBox->SetTimelineUsesPrompt(usePrompt);
    dialogueBox->FinishCurrentLine();
}

void TimelineDialogue::DismissLine() {
    dialogueBox->Hide(true);
}

void TimelineDialogue::Finish() {
    // A runner that has moved on to another node is left running, and the box is not told.
    if (!runner || !runner->IsDialogueRunning() || runner->CurrentNodeName() != node)
        return;
    runner->Stop();
    if (dialogueBox)
        dialogueBox->OnTimelineOver(*this);
}

void TimelineDialogue::SetHeld(bool held) {
    if (director)
        director->SetRootSpeed(held ? HeldSpeed : RunningSpeed);
}

} // namespace Velmora::Common
