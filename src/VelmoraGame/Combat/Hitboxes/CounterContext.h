#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <memory>

namespace Velmora::Game {

class CounterableHitbox;
class ICounterableUnit;
class ICountererUnit;

/// The result of one counter attempt. The countered side builds it and subscribes to its finish; the volume fills in
/// who met whom; the player's counter state finishes it at its counter keyframe. It outlives the volume and both
/// units by many frames, so it holds them through checked handles.
class CounterContext {
public:
    Ref<CounterableHitbox> hitbox;
    Ref<ICounterableUnit> counteredUnit;
    Ref<ICountererUnit> countererUnit;
    bool succeeded = false;
    bool critical = false;
    bool partial = false;
    Vec3 direction{0};
    bool finished = false;
    Event<> OnCounterFinished;

    static std::shared_ptr<CounterContext> Common(bool critical);
    static std::shared_ptr<CounterContext> Partial();
    static std::shared_ptr<CounterContext> Fail();

    /// Marks it finished and tells the countered side, once per call.
    void FinishCounter();
};

} // namespace Velmora::Game
