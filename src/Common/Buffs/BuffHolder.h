#pragma once

#include "Common/Buffs/BuffInstance.h"
#include "Common/Utils/SlotMap.h"
#include "Engine/Core/Component.h"

#include <memory>

namespace Velmora::Common {

class BuffAsset;

/// The running buffs of one object, at most one instance per asset. Applying a running buff again restarts its
/// time and counts one more application; expiry, checked each frame while enabled, ends a buff whatever its count.
class BuffHolder : public MonoBehaviour {
public:
    /// Raised after a buff was created or removed.
    Event<> BuffsChanged;

    void AddBuff(BuffAsset& buff);
    /// With `removeByInstance` only one application is taken away, and the buff ends with the last.
    void RemoveBuff(BuffAsset& buff, bool removeByInstance = false);
    /// In the order they were added, a buff added after removals taking the most recently freed place.
    std::vector<std::shared_ptr<BuffInstance>> AllBuffs() const;
    /// Null when the buff is not running.
    BuffInstance* Find(BuffAsset& buff) const;

private:
    void Update() override;
    void End(BuffAsset* buff, const std::shared_ptr<BuffInstance>& instance);

    SlotMap<BuffAsset*, std::shared_ptr<BuffInstance>> activeBuffs_;
};

} // namespace Velmora::Common
