#include "Common/Dialogue/DialogueCharacter.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using Common::DialogueCharacter;

VELMORA_TYPE(DialogueCharacter, MonoBehaviour) {
    type.Field("talkAnimation", &DialogueCharacter::talkAnimation);
    type.Field("idleAnimation", &DialogueCharacter::idleAnimation);
    type.Field("walkAnimation", &DialogueCharacter::walkAnimation);
    type.Field("AnimationFinished", &DialogueCharacter::AnimationFinished);
}
} // namespace Velmora
