/*
 * Gives a list of buffs to holders that enter and takes one application of each back on exit. Both
 * ways pass through Accepts, so the tag must still match on leaving.
 */
#include "Common/Buffs/DebuffArea.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

bool DebuffArea::Accepts(const Ref<BuffHolder>& holder) const {
    return IsEnabled() && holder && (!requireTag || holder->GetObject().Tag() == requiredTag);
}

void DebuffArea::OnTriggered(const Ref<BuffHolder>& holder) {
    if (!Accepts(holder))
        return;
    for (BuffAsset* asset : assets)
        holder->AddBuff(*asset);
}

void DebuffArea::OnExit(const Ref<BuffHolder>& holder) {
    if (!Accepts(holder))
        return;
    // A holder inside two areas with the same buff counts 2, so leaving one keeps it running.
    for (BuffAsset* asset : assets)
        holder->RemoveBuff(*asset, true);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::DebuffArea;

VELMORA_TYPE(DebuffArea, MonoBehaviour) {
    type.Field("requireTag", &DebuffArea::requireTag);
    type.Field("requiredTag", &DebuffArea::requiredTag);
    type.Field("assets", &DebuffArea::assets);
}
} // namespace Velmora
