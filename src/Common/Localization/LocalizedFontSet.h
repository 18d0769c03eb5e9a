#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Component.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Velmora {
class Font;
class Text;
} // namespace Velmora

namespace Velmora::Common {

/// The font and the font sizes to use for each language, with defaults for the languages it does not name.
class LocalizedFontSet : public Asset {
public:
    struct Entry {
        std::string locale;
        Font* font = nullptr;
        std::vector<int> fontSizePresets;
    };

    Font* defaultFont = nullptr;
    std::vector<int> defaultFontSizePresets;
    std::vector<Entry> entries;

    Font* GetFont(std::string_view locale) const;
    /// Throws OutOfRangeError for an index past the presets.
    int GetSizePreset(std::string_view locale, int index) const;

private:
    VELMORA_DESCRIBED;

    /// Throws ArgumentError for two entries of one language.
    void OnLoaded() override;
    const Entry* Find(std::string_view locale) const;

    std::unordered_map<std::string, const Entry*> fontsDict_;
};

/// Gives the text on its object the font, and perhaps the size, that its font set names for the selected language,
/// and again whenever the language changes.
class LocalizationFontSwitcher : public MonoBehaviour {
public:
    const LocalizedFontSet* preset = nullptr;
    bool useSizePreset = false;
    int sizePreset = 0;

    void Apply(std::string_view locale);

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnLocaleChanged();

    Ref<Text> txt_;
    bool initialized_ = false;
};

} // namespace Velmora::Common
