#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/Floor/FloorType.h"

namespace Velmora::Game {

class FloorPlacedObject;

/// Fires once its walker has stood on (or left) a surface for `requiredTime`, unless the surface changes first.
class FloorTrigger : public MonoBehaviour {
public:
    enum class Mode { Enter = 0, Leave = 1 };

    Mode mode = Mode::Enter;
    FloorType requiredType = FloorType::Sand;
    Event<> trigger;
    /// Seconds.
    float requiredTime = 0.05f;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnTypeChanged(FloorType leaving, FloorType entering);
    bool Check(FloorType leaving, FloorType entering) const;
    void OnCheckChanged(bool previous, bool current);

    Ref<FloorPlacedObject> placedObject_;
    RilletTools::Timer timer_;
    Basics::TrackedVariable<bool> timeChecker_;
};
VELMORA_ENUM(FloorTrigger::Mode, Enter, Leave);

} // namespace Velmora::Game
