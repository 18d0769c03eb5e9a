#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Common/Utils/GenericDictionary.h"

namespace Velmora::Game {

class VelmoraGlobalFxRefsAsset : public Asset {
public:
    Common::GenericDictionary<std::string, SceneObject*> refs;
};

/// Effect templates by id, for code that spawns shared effects.
class VelmoraGlobalFxRefs : public Basics::ConfigurableSingleton<VelmoraGlobalFxRefs, VelmoraGlobalFxRefsAsset> {
public:
    static constexpr std::string_view ProjectileIndicatorId = "projectile-indicator";

    /// Throws MissingKeyError.
    SceneObject* GetTemplate(const std::string& id) const { return config->refs[id]; }
    /// The template's component of type T, or null.
    template <class T>
    T* GetTemplate(const std::string& id) const {
        return GetTemplate(id)->template GetComponent<T>().Get();
    }

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::GameSession; }
};

} // namespace Velmora::Game
