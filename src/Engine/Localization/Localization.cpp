/*
 * Resolves text by table and key from string tables that are loaded on first use, and compares
 * each translation with the default locale. A shared Locales object holds the available locales,
 * the selection, the loaded tables and the warnings already given. Get calls Translate, which
 * calls Find, which asks Locales::Table for the selected locale and then the default. SelectLocale
 * updates the selection before it raises the event that labels refresh on. LocaleSettings::Check
 * stays outside this path: it loads tables straight through Content and leaves the shared state
 * alone.
 */
#include "Engine/Localization/Localization.h"

#include "Engine/Content/Content.h"
#include "Engine/Content/Contexts.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"

#include <SDL.h>

#include <unordered_set>

namespace Velmora {

VELMORA_TYPE(Locale) {
    type.Field("code", &Locale::code);
    type.Field("name", &Locale::name);
}

VELMORA_TYPE(LocaleSettings, Asset) {
    type.Field("locales", &LocaleSettings::locales);
    type.Field("defaultLocale", &LocaleSettings::defaultLocale);
}

VELMORA_TYPE(StringTable, Asset) {
    type.Field("entries", &StringTable::entries);
}

namespace {

constexpr std::string_view TablesFolder = "localization";

// The path carries no extension, as Content::Exists and Content::Load are given it; code that
// names the file to a person adds ".json" itself.
std::string TablePath(std::string_view locale, std::string_view table) {
    return fmt::format("{}/{}/{}", TablesFolder, locale, table);
}

/// The names of the tables in one locale's folder: "GameStrings" for "localization/en/GameStrings.json".
std::vector<std::string> TableNames(std::string_view locale) {
    const std::string folder = fmt::format("{}/{}/", TablesFolder, locale);
    std::vector<std::string> names;
    for (const std::string& file : Content::ListFiles(folder)) {
        // Relies on the listed paths starting with `folder`, so that cutting its length leaves the
        // part below it.
        const std::string_view name = std::string_view(file).substr(folder.size());
        // A remaining '/' means the file lies in a subfolder, and such files are not tables of
        // this locale.
        if (name.ends_with(".json") && name.find('/') == std::string_view::npos)
            names.emplace_back(name.substr(0, name.size() - std::string_view(".json").size()));
    }
    return names;
}

/// Reports each entry of `from` that `other` lacks, as `what` says of it.
void ReportMissingEntries(const LoadContext& context, const StringTable& from, const StringTable& other,
                          std::string_view what) {
    // Looks in one direction only, so a full comparison takes two calls with the tables swapped.
    for (const auto& [key, text] : from.entries)
        if (!other.entries.Find(key))
            context.At(key).Report(what);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

struct Locales {
    std::vector<Locale> available;
    std::string defaultLocale;
    std::string selected;
    Event<> changed;
    std::unordered_map<std::string, const StringTable*> tables;
    std::unordered_set<std::string> warned;

    Locales() {
        if (Content::Exists(Localization::SettingsPath)) {
            const auto* settings = Content::Load<LocaleSettings>(Localization::SettingsPath);
            available = settings->locales;
            defaultLocale = settings->defaultLocale;
        }
        // Must come before the default is checked, since front() below needs at least one locale.
        if (available.empty())
            available.push_back({"en", "English"});
        // A default that is not in the list gives way to the first locale: "de" with only "en" and
        // "fr" available becomes "en". The selection therefore always starts on an available code.
        if (std::none_of(available.begin(), available.end(), [&](const Locale& l) { return l.code == defaultLocale; }))
            defaultLocale = available.front().code;
        selected = defaultLocale;
    }

    const StringTable* Table(const std::string& locale, std::string_view name) {
        const std::string path = TablePath(locale, name);
        const auto found = tables.find(path);
        if (found != tables.end())
            return found->second;
        // A missing table is stored as null too, so later lookups of it stop at the cache and do
        // not ask Content again.
        const StringTable* table = Content::Exists(path) ? Content::Load<StringTable>(path) : nullptr;
        return tables[path] = table;
    }
};

EngineLocal<Locales> locales;

} // namespace

void LocaleSettings::Check(LoadContext& context) const {
    const std::vector<std::string> reference = TableNames(defaultLocale);
    for (const Locale& locale : locales) {
        if (locale.code == defaultLocale)
            continue;
        // Reports are nested under the locale's code and then the table's name, which tells apart
        // the same key missing in several locales.
        const LoadContext here = context.At(locale.code);
        for (const std::string& name : TableNames(locale.code))
            if (std::ranges::find(reference, name) == reference.end())
                here.At(name).Report(fmt::format("a table that \"{}\" does not have; remove it", defaultLocale));
        for (const std::string& name : reference) {
            const LoadContext table = here.At(name);
            const std::string path = TablePath(locale.code, name);
            // A table that is absent gets a single report; going on to the load would need a file
            // that is not there.
            if (!Content::Exists(path)) {
                table.Report(fmt::format("no translation of this table: add {}.json", path));
                continue;
            }
            const auto* original = Content::Load<StringTable>(TablePath(defaultLocale, name));
            const auto* translated = Content::Load<StringTable>(path);
            ReportMissingEntries(table, *original, *translated, fmt::format("not translated: add it to {}.json", path));
            ReportMissingEntries(table, *translated, *original,
                                 fmt::format("an entry that \"{}\" does not have; remove it", defaultLocale));
        }
    }
}

std::string Locale::Language() const {
    // Without a '-', find gives npos and substr keeps the whole code, so "en" stays "en".
    return Lower(std::string_view(code).substr(0, code.find('-')));
}

namespace Localization {

const std::vector<Locale>& AvailableLocales() {
    return locales->available;
}

const std::string& DefaultLocale() {
    return locales->defaultLocale;
}

const std::string& SelectedLocale() {
    return locales->selected;
}

bool SelectLocale(std::string_view code) {
    Locales& state = *locales;
    const auto found =
        std::find_if(state.available.begin(), state.available.end(), [&](const Locale& l) { return l.code == code; });
    if (found == state.available.end())
        return false;
    // Selecting the current locale again succeeds but raises nothing. Otherwise the new code is
    // stored first, so that listeners calling Get already read the new locale.
    if (state.selected != code) {
        state.selected = found->code;
        InvokeGuarded(state.changed);
    }
    return true;
}

Event<>& LocaleChanged() {
    return locales->changed;
}

std::string SystemLocale() {
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    std::string code;
    // SDL returns null on failure and ends its array with an entry whose language is null, so both
    // must be tested. Only the first, most preferred entry is used.
    if (preferred && preferred->language) {
        code = preferred->language;
        if (preferred->country)
            code += std::string("-") + preferred->country;
    }
    // The strings belong to SDL's allocation and must be copied before this; freeing null does
    // nothing.
    SDL_free(preferred);
    return code;
}

std::string MatchLocale(std::string_view preferred) {
    if (preferred.empty())
        return {};
    const auto& available = AvailableLocales();
    // The exact pass covers the whole list before any language is compared. With "pt-PT" listed
    // ahead of "pt-BR", a preferred "PT-br" still finds "pt-BR", while "pt-AO" falls through to
    // the language pass and gets "pt-PT", the first with "pt".
    for (const Locale& locale : available)
        if (Lower(locale.code) == Lower(preferred))
            return locale.code;
    const Locale wanted{std::string(preferred), {}};
    for (const Locale& locale : available)
        if (locale.Language() == wanted.Language())
            return locale.code;
    return {};
}

std::string MatchSystemLocale() {
    return MatchLocale(SystemLocale());
}

std::optional<std::string> Find(std::string_view table, std::string_view key) {
    Locales& state = *locales;
    // The fallback works per key, so a half-translated table shows its own entries and borrows the
    // rest. An empty entry ends the search, because Find tests the pointer and not the text.
    for (const std::string* locale : {&state.selected, &state.defaultLocale})
        if (const StringTable* found = state.Table(*locale, table))
            if (const std::string* entry = found->entries.Find(key))
                return *entry;
    return std::nullopt;
}

std::optional<std::string> Translate(std::string_view table, std::string_view key,
                                     std::span<const FormatArgument> arguments) {
    std::optional<std::string> entry = Find(table, key);
    if (!entry)
        return std::nullopt;
    return FormatString(*entry, arguments, VariableText);
}

std::string Get(std::string_view table, std::string_view key, std::span<const FormatArgument> arguments) {
    if (std::optional<std::string> text = Translate(table, key, arguments))
        return *std::move(text);
    std::string name = fmt::format("{}/{}", table, key);
    // insert reports true only for a new name, so a label that refreshes often logs its missing
    // entry once. The set outlives a change of locale, and the warning names the locale selected
    // at the first miss.
    if (locales->warned.insert(name).second)
        Log::Warning("The string table \"{}\" has no entry \"{}\" in {}", table, key, SelectedLocale());
    return name;
}

} // namespace Localization
} // namespace Velmora
