#pragma once

#include "Common/UI/Items/DisplayableItem.h"

#include <memory>
#include <optional>

namespace Velmora::Common {

/// Wraps an item for display: its name, description pages and further values come from a string table by the
/// item's localisation id ("<id>_displayName", "<id>_description" with pages split at "--", "<id>_<data id>"), and
/// fall back to the item's own. The wrapped item is shared, so a wrapper may outlive the list that made it.
class LocalizedDisplayableItem final : public IDisplayableItem {
public:
    static constexpr const char* itemTable = "ItemInfo";
    static constexpr const char* nameSuffix = "_displayName";
    static constexpr const char* descSuffix = "_description";
    static constexpr const char* pageSeparator = "--";

    static LocalizedDisplayableItem GenerateFromDefaultTable(std::shared_ptr<const IDisplayableItem> item);
    /// The default table for an empty name.
    static LocalizedDisplayableItem GenerateFromTable(std::shared_ptr<const IDisplayableItem> item,
                                                      std::string tableName);

    const IDisplayableItem& OriginalItem() const { return *original_; }
    const std::shared_ptr<const IDisplayableItem>& SharedOriginal() const { return original_; }
    const std::string& Table() const { return table_; }
    /// The entry's current translation, or none when the table lacks it.
    std::optional<std::string> GetEntry(std::string_view key) const;

    std::string Name() const override;
    std::vector<std::string> Description() const override;
    std::string LocalizationId() const override { return original_->LocalizationId(); }
    Sprite* Icon() const override { return original_->Icon(); }
    bool IsSelectable() const override { return original_->IsSelectable(); }
    DataValue GetData(std::string_view id) const override;

private:
    LocalizedDisplayableItem(std::shared_ptr<const IDisplayableItem> item, std::string table);

    std::shared_ptr<const IDisplayableItem> original_;
    std::string table_;
};

} // namespace Velmora::Common
