#pragma once

#include "Common/Buffs/BuffAsset.h"
#include "Common/Interactables/ObjectCheck.h"

namespace Velmora::Common {

/// Applies its buffs to every holder that comes into its trigger area and takes one application of each away when
/// the holder leaves, so overlapping areas with the same buff count up and down. Disabled, it does neither: a buff
/// it gave then ends only by expiry or another removal.
class DebuffArea : public ObjectCheck<BuffHolder> {
public:
    bool requireTag = false;
    std::string requiredTag;
    std::vector<BuffAsset*> assets;

private:
    void OnAwake() override {}
    void OnTriggered(const Ref<BuffHolder>& holder) override;
    void OnExit(const Ref<BuffHolder>& holder) override;
    bool Accepts(const Ref<BuffHolder>& holder) const;
};

} // namespace Velmora::Common
