/*
 * Keeps the running buffs keyed by asset and drives each instance from creation to its end. A new
 * buff is generated, stored and then activated, while a repeated one only restarts its timer and
 * raises its count. Removal and expiry both finish in End, which deactivates the instance before
 * dropping it from the map.
 */
#include "Common/Buffs/BuffHolder.h"

#include "Common/Buffs/BuffAsset.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"

namespace Velmora::Common {

void BuffHolder::AddBuff(BuffAsset& buff) {
    if (const auto* running = activeBuffs_.Find(&buff)) {
        const auto instance = *running;
        instance->Reset();
        instance->AddInstanceCounter();
        return;
    }
    // Generation may throw, and it comes before Set, so a failed buff leaves the map unchanged.
    const auto instance = buff.GenerateInstance(*this);
    activeBuffs_.Set(&buff, instance);
    instance->Activate();
    BuffsChanged.Invoke();
}

void BuffHolder::RemoveBuff(BuffAsset& buff, bool removeByInstance) {
    const auto* running = activeBuffs_.Find(&buff);
    if (!running)
        return;
    // Copies the pointer so the instance outlives its map entry, which End removes.
    const auto instance = *running;
    // With a count of 2 the first call leaves 1 and returns here; the second goes on to End.
    if (removeByInstance && !instance->RemoveInstanceCounter())
        return;
    End(&buff, instance);
}

void BuffHolder::End(BuffAsset* buff, const std::shared_ptr<BuffInstance>& instance) {
    instance->Deactivate();
    activeBuffs_.Remove(buff);
    BuffsChanged.Invoke();
}

std::vector<std::shared_ptr<BuffInstance>> BuffHolder::AllBuffs() const {
    std::vector<std::shared_ptr<BuffInstance>> buffs;
    activeBuffs_.ForEach([&](BuffAsset*, const auto& instance) { buffs.push_back(instance); });
    return buffs;
}

BuffInstance* BuffHolder::Find(BuffAsset& buff) const {
    const auto* running = activeBuffs_.Find(&buff);
    return running ? running->get() : nullptr;
}

void BuffHolder::Update() {
    // Expired buffs are collected first because End removes entries from the map being walked.
    std::vector<std::pair<BuffAsset*, std::shared_ptr<BuffInstance>>> expired;
    activeBuffs_.ForEach([&](BuffAsset* buff, const auto& instance) {
        if (instance->RemainingTime() <= 0)
            expired.emplace_back(buff, instance);
    });
    if (expired.empty())
        return;
    for (const auto& [buff, instance] : expired)
        End(buff, instance);
    BuffsChanged.Invoke();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::BuffAsset;
using Common::BuffHolder;

VELMORA_TYPE(BuffAsset, Asset) {
    type.Field("hasDuration", &BuffAsset::hasDuration);
    type.Field("duration", &BuffAsset::duration);
    type.Field("durationModifierStat", &BuffAsset::durationModifierStat);
    type.Field("Icon", &BuffAsset::Icon);
}

VELMORA_TYPE(BuffHolder, MonoBehaviour) {
    type.Field("BuffsChanged", &BuffHolder::BuffsChanged);
}
} // namespace Velmora
