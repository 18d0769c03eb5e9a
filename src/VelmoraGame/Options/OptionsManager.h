#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Common/Utils/GenericDictionary.h"
#include "Engine/Core/Event.h"
#include "VelmoraGame/Options/ITypedOption.h"
#include "VelmoraGame/Options/VelmoraOptions.h"

#include <functional>
#include <optional>

namespace Velmora::Common {
class ActionMenuContentGraph;
class BoolVariable;
} // namespace Velmora::Common

namespace Velmora::Game {

/// Language code (such as "EN") to the code of the locale that shows it (such as "en").
using LanguageTable = Common::GenericDictionary<std::string, std::string>;

class OptionsConfig : public Asset {
public:
    /// The options menu, whose typed-option nodes are the options.
    Common::ActionMenuContentGraph* optionsMenuContent = nullptr;
    LanguageTable availableLanguages;
    /// Offered only while `enableWIPLanguagesVariable` is up.
    LanguageTable WIPLanguages;
    Common::BoolVariable* enableWIPLanguagesVariable = nullptr;
};

/// The player's options. They are no fixed list: every typed-option node of a menu graph names its key, its default
/// and how to apply a value, and the manager moves values between those nodes and the stored options, which live in
/// the user-information file:
///
///     options->LoadOptions(graph);   // stored values, else defaults, applied to the nodes
///     options->SaveOptions(graph);   // the nodes' values stored; written only when one changed
///
/// It belongs to the session; the stored options outlive it in the persistence manager.
class OptionsManager : public Basics::ConfigurableSingleton<OptionsManager, OptionsConfig> {
public:
    static constexpr std::string_view LanguageKey = "Language";
    static constexpr std::string_view FallbackLanguage = "EN";

    /// The stored options, shared with the persistence manager's user information.
    VelmoraOptions& Options();
    bool OptionsLoaded() const { return optionsLoaded_; }
    /// Raised after stored options changed.
    Event<> SettingsChanged;

    /// Loads into the configured menu graph.
    void LoadOptions();
    void LoadOptions(const Common::ActionMenuContentGraph& graph);
    void SaveOptions(const Common::ActionMenuContentGraph& graph);
    /// Writes the user information with the current options.
    void SaveCurrentOptions();

    std::optional<bool> GetBoolOption(std::string_view id);
    void SaveBoolOption(const std::string& id, bool value);

    /// The language that "Language" defaults to: the system's when it is offered, else "EN". Found once a run.
    std::string GetSystemLanguage();
    /// The available languages, then the unfinished ones while they are switched on. Throws ArgumentError when both
    /// tables name one code.
    LanguageTable GetLanguagesConfig() const;

    /// The typed options of T among the items of every tab of the graph, in the menu's order.
    template <class T>
    static std::vector<ITypedOption<T>*> GetTypedOptions(const Common::ActionMenuContentGraph& graph);
    /// Calls `callback` for each typed option of T that is not up to date, and tells whether it called it at all.
    template <class T>
    static bool ForEachDirtyOption(const OrderedMap<std::string, T>& dictionary,
                                   const Common::ActionMenuContentGraph& graph,
                                   const std::function<void(ITypedOption<T>&)>& callback);
    template <class T>
    static bool IsUpToDate(const OrderedMap<std::string, T>& dictionary, const ITypedOption<T>& option);

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::GameSession; }
    template <class T>
    void Apply(const Common::ActionMenuContentGraph& graph);
    template <class T>
    bool Store(const Common::ActionMenuContentGraph& graph);

    bool optionsLoaded_ = false;
};

} // namespace Velmora::Game
