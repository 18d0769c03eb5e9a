/*
 * Answers for a wrapped item from a string table first and from the item itself second. Keys are
 * built from the item's localisation id, and texts are looked up on each call rather than stored
 * in the wrapper.
 */
#include "Common/UI/Items/LocalizedDisplayableItem.h"

#include "Engine/Content/Asset.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"

namespace Velmora::Common {

// "a--b" split at "--" gives "a" and "b". The result has at least one page: text without a
// separator comes back whole, empty text gives one empty page, and a separator at the end adds an
// empty last page. The separator must not be empty, or the search would not move on.
std::vector<std::string> SplitPages(std::string_view text, std::string_view separator) {
    std::vector<std::string> pages;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        pages.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    pages.emplace_back(text.substr(from));
    return pages;
}

LocalizedDisplayableItem::LocalizedDisplayableItem(std::shared_ptr<const IDisplayableItem> item, std::string table)
    : original_(std::move(item)), table_(table.empty() ? itemTable : std::move(table)) {
    // Refusing null here lets the other methods use original_ without a check.
    if (!original_)
        throw ArgumentError("A displayable item needs an item to show");
}

LocalizedDisplayableItem
LocalizedDisplayableItem::GenerateFromDefaultTable(std::shared_ptr<const IDisplayableItem> item) {
    return LocalizedDisplayableItem(std::move(item), itemTable);
}

LocalizedDisplayableItem LocalizedDisplayableItem::GenerateFromTable(std::shared_ptr<const IDisplayableItem> item,
                                                                     std::string tableName) {
    return LocalizedDisplayableItem(std::move(item), std::move(tableName));
}

std::optional<std::string> LocalizedDisplayableItem::GetEntry(std::string_view key) const {
    return Localization::Translate(table_, key);
}

std::string LocalizedDisplayableItem::Name() const {
    return GetEntry(LocalizationId() + nameSuffix).value_or(original_->Name());
}

std::vector<std::string> LocalizedDisplayableItem::Description() const {
    const std::string key = LocalizationId() + descSuffix;
    // An entry that exists but is empty still counts, giving one empty page rather than the item's
    // own description.
    if (const std::optional<std::string> entry = GetEntry(key))
        return SplitPages(*entry, pageSeparator);
    Log::Warning("Description Entry {} missing from table {}, use default text", key, table_);
    return original_->Description();
}

DataValue LocalizedDisplayableItem::GetData(std::string_view id) const {
    // Name and description go through the methods above, so they arrive translated and with their
    // fallbacks.
    if (id == "name")
        return Name();
    if (id == "description")
        return Description();
    // An item that is not of the needed type does not end the lookup here; the id goes on to the
    // table and then to the item.
    if (id == "amount")
        if (const auto* counted = dynamic_cast<const IAmountDisplay*>(original_.get()))
            return counted->Amount();
    if (id == "asset")
        if (const auto* asset = dynamic_cast<const Asset*>(original_.get()))
            return asset;
    Log::Warning("Trying to get unimplemented data with id '{}', using fallback", id);
    // For an item "sword" and the id "rarity" the key is "sword_rarity". The item's own data is
    // the last resort.
    if (std::optional<std::string> entry = GetEntry(LocalizationId() + "_" + std::string(id)))
        return std::move(*entry);
    return original_->GetData(id);
}

} // namespace Velmora::Common
