/*
 * Moves option values between the typed-option nodes of a menu graph and the dictionaries kept in
 * the persistence manager's user information. Loading and saving share one walk: it collects the
 * nodes of one value type, skips those that already match the dictionary, and hands the rest to a
 * callback, which sets the node on loading and writes the dictionary on saving. Strings, floats
 * and bools go through that walk separately, in this order. The user information is then written
 * to its file before listeners hear of the change. The language functions stand apart from this
 * and read the tables of the config.
 */
#include "VelmoraGame/Options/OptionsManager.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/UI/ActionMenus/ActionMenuGraph.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"

#include <algorithm>
#include <cctype>

namespace Velmora::Game {
namespace {

// The dictionary is chosen at compile time. A T other than the three stored types falls to the
// last branch and does not compile, because a dictionary of bools cannot be returned as one of T.
template <class T>
OrderedMap<std::string, T>& DictionaryOf(VelmoraOptions& options) {
    options.EnsureDictionaries();
    if constexpr (std::is_same_v<T, std::string>)
        return *options.strings;
    else if constexpr (std::is_same_v<T, float>)
        return *options.floats;
    else
        return *options.bools;
}

/// The language part of a locale code, upper-cased: "pt-BR" gives "PT".
std::string LanguageCodeOf(std::string_view locale) {
    // Without a hyphen, find gives npos and substr takes the whole text, so "en" gives "EN". Only
    // a hyphen separates: "pt_BR" gives "PT_BR".
    std::string code(locale.substr(0, locale.find('-')));
    // The parameter is unsigned char because std::toupper is undefined for negative values, which
    // a plain char may hold.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

} // namespace

VelmoraOptions& OptionsManager::Options() {
    VelmoraOptions& options = PersistenceManager::Instance()->Options();
    // A record read from a file may lack dictionaries, and callers dereference them without a
    // check.
    options.EnsureDictionaries();
    return options;
}

template <class T>
std::vector<ITypedOption<T>*> OptionsManager::GetTypedOptions(const Common::ActionMenuContentGraph& graph) {
    std::vector<ITypedOption<T>*> found;
    // The cast goes sideways from the node class to the option interface. It gives null for
    // entries that are no option and for options of another value type, so each T sees just its
    // own nodes. The pointers refer to the graph's nodes and own nothing.
    for (Common::ActionMenuActionNode* node : graph.GetAllActions())
        if (auto* option = dynamic_cast<ITypedOption<T>*>(node))
            found.push_back(option);
    return found;
}

template <class T>
bool OptionsManager::IsUpToDate(const OrderedMap<std::string, T>& dictionary, const ITypedOption<T>& option) {
    // A key that was never stored counts as out of date even when the node shows its default.
    // Floats are compared exactly, without a tolerance.
    const T* stored = dictionary.Find(option.Key());
    return stored && *stored == option.Value();
}

template <class T>
bool OptionsManager::ForEachDirtyOption(const OrderedMap<std::string, T>& dictionary,
                                        const Common::ActionMenuContentGraph& graph,
                                        const std::function<void(ITypedOption<T>&)>& callback) {
    bool called = false;
    // Each node is compared with the dictionary as the callbacks before it left it. If 0.5 is
    // stored and two nodes share the key with 0.5 and 0.7, storing skips the first and then writes
    // 0.7.
    for (ITypedOption<T>* option : GetTypedOptions<T>(graph)) {
        if (IsUpToDate(dictionary, *option))
            continue;
        callback(*option);
        called = true;
    }
    return called;
}

template <class T>
void OptionsManager::Apply(const Common::ActionMenuContentGraph& graph) {
    const OrderedMap<std::string, T>& stored = DictionaryOf<T>(Options());
    // A node that already holds the stored value is skipped, so its SetValue does not run again. A
    // default reaches the node but not the dictionary, so a key never stored has its default
    // applied on every load until a save stores it.
    ForEachDirtyOption<T>(stored, graph, [&](ITypedOption<T>& option) {
        const T* value = stored.Find(option.Key());
        option.SetValue(value ? *value : option.Default());
    });
}

template <class T>
bool OptionsManager::Store(const Common::ActionMenuContentGraph& graph) {
    OrderedMap<std::string, T>& stored = DictionaryOf<T>(Options());
    // This changes the dictionary in memory only. The result tells SaveOptions whether the file
    // has to be written.
    return ForEachDirtyOption<T>(stored, graph,
                                 [&](ITypedOption<T>& option) { stored[option.Key()] = option.Value(); });
}

void OptionsManager::LoadOptions() {
    if (config->optionsMenuContent)
        LoadOptions(*config->optionsMenuContent);
    // Set even when no menu is configured, so the flag says that this step has run, not that
    // values were applied. The overload that takes a graph leaves it alone.
    optionsLoaded_ = true;
}

void OptionsManager::LoadOptions(const Common::ActionMenuContentGraph& graph) {
    Apply<std::string>(graph);
    Apply<float>(graph);
    Apply<bool>(graph);
}

void OptionsManager::SaveOptions(const Common::ActionMenuContentGraph& graph) {
    // The three results are taken first and combined afterwards. Joined in one || expression, a
    // changed string would keep the floats and bools from being stored.
    const bool strings = Store<std::string>(graph);
    const bool floats = Store<float>(graph);
    const bool bools = Store<bool>(graph);
    if (!strings && !floats && !bools)
        return;
    // Listeners run after the write, and a write that throws leaves the event unraised.
    SaveCurrentOptions();
    SettingsChanged.Invoke();
}

void OptionsManager::SaveCurrentOptions() {
    const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
    // Options() edits the persistence manager's own record in place, so passing that record back
    // is enough to write the edits.
    persistence->SaveUserInfo(persistence->GetUserInfo());
}

std::optional<bool> OptionsManager::GetBoolOption(std::string_view id) {
    // An empty result means the key was never stored, which callers can tell from a stored false.
    if (const bool* value = DictionaryOf<bool>(Options()).Find(id))
        return *value;
    return std::nullopt;
}

void OptionsManager::SaveBoolOption(const std::string& id, bool value) {
    // Unlike SaveOptions, this writes and raises the event even when the value is unchanged. Menu
    // nodes are not told: one with the same key keeps its old value until the next load, and
    // saving its graph before that puts the old value back.
    DictionaryOf<bool>(Options())[id] = value;
    SaveCurrentOptions();
    SettingsChanged.Invoke();
}

std::string OptionsManager::GetSystemLanguage() {
    static EngineLocal<std::optional<std::string>> detected;
    if (*detected)
        return **detected;
    const std::string locale = Localization::MatchSystemLocale();
    const std::string code = LanguageCodeOf(locale);
    // A system locale of "pt-BR" becomes "PT" and is kept if a table has that key; otherwise the
    // answer is "EN". Either answer is remembered, so the tables are not consulted again.
    if (!locale.empty() && (config->availableLanguages.ContainsKey(code) || config->WIPLanguages.ContainsKey(code))) {
        Log::Info("Detected system language: ${}", code);
        *detected = code;
    } else {
        Log::Info("Could not detect compatible system language, defaulting to EN.");
        *detected = std::string(FallbackLanguage);
    }
    return **detected;
}

LanguageTable OptionsManager::GetLanguagesConfig() const {
    LanguageTable languages;
    for (const auto& entry : config->availableLanguages)
        languages.Add(entry.key, entry.value);
    // The switch is read on each call, so a change shows the next time the table is built. With no
    // switch configured the unfinished languages stay out.
    if (config->enableWIPLanguagesVariable && config->enableWIPLanguagesVariable->Value())
        for (const auto& entry : config->WIPLanguages)
            languages.Add(entry.key, entry.value);
    return languages;
}

// The template bodies are in this source file, so other files can link only to the instantiations
// listed here. A new value type needs its own lines here and a branch in DictionaryOf.
template std::vector<ITypedOption<std::string>*> OptionsManager::GetTypedOptions(const Common::ActionMenuContentGraph&);
template std::vector<ITypedOption<float>*> OptionsManager::GetTypedOptions(const Common::ActionMenuContentGraph&);
template std::vector<ITypedOption<bool>*> OptionsManager::GetTypedOptions(const Common::ActionMenuContentGraph&);
template bool OptionsManager::IsUpToDate(const OrderedMap<std::string, std::string>&, const ITypedOption<std::string>&);
template bool OptionsManager::IsUpToDate(const OrderedMap<std::string, float>&, const ITypedOption<float>&);
template bool OptionsManager::IsUpToDate(const OrderedMap<std::string, bool>&, const ITypedOption<bool>&);
template bool OptionsManager::ForEachDirtyOption(const OrderedMap<std::string, std::string>&,
                                                 const Common::ActionMenuContentGraph&,
                                                 const std::function<void(ITypedOption<std::string>&)>&);
template bool OptionsManager::ForEachDirtyOption(const OrderedMap<std::string, float>&,
                                                 const Common::ActionMenuContentGraph&,
                                                 const std::function<void(ITypedOption<float>&)>&);
template bool OptionsManager::ForEachDirtyOption(const OrderedMap<std::string, bool>&,
                                                 const Common::ActionMenuContentGraph&,
                                                 const std::function<void(ITypedOption<bool>&)>&);

} // namespace Velmora::Game

namespace Velmora {

using Basics::MonoSingletonBase;
using Game::OptionsConfig;
using Game::OptionsManager;

VELMORA_TYPE(OptionsConfig, Asset) {
    type.Field("optionsMenuContent", &OptionsConfig::optionsMenuContent);
    type.Field("availableLanguages", &OptionsConfig::availableLanguages);
    type.Field("WIPLanguages", &OptionsConfig::WIPLanguages);
    type.Field("enableWIPLanguagesVariable", &OptionsConfig::enableWIPLanguagesVariable);
}

VELMORA_TYPE(OptionsManager, MonoSingletonBase) {}

} // namespace Velmora
