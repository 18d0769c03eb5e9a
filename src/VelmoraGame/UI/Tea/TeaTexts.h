#pragma once

#include <string>

namespace Velmora::Game {

class TeaItem;

/// A tea's texts from the "ItemInfo" table by its localisation id, else the tea's own.
namespace TeaTexts {
std::string DisplayName(const TeaItem& tea);
std::string Description(const TeaItem& tea);
std::string ShortDescription(const TeaItem& tea);
} // namespace TeaTexts

} // namespace Velmora::Game
