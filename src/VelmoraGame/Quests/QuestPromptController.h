#pragma once

#include "Engine/Core/Component.h"

namespace Velmora::Common {
class MonoInspectableBase;
}

namespace Velmora::Game {

enum class QuestPromptStates { None = 0, Available = 1, InProgress = 2 };
VELMORA_ENUM(QuestPromptStates, None, Available, InProgress);

/// The mark over a character that has a quest to give or one under way. It hides while the character is being
/// inspected, so that it never stands over the dialogue.
class QuestPromptController : public MonoBehaviour {
public:
    Ref<SceneObject> todoPrompt;
    Ref<SceneObject> donePrompt;
    QuestPromptStates currentState = QuestPromptStates::None;

    void Set(QuestPromptStates state);

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnInspectStarted();
    void OnInspectEnded();

    Ref<Common::MonoInspectableBase> inspectable_;
};

} // namespace Velmora::Game
