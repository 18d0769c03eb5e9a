/*
 * Registers the record's two slot tables and its options by name, so that content code can address
 * each one as a field.
 */
#include "VelmoraGame/Persistence/VelmoraUserInfo.h"

#include "Engine/Content/Type.h"

namespace Velmora {

using Game::VelmoraUserInfo;

VELMORA_TYPE(VelmoraUserInfo) {
    type.Field("slotInfos", &VelmoraUserInfo::slotInfos);
    type.Field("roguelikeSlotInfos", &VelmoraUserInfo::roguelikeSlotInfos);
    type.Field("options", &VelmoraUserInfo::options);
}

} // namespace Velmora
