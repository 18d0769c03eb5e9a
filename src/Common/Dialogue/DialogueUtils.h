#pragma once

#include "Engine/Core/Ref.h"

#include <string>

namespace Velmora {
class SceneObject;
}

namespace Velmora::Common {

namespace DialogueUtils {

/// The speaker's mouth when the target speaks and has one, else the target itself.
Ref<SceneObject> SelfOrMouth(Ref<SceneObject> target);
/// A node name as scripts can spell it: every "-" becomes "_", and a name that starts with a digit gets an "s".
/// Authoring tools apply it to names typed into tracks, triggers and encounters; an empty name stays empty.
std::string VerifyDialogueNodeName(std::string name);

} // namespace DialogueUtils

} // namespace Velmora::Common
