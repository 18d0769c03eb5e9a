#pragma once

#include "RilletTools/Interactables/MonoToggle.h"

#include <vector>

namespace Velmora::Game {

/// Shows objects while on: itself, its direct children or a list; `invertedObjects` show while off, and
/// `ignoredObjects` are never switched. The targets are found once, when it first initialises.
class ActivationToggle final : public RilletTools::MonoToggle {
public:
    enum class Mode { Self = 0, Children = 1, Override = 2 };

    Mode mode = Mode::Self;
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<SceneObject>> invertedObjects;
    std::vector<Ref<SceneObject>> ignoredObjects;

    const std::vector<Ref<SceneObject>>& Targets() const { return targets_; }

protected:
    void Init() override;
    void Refresh(bool value) override;

private:
    VELMORA_DESCRIBED;

    std::vector<Ref<SceneObject>> targets_;
    bool resolved_ = false;
};
VELMORA_ENUM(ActivationToggle::Mode, Self, Children, Override);

/// Enables components while on, and `invertedComponents` while off. Content calls it "Game.ComponentToggle", apart
/// from the plain toggle action of the same name.
class ComponentToggle final : public RilletTools::MonoToggle {
public:
    std::vector<Ref<Component>> components;
    std::vector<Ref<Component>> invertedComponents;

protected:
    void Refresh(bool value) override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
