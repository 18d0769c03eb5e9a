#pragma once

#include <string>
#include <string_view>

namespace Velmora {
class LoadContext;
}

namespace Velmora::Common {

/// For the content check: reports at `field` a node name that no script of the game's dialogue project holds, as
/// scripts spell it. An empty name is left to the caller.
void CheckDialogueNode(LoadContext& context, std::string_view field, const std::string& node);

} // namespace Velmora::Common
