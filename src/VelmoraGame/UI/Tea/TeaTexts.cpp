/*
 * Looks up each text of a tea under a key made of its localisation id and a suffix, with all three
 * public functions going through Entry.
 */
#include "VelmoraGame/UI/Tea/TeaTexts.h"

#include "Common/UI/Items/LocalizedDisplayableItem.h"
#include "Engine/Localization/Localization.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"

namespace Velmora::Game::TeaTexts {

namespace {

constexpr const char* ShortDescriptionSuffix = "_shortDescription";

// An id "mint" with the short suffix gives the key "mint_shortDescription". The fallback serves
// both a tea without an id and a key the table does not hold.
std::string Entry(const TeaItem& tea, std::string_view suffix, const std::string& fallback) {
    if (tea.localizationId.empty())
        return fallback;
    const std::string key = tea.localizationId + std::string(suffix);
    return Localization::Translate(Common::LocalizedDisplayableItem::itemTable, key).value_or(fallback);
}

} // namespace

std::string DisplayName(const TeaItem& tea) {
    return Entry(tea, Common::LocalizedDisplayableItem::nameSuffix, tea.displayName);
}

std::string Description(const TeaItem& tea) {
    return Entry(tea, Common::LocalizedDisplayableItem::descSuffix, tea.description);
}

std::string ShortDescription(const TeaItem& tea) {
    return Entry(tea, ShortDescriptionSuffix, tea.shortDescription);
}

} // namespace Velmora::Game::TeaTexts
