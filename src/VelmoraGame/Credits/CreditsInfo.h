#pragma once

#include "Engine/Content/Asset.h"

#include <string>
#include <vector>

namespace Velmora {
class Sprite;
class SceneObject;
class TextAsset;
} // namespace Velmora

namespace Velmora::Game {

/// The credits as a list of entries in display order: the start entries, the imported ones, then the end entries.
/// The middle part comes from a comma-separated text, one entry a row: the text, then the name of its format.
///
///     Lead design,PersonTitle
///     "Ada Quill, with friends",PersonName
class CreditsInfo : public Asset {
public:
    struct Entry {
        enum class Format {
            SectionBig = 0,
            SectionSmall = 1,
            PersonTitle = 2,
            PersonName = 3,
            SpaceBig = 4,
            SpaceSmall = 5,
            SpaceScreen = 6,
            Sprite = 7,
            Custom = 8,
            TextArea = 9,
        };

        Format format = Format::SectionBig;
        std::string text;
        ::Velmora::Sprite* sprite = nullptr;
        float spriteScale = 1;
        /// Replaces the format's template when set.
        SceneObject* customTemplate = nullptr;

        static Entry ScreenSpace() { return {.format = Format::SpaceScreen}; }
    };

    TextAsset* import = nullptr;
    std::vector<Entry> startEntries;
    std::vector<Entry> importedEntries;
    std::vector<Entry> endEntries;

    std::vector<Entry> GetEntries() const;
    /// Rebuilds the imported entries from `import`. A row with fewer than two fields or an unknown format name throws
    /// and leaves them as they were; a row with an empty format is skipped.
    void ImportFromCsv();
    static std::vector<Entry> ParseCsv(std::string_view text);

    /// The import runs when the asset loads, so the text is the one source of the middle part.
    void OnLoaded() override;

private:
    VELMORA_DESCRIBED;
};

VELMORA_ENUM(CreditsInfo::Entry::Format, SectionBig, SectionSmall, PersonTitle, PersonName, SpaceBig, SpaceSmall,
             SpaceScreen, Sprite, Custom, TextArea);

} // namespace Velmora::Game
