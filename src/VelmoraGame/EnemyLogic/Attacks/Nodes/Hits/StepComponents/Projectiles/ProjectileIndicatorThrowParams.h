#pragma once

#include <string>

namespace Velmora::Game {

/// What a straight telegraph needs to know of the throw it announces.
class IProjectileIndicatorThrowParams {
public:
    virtual ~IProjectileIndicatorThrowParams() = default;
    /// The throw can be countered.
    virtual bool TakesCounter() const = 0;
    /// Degrees.
    virtual float Arc() const = 0;
    virtual int Count() const = 0;
    virtual float Range() const = 0;
    /// The body pivot the throw leaves from; empty for the body itself.
    virtual const std::string& PivotOverride() const = 0;
};

/// A component node whose throw a telegraph on an earlier step can announce.
class IProjectileIndicatorThrowParamsProvider {
public:
    virtual ~IProjectileIndicatorThrowParamsProvider() = default;
    virtual const IProjectileIndicatorThrowParams& GetParams() const = 0;
};

} // namespace Velmora::Game
