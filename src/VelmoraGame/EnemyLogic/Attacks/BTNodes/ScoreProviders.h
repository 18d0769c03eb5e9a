#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Velmora::Game {

/// The score of one alternative of a layer, asked each time the layer's score selector starts.
class IScoreProvider {
public:
    virtual ~IScoreProvider() = default;
    virtual float GetScore() const = 0;
};

class FuncScoreProvider : public IScoreProvider {
public:
    explicit FuncScoreProvider(std::function<float()> func) : func(std::move(func)) {}
    float GetScore() const override { return func(); }

    std::function<float()> func;
};

class SumScoreProvider : public IScoreProvider {
public:
    explicit SumScoreProvider(std::vector<std::shared_ptr<IScoreProvider>> children) : children(std::move(children)) {}
    float GetScore() const override;

    std::vector<std::shared_ptr<IScoreProvider>> children;
};

/// A fresh draw from 0 to `max` at every call.
class RandomScoreProvider : public IScoreProvider {
public:
    explicit RandomScoreProvider(float max) : max(max) {}
    float GetScore() const override;

    float max;
};

} // namespace Velmora::Game
