#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {
class TextAsset;
}

namespace Velmora::Common::CSVReader {

/// Every line of the text as a row of fields. A line ends at a line feed, a carriage return or both together; a line
/// end at the very end adds no row, and an empty text has none.
std::vector<std::vector<std::string>> ReadCsv(std::string_view text);
std::vector<std::vector<std::string>> ReadCsv(const TextAsset& asset);

/// Splits at each comma followed, to the end of the line, by an even number of double quotes, so that commas
/// between quotes stay in their field; then strips every quote from both ends of each field. Nothing else changes:
/// spaces stay, and a doubled quote inside a field stays two.
std::vector<std::string> SplitLine(std::string_view line);

} // namespace Velmora::Common::CSVReader
