#pragma once

#include "RilletTools/Interactables/MonoTrigger.h"

#include <vector>

namespace Velmora::Common {

class DialogueManager;
class GuidObject;

/// Starts a cutscene chat once per save: when its chat has finished, that is remembered in the Game board under the
/// object's persistent id. A trigger whose chat was seen raises `DialogueAlreadySeen` when it starts, and fires no
/// more unless it is repeatable; it may switch itself and `toDisable` off then. A chat never starts over another.
class DialogueStarterTrigger : public RilletTools::MonoTrigger {
public:
    /// Saved in the Game board.
    struct State {
        bool cutsceneCompleted = false;
    };

    Event<> DialogueStarted;
    Event<> DialogueFinished;
    Event<> DialogueAlreadySeen;
    std::string node;
    bool disableIfAlreadySeen = false;
    std::vector<Ref<SceneObject>> toDisable;

    bool IsRunningChat() const { return runningChat_; }
    void Check(LoadContext& context) const override;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override { Unregister(); }

    void ReadState();
    void OnChatFinished();
    void Unregister();
    const std::string& PersistentId() const;

    Ref<GuidObject> guidObj_;
    Ref<DialogueManager> dialogueManager_;
    std::shared_ptr<State> state_;
    bool runningChat_ = false;
};

/// Shows a short speech bubble over the speaker's mouth when fired.
class FlavourLineTrigger : public RilletTools::MonoTrigger {
public:
    std::string text;
    float duration = 3;
    bool showInstantly = false;
    /// Its own object when not set.
    Ref<SceneObject> overrideSpeaker;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
