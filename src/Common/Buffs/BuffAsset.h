#pragma once

#include "Common/Buffs/BuffInstance.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Errors.h"

#include <memory>

namespace Velmora::Common {

class BuffHolder;

/// The tuning of one buff kind. A kind is a pair: an asset deriving from TypedBuffAsset<Asset, Target> whose
/// BuildInstance makes its instance, and the instance, deriving from TypedBuffInstance<Asset, Target>:
///
///     class SlowBuff : public TypedBuffAsset<SlowBuff, Mover> {
///         class Instance : public TypedBuffInstance<SlowBuff, Mover> {
///             void Activate() override { target->slowed = true; }
///             void Deactivate() override { target->slowed = false; }
///         };
///         std::shared_ptr<TypedBuffInstance<SlowBuff, Mover>> BuildInstance() override {
///             return std::make_shared<Instance>();
///         }
///     };
class BuffAsset : public Asset {
public:
    virtual std::shared_ptr<BuffInstance> GenerateInstance(BuffHolder& holder) = 0;

    bool hasDuration = true;
    float duration = 5;
    /// The id of a stat on the holder's StatsHolder whose modifiers are applied to `duration`.
    std::string durationModifierStat;
    Sprite* Icon = nullptr;
};

template <class TAsset, class T>
class TypedBuffInstance : public BuffInstance {
public:
    /// Throws MissingKeyError for a duration stat that the holder lacks, and MissingObjectError when the holder's
    /// object has no T to act on; the buff is then not added.
    void Init(BuffHolder& holder, TAsset& buffAsset);

    std::optional<float> Duration() const override {
        if (!asset->hasDuration)
            return std::nullopt;
        return durationMod ? durationMod->ApplyAsModifiers(asset->duration) : asset->duration;
    }
    Sprite* Icon() const override { return asset->Icon; }

protected:
    /// Prepares the kind, after the fields below are set.
    virtual void Init() {}

    TAsset* asset = nullptr;
    IStat* durationMod = nullptr;
    Ref<T> target;
    Ref<BuffHolder> holder;
};

template <class TAsset, class T>
class TypedBuffAsset : public BuffAsset {
public:
    std::shared_ptr<BuffInstance> GenerateInstance(BuffHolder& buffHolder) final {
        auto instance = BuildInstance();
        instance->Init(buffHolder, static_cast<TAsset&>(*this));
        return instance;
    }

protected:
    virtual std::shared_ptr<TypedBuffInstance<TAsset, T>> BuildInstance() = 0;
};

} // namespace Velmora::Common

#include "Common/Buffs/BuffHolder.h"

namespace Velmora::Common {

template <class TAsset, class T>
void TypedBuffInstance<TAsset, T>::Init(BuffHolder& buffHolder, TAsset& buffAsset) {
    StartTimer();
    asset = &buffAsset;
    target = buffHolder.template GetComponent<T>();
    holder = &buffHolder;
    if (!target)
        throw MissingObjectError("{}: the buff {} needs a {} on the holder's object", buffHolder.LogName(),
                                 buffAsset.LogName(), ShortTypeName(typeid(T)));
    if (asset->hasDuration && !asset->durationModifierStat.empty())
        durationMod = &buffHolder.template GetComponent<StatsHolder>()->GetStat(asset->durationModifierStat);
    Init();
}

} // namespace Velmora::Common
