/*
 * Describes the fields of the two pausers through the template each derives from; the popup pair
 * named in each call has to match the pair in that class's base.
 */
#include "VelmoraGame/UI/VelmoraScenePauser.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using Common::ScenePauserBase;
using Game::LoadoutPopup;
using Game::RoguelikeLoadoutPopup;
using Game::VelmoraRoguelikeScenePauser;
using Game::VelmoraScenePauser;

VELMORA_TYPE(VelmoraScenePauser, ScenePauserBase) {
    Common::ScenePauseMulti<Common::PausePopup, LoadoutPopup>::DescribeFields(type);
}

VELMORA_TYPE(VelmoraRoguelikeScenePauser, ScenePauserBase) {
    Common::ScenePauseMulti<Common::PausePopup, RoguelikeLoadoutPopup>::DescribeFields(type);
}
} // namespace Velmora
