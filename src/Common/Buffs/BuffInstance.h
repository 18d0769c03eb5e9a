#pragma once

#include "RilletTools/Common/Timer.h"

#include <optional>

namespace Velmora {
class Sprite;
}

namespace Velmora::Common {

/// One running application of a buff on a holder. Only the holder calls `Activate` and `Deactivate`.
class BuffInstance {
public:
    virtual ~BuffInstance() = default;

    /// Absent for a buff that lasts until it is removed.
    virtual std::optional<float> Duration() const = 0;
    /// Game seconds left; +infinity for a permanent buff.
    virtual float RemainingTime() const;
    virtual Sprite* Icon() const = 0;
    /// The full duration counts again from now.
    virtual void Reset() { timeActive_.Restart(); }
    virtual void Deactivate() = 0;
    virtual void Activate() = 0;

    bool IsInfinite() const { return !Duration().has_value(); }
    bool ShouldShowIcon() const { return Icon() != nullptr; }
    int InstanceCounter = 1;
    void AddInstanceCounter() { ++InstanceCounter; }
    /// True when this took away the last application.
    bool RemoveInstanceCounter() { return InstanceCounter-- == 1; }

protected:
    void StartTimer() { timeActive_ = RilletTools::Timer::CreateAndStart(); }

private:
    RilletTools::Timer timeActive_;
};

} // namespace Velmora::Common
