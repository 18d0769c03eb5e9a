/*
 * Builds the credits list from two hand-set parts around one parsed from text. Loading the asset
 * runs ImportFromCsv, which stores the result of ParseCsv in `importedEntries`; GetEntries then
 * joins the three lists into a new one.
 */
#include "VelmoraGame/Credits/CreditsInfo.h"

#include "Common/Utils/CSVReader.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Sprite.h"

namespace Velmora::Game {

namespace {
using Format = CreditsInfo::Entry::Format;

// The match is exact, including case: "PersonName" is found and "personname" throws.
Format FormatNamed(const std::string& name) {
    const EnumInfo& formats = DescribeEnum(Format{});
    for (std::size_t i = 0; i < formats.names.size(); ++i)
        if (formats.names[i] == name)
            return static_cast<Format>(formats.values[i]);
    throw ArgumentError("\"{}\" is no credits format", name);
}
} // namespace

std::vector<CreditsInfo::Entry> CreditsInfo::GetEntries() const {
    std::vector<Entry> entries = startEntries;
    entries.insert(entries.end(), importedEntries.begin(), importedEntries.end());
    entries.insert(entries.end(), endEntries.begin(), endEntries.end());
    return entries;
}

std::vector<CreditsInfo::Entry> CreditsInfo::ParseCsv(std::string_view text) {
    std::vector<Entry> entries;
    std::size_t line = 0;
    for (const std::vector<std::string>& row : Common::CSVReader::ReadCsv(text)) {
        // Counts every row from 1, skipped ones included, so that the error names the row's place
        // in the text.
        ++line;
        // Checked before `row[1]` is read, which a row of one field does not have.
        if (row.size() < 2)
            throw ArgumentError("Credits line {} has no format: every line is a text, a comma and a format", line);
        if (row[1].empty())
            continue;
        // Fields after the second are ignored; the sprite, its scale and the template keep their
        // defaults.
        entries.push_back({.format = FormatNamed(row[1]), .text = row[0]});
    }
    return entries;
}

void CreditsInfo::ImportFromCsv() {
    // ParseCsv throws before the assignment, so a bad text cannot leave half a list. Without an
    // `import` the stored entries stay.
    if (import)
        importedEntries = ParseCsv(import->text);
}

void CreditsInfo::OnLoaded() {
    ImportFromCsv();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::CreditsInfo;

VELMORA_TYPE(CreditsInfo::Entry) {
    type.Field("format", &CreditsInfo::Entry::format);
    type.Field("text", &CreditsInfo::Entry::text);
    type.Field("sprite", &CreditsInfo::Entry::sprite);
    type.Field("spriteScale", &CreditsInfo::Entry::spriteScale);
    type.Field("customTemplate", &CreditsInfo::Entry::customTemplate);
}

VELMORA_TYPE(CreditsInfo, Asset) {
    type.Field("import", &CreditsInfo::import);
    type.Field("startEntries", &CreditsInfo::startEntries);
    type.Field("importedEntries", &CreditsInfo::importedEntries);
    type.Field("endEntries", &CreditsInfo::endEntries);
    type.Method("ImportFromCsv", &CreditsInfo::ImportFromCsv);
}
} // namespace Velmora
