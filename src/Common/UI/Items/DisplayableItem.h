#pragma once

#include "Common/UI/DataValue.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

#include <memory>
#include <string>
#include <vector>

// Anything that a list, a description panel or a label set shows, and the roles of the screens that show it.

namespace Velmora {
class SceneObject;
class Sprite;
} // namespace Velmora

namespace Velmora::Common {

class LocalizedDisplayableItem;

/// Description pages: `text` cut at every `separator`, empty pages kept.
std::vector<std::string> SplitPages(std::string_view text, std::string_view separator = "--");

class IDisplayableItem {
public:
    virtual ~IDisplayableItem() = default;
    virtual std::string Name() const = 0;
    /// One text per page.
    virtual std::vector<std::string> Description() const = 0;
    virtual std::string LocalizationId() const = 0;
    virtual Sprite* Icon() const = 0;
    virtual bool IsSelectable() const = 0;
    /// Any further value by id, or none.
    virtual DataValue GetData(std::string_view id) const = 0;
};

/// Items that show a count.
class IAmountDisplay {
public:
    virtual ~IAmountDisplay() = default;
    virtual int Amount() const = 0;
};

/// A list entry that shows an item.
class IItemUIElement {
public:
    virtual ~IItemUIElement() = default;
    virtual const LocalizedDisplayableItem* LocalizedItem() const = 0;
    virtual SceneObject& ElementObject() const = 0;
};

/// Hears which entry below it was selected.
class ISelectionNotifiable {
public:
    virtual ~ISelectionNotifiable() = default;
    virtual void OnItemSelected(IItemUIElement& element) = 0;
};

/// Tells the description panels below it what is selected.
class ISelectionProvider {
public:
    virtual ~ISelectionProvider() = default;
    virtual IItemUIElement* Selection() const = 0;
    virtual Event<IItemUIElement&>& SelectionChanged() = 0;
};

/// An item that something else keeps alive, such as an asset of the content store, shared without owning it.
inline std::shared_ptr<const IDisplayableItem> Unowned(const IDisplayableItem& item) {
    return std::shared_ptr<const IDisplayableItem>(std::shared_ptr<const IDisplayableItem>(), &item);
}

/// Nothing at all: no name, no pages, no icon, no data.
class EmptyDisplayableItem final : public IDisplayableItem {
public:
    std::string Name() const override { return {}; }
    std::vector<std::string> Description() const override { return {}; }
    std::string LocalizationId() const override { return {}; }
    Sprite* Icon() const override { return nullptr; }
    bool IsSelectable() const override { return false; }
    DataValue GetData(std::string_view) const override { return {}; }
};

} // namespace Velmora::Common
