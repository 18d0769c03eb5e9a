/*
 * Normalises a node name and looks it up in the project of each loaded dialogue settings asset,
 * reporting where it is absent.
 */
#include "Common/DialogueTriggers/DialogueNodeCheck.h"

#include "Basics/ConfigurableSingleton.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/Dialogue/DialogueUtils.h"
#include "Engine/Content/Content.h"
#include "Engine/Content/Contexts.h"
#include "Engine/Dialogue/DialogueRunner.h"

#include <fmt/format.h>

namespace Velmora::Common {

void CheckDialogueNode(LoadContext& context, std::string_view field, const std::string& node) {
    if (node.empty())
        return;
    const std::string name = DialogueUtils::VerifyDialogueNodeName(node);
    // Settings without a project are skipped. With two projects that both lack the node, the same
    // field is reported twice.
    for (const DialogueManagerSettings* settings :
         Content::LoadAll<DialogueManagerSettings>(Basics::SingletonConfigsFolder))
        if (settings->project && !settings->project->FindNode(name))
            context.At(field).Report(fmt::format("there is no dialogue node \"{}\"", name));
}

} // namespace Velmora::Common
