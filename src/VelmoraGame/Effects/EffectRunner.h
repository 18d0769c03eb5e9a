#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Velmora::Common {
class MonoScene;
}

namespace Velmora::Game {

class EffectAsset;

/// Counts how often each effect graph is switched on. Every activation applies the graph again and every
/// deactivation removes it once; when a scene starts, each active graph's player part is applied to the new player
/// once per outstanding activation.
///
///     runner.Activate(*trinket->effect);     // equipped
///     runner.Deactivate(*trinket->effect);   // taken off
class EffectRunner : public Object {
public:
    EffectRunner();
    /// The graphs are shared by every session: what their nodes keep of this one goes with it.
    ~EffectRunner() override;
    EffectRunner(const EffectRunner&) = delete;

    void Activate(EffectAsset& effect);
    /// Throws MissingKeyError for an effect that was never activated; the count is not floored.
    void Deactivate(EffectAsset& effect);
    bool IsActive(const EffectAsset& effect) const;
    std::vector<EffectAsset*> ActiveEffects() const;
    /// Deactivates every outstanding activation, then forgets every effect.
    void Reset();

private:
    void OnSceneStarted(Ref<Common::MonoScene> scene);

    OrderedMap<EffectAsset*, int> effects_;
};

} // namespace Velmora::Game
