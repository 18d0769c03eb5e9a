/*
 * Picks a font and a size by locale and applies them to a text. Once loaded, the set indexes its
 * entries by locale, and both getters go through Find, with the defaults standing in for a locale
 * that has no entry. The switcher applies its set at Start and again on each LocaleChanged, until
 * it is destroyed.
 */
#include "Common/Localization/LocalizedFontSet.h"

#include "Engine/Content/Type.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Text.h"

namespace Velmora::Common {

namespace {

int PresetAt(const std::vector<int>& presets, int index) {
    if (index < 0 || index >= static_cast<int>(presets.size()))
        throw OutOfRangeError("There is no font size preset {} of {}", index, presets.size());
    return presets[index];
}

} // namespace

void LocalizedFontSet::OnLoaded() {
    // The map holds pointers into entries, so adding or removing entries later can leave them
    // dangling until OnLoaded rebuilds the map.
    fontsDict_.clear();
    for (const Entry& entry : entries)
        if (!fontsDict_.emplace(entry.locale, &entry).second)
            throw ArgumentError("{}: two entries are for the language \"{}\"", LogName(), entry.locale);
}

const LocalizedFontSet::Entry* LocalizedFontSet::Find(std::string_view locale) const {
    const auto found = fontsDict_.find(std::string(locale));
    return found == fontsDict_.end() ? nullptr : found->second;
}

Font* LocalizedFontSet::GetFont(std::string_view locale) const {
    const Entry* entry = Find(locale);
    // The default serves only a locale without an entry; an entry whose font is null gives null.
    return entry ? entry->font : defaultFont;
}

int LocalizedFontSet::GetSizePreset(std::string_view locale, int index) const {
    const Entry* entry = Find(locale);
    // An entry's own list is used even when it is shorter than the defaults: with two presets,
    // index 2 throws although the defaults may have three.
    return PresetAt(entry ? entry->fontSizePresets : defaultFontSizePresets, index);
}

void LocalizationFontSwitcher::Start() {
    txt_ = GetComponent<Text>();
    Localization::LocaleChanged().Subscribe(this, &LocalizationFontSwitcher::OnLocaleChanged);
    OnLocaleChanged();
    initialized_ = true;
}

void LocalizationFontSwitcher::OnDestroy() {
    // Start subscribes, so a switcher destroyed before it ran has nothing to take back.
    if (initialized_)
        Localization::LocaleChanged().Unsubscribe(this, &LocalizationFontSwitcher::OnLocaleChanged);
}

void LocalizationFontSwitcher::OnLocaleChanged() {
    Apply(Localization::SelectedLocale());
}

void LocalizationFontSwitcher::Apply(std::string_view locale) {
    if (!preset || !txt_)
        return;
    txt_->font = preset->GetFont(locale);
    txt_->Refresh();
    if (useSizePreset)
        txt_->SetFontSize(static_cast<float>(preset->GetSizePreset(locale, sizePreset)));
}

} // namespace Velmora::Common

namespace Velmora {

using Common::LocalizationFontSwitcher;
using Common::LocalizedFontSet;

VELMORA_TYPE(LocalizedFontSet::Entry) {
    type.Field("locale", &LocalizedFontSet::Entry::locale);
    type.Field("font", &LocalizedFontSet::Entry::font);
    type.Field("fontSizePresets", &LocalizedFontSet::Entry::fontSizePresets);
}

VELMORA_TYPE(LocalizedFontSet, Asset) {
    type.Field("defaultFont", &LocalizedFontSet::defaultFont);
    type.Field("defaultFontSizePresets", &LocalizedFontSet::defaultFontSizePresets);
    type.Field("entries", &LocalizedFontSet::entries);
}

VELMORA_TYPE(LocalizationFontSwitcher, MonoBehaviour) {
    type.Field("preset", &LocalizationFontSwitcher::preset);
    type.Field("useSizePreset", &LocalizationFontSwitcher::useSizePreset);
    type.Field("sizePreset", &LocalizationFontSwitcher::sizePreset);
}

} // namespace Velmora
