#pragma once

#include "Basics/MonoSingleton.h"
#include "Engine/Content/Content.h"

namespace Velmora::Basics {

/// The content folder that holds one configuration asset for each configurable singleton.
inline constexpr std::string_view SingletonConfigsFolder = "SingletonConfigs";

/// A singleton that reads its tuning from the first TConfig asset in "SingletonConfigs" when it wakes:
///
///     class PopupManager : public ConfigurableSingleton<PopupManager, PopupConfigs> {
///         Mode InstanceMode() const override { return Mode::GameSession; }
///         void OnAwake() override { templates = config->templates; }
///     };
///
/// Wake-time work goes in OnAwake, which runs once `config` is set. Without an asset the wake fails: the error is
/// logged, `config` stays null and OnAwake does not run.
template <class TSingleton, class TConfig>
class ConfigurableSingleton : public MonoSingleton<TSingleton> {
public:
    TConfig* Config() const { return config; }
    void SetConfig(TConfig* value) { config = value; }

protected:
    virtual void OnAwake() {}

    TConfig* config = nullptr;

private:
    void Awake() final {
        const std::vector<TConfig*> found = Content::LoadAll<TConfig>(SingletonConfigsFolder);
        if (found.empty())
            throw InvalidOperationError("There is no {} in \"{}\"", ShortTypeName(typeid(TConfig)),
                                        SingletonConfigsFolder);
        config = found.front();
        OnAwake();
    }
};

} // namespace Velmora::Basics
