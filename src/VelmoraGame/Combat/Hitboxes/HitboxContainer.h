#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/OrderedMap.h"

#include <string>
#include <vector>

namespace Velmora {
class Material;
}

namespace Velmora::Game {

class CounterableHitbox;

/// Indexes the attack volumes below an enemy's body by id, so that attack steps can change their actions and
/// critical window, and gives the material that shows whether an attack can be countered.
class HitboxContainer : public MonoBehaviour {
public:
    /// Counterable attacks show white, the others red.
    const Material* redMaterial = nullptr;
    const Material* whiteMaterial = nullptr;

    /// Every volume below it, inactive ones included.
    const std::vector<Ref<CounterableHitbox>>& AllHitboxes() const { return allHitboxes_; }
    /// Throws MissingKeyError for an unknown id.
    CounterableHitbox& GetHitbox(const std::string& id) const;
    const Material* GetMaterial(int hitboxActions) const;

private:
    VELMORA_DESCRIBED;
    /// Throws ContentError for two volumes of one id.
    void Awake() override;

    std::vector<Ref<CounterableHitbox>> allHitboxes_;
    OrderedMap<std::string, Ref<CounterableHitbox>> byId_;
};

} // namespace Velmora::Game
