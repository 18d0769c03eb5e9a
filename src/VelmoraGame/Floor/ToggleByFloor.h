#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Core/Component.h"
#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/Floor/FloorType.h"

#include <vector>

namespace Velmora {
class ParticleSystem;
}

namespace Velmora::Game {

class FloorPlacedObject;

/// Switches something on once its walker has stood on one of some surfaces for `requiredTime`, and off on the
/// frame after it leaves them; moving between two of them keeps it on.
class ToggleByFloor : public MonoBehaviour {
public:
    bool invert = false;
    FloorType requiredType = FloorType::Sand;
    std::vector<FloorType> extraTypes;
    /// Seconds.
    float requiredTime = 0.05f;

    /// Applies a value through `invert`.
    void SetToggle(bool value);

protected:
    virtual void OnAwake() {}
    virtual void OnSetToggle(bool value) = 0;

private:
    VELMORA_DESCRIBED;

    void Awake() final;
    void Update() override;
    void OnDestroy() override;
    bool Listed(FloorType type) const;
    void OnTypeChanged(FloorType previous, FloorType current);
    void OnCheckChanged(bool previous, bool current);

    Ref<FloorPlacedObject> placedObject_;
    RilletTools::Timer timer_;
    std::vector<FloorType> allTypes_;
    Basics::TrackedVariable<bool> timeChecker_;
};

/// Lets its particle system emit while the walker stands on the listed surfaces.
class ToggleParticleByFloor : public ToggleByFloor {
protected:
    void OnAwake() override;
    void OnSetToggle(bool value) override;

private:
    VELMORA_DESCRIBED;

    Ref<ParticleSystem> part_;
};

} // namespace Velmora::Game
