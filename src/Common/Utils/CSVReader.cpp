/*
 * Cuts text into lines first and each line into fields afterwards. Quotes are therefore only
 * looked at within one line, and a quoted field cannot span several.
 */
#include "Common/Utils/CSVReader.h"

#include "Engine/Content/Asset.h"

#include <algorithm>

namespace Velmora::Common::CSVReader {

namespace {
constexpr char Quote = '"';
constexpr char Separator = ',';

std::string TrimQuotes(std::string_view field) {
    const std::size_t first = field.find_first_not_of(Quote);
    // A field that is empty or all quotes ends here, as `substr` would throw for a start of npos.
    if (first == std::string_view::npos)
        return {};
    return std::string(field.substr(first, field.find_last_not_of(Quote) - first + 1));
}
} // namespace

std::vector<std::string> SplitLine(std::string_view line) {
    std::vector<std::size_t> cuts;
    int quotesAfter = 0;
    // Scanning from the right makes the count of quotes after each comma known in one pass. In
    // `a,"b,c",d` the last comma has 0 behind it, the middle one 1 and the first 2, so only the
    // middle one stays in its field.
    for (std::size_t i = line.size(); i-- > 0;) {
        if (line[i] == Quote)
            ++quotesAfter;
        else if (line[i] == Separator && quotesAfter % 2 == 0)
            cuts.push_back(i);
    }
    std::ranges::reverse(cuts);
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t cut : cuts) {
        fields.push_back(TrimQuotes(line.substr(start, cut - start)));
        start = cut + 1;
    }
    fields.push_back(TrimQuotes(line.substr(start)));
    return fields;
}

std::vector<std::vector<std::string>> ReadCsv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", position), text.size());
        rows.push_back(SplitLine(text.substr(position, end - position)));
        position = end + 1;
        // Skips the line feed of a CR LF pair, which would otherwise add an empty row.
        if (end < text.size() && text[end] == '\r' && position < text.size() && text[position] == '\n')
            ++position;
    }
    return rows;
}

std::vector<std::vector<std::string>> ReadCsv(const TextAsset& asset) {
    return ReadCsv(asset.text);
}

} // namespace Velmora::Common::CSVReader
