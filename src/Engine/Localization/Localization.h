#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Localization/Format.h"
#include "Engine/Localization/Variables.h"

#include <optional>
#include <string>
#include <vector>

// String tables by name and key, in the selected locale.
//
//     content/localization/settings.json          { "type": "LocaleSettings", "defaultLocale": "en",
//                                                   "locales": [{ "code": "en", "name": "English" }, ...] }
//     content/localization/en/GameStrings.json    { "type": "StringTable", "entries": { "toggle_on": "On", ... } }
//
// A lookup tries the selected locale, then the default one. An entry that is there but empty is "", as opposed to
// a missing one. Entries are format strings (Format.h): positional arguments and named variables.

namespace Velmora {

struct Locale {
    /// Such as "en" or "pt-BR".
    std::string code;
    /// As the language calls itself: "Français".
    std::string name;

    /// The part before the first '-', lower-cased: "pt" for "pt-BR".
    std::string Language() const;
};

/// The content check holds every locale to the default one's tables: each table and entry that the default locale has
/// is there, and none that it lacks.
class LocaleSettings : public Asset {
public:
    std::vector<Locale> locales;
    std::string defaultLocale = "en";

private:
    void Check(LoadContext& context) const override;
};

/// One table in one locale.
class StringTable : public Asset {
public:
    OrderedMap<std::string, std::string> entries;
};

namespace Localization {

inline constexpr const char* SettingsPath = "localization/settings";

const std::vector<Locale>& AvailableLocales();
const std::string& DefaultLocale();
/// The default locale until another is selected.
const std::string& SelectedLocale();
/// Selects an available locale, raising LocaleChanged when it is another; false, changing nothing, for one that is
/// not available.
bool SelectLocale(std::string_view code);
Event<>& LocaleChanged();

/// The locale that the system prefers, such as "fr-CA", or empty when it names none.
std::string SystemLocale();
/// The available locale that best matches `preferred` (by default the system's): the same code, else the same
/// language. Empty when none does.
std::string MatchLocale(std::string_view preferred);
std::string MatchSystemLocale();

/// The raw entry, from the selected locale or else the default one; nullopt when neither has it, or there is no such
/// table.
std::optional<std::string> Find(std::string_view table, std::string_view key);
/// The entry formatted with `arguments` and the named variables; nullopt when it is missing.
std::optional<std::string> Translate(std::string_view table, std::string_view key,
                                     std::span<const FormatArgument> arguments = {});
/// Translate, or "table/key" with a warning when it is missing.
std::string Get(std::string_view table, std::string_view key, std::span<const FormatArgument> arguments = {});

} // namespace Localization
} // namespace Velmora
