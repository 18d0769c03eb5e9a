/*
 * Keeps one count per effect graph and passes each activation or deactivation on to the graph as
 * one call. Deactivate leaves the entry in the map even at zero, so the destructor also resets
 * graphs that are no longer active. Reset and scene starts repeat their call once per outstanding
 * activation, walking a copy of the map.
 */
#include "VelmoraGame/Effects/EffectRunner.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "VelmoraGame/Effects/EffectAsset.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {

EffectRunner::EffectRunner() {
    Common::MonoSceneManager::Instance()->SceneStarted.Subscribe(this, &EffectRunner::OnSceneStarted);
}

EffectRunner::~EffectRunner() {
    for (const auto& [effect, count] : effects_)
        effect->ResetRuntimeState();
}

void EffectRunner::Activate(EffectAsset& effect) {
    effects_[&effect] += 1;
    effect.OnActivated();
}

void EffectRunner::Deactivate(EffectAsset& effect) {
    effects_.At(&effect) -= 1;
    effect.OnDeactivated();
}

bool EffectRunner::IsActive(const EffectAsset& effect) const {
    const int* count = effects_.Find(const_cast<EffectAsset*>(&effect));
    return count && *count > 0;
}

std::vector<EffectAsset*> EffectRunner::ActiveEffects() const {
    std::vector<EffectAsset*> active;
    for (const auto& [effect, count] : effects_)
        if (count > 0)
            active.push_back(effect);
    return active;
}

void EffectRunner::Reset() {
    // A deactivation may activate or deactivate others; walk a copy.
    const auto snapshot = effects_;
    for (const auto& [effect, count] : snapshot)
        for (int i = 0; i < count; ++i)
            effect->OnDeactivated();
    effects_.clear();
}

void EffectRunner::OnSceneStarted(Ref<Common::MonoScene> scene) {
    // A scene without a player still refreshes the active graphs, with null as the player.
    PlayerCharacter* player = scene ? scene->GetSceneComponent<PlayerCharacter>().Get() : nullptr;
    const auto snapshot = effects_;
    // A count of 2 refreshes the graph twice; a count of zero or below skips it.
    for (const auto& [effect, count] : snapshot)
        for (int i = 0; i < count; ++i)
            effect->OnPlayerInstanceRefresh(player);
}

} // namespace Velmora::Game
