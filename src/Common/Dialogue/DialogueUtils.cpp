/*
 * Finds the object a bubble should hang over and turns typed names into node names that scripts
 * can spell.
 */
#include "Common/Dialogue/DialogueUtils.h"

#include "Common/Dialogue/DialogueInterfaces.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"

#include <algorithm>
#include <cctype>

namespace Velmora::Common::DialogueUtils {

Ref<SceneObject> SelfOrMouth(Ref<SceneObject> target) {
    if (!target)
        return target;
    if (const Ref<ISpeaker> speaker = target->GetComponent<ISpeaker>())
        if (const Ref<SceneObject> mouth = speaker->Mouth())
            return mouth;
    return target;
}

std::string VerifyDialogueNodeName(std::string name) {
    if (name.empty())
        return name;
    std::ranges::replace(name, '-', '_');
    // Runs after the replacement, so "12-intro" becomes "12_intro" and then "s12_intro". The cast
    // is needed because isdigit is undefined for negative char values.
    if (std::isdigit(static_cast<unsigned char>(name.front())))
        name.insert(name.begin(), 's');
    return name;
}

} // namespace Velmora::Common::DialogueUtils
