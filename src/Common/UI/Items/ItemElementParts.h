#pragma once

#include "Common/UI/DataValue.h"
#include "Engine/Core/Component.h"

#include <optional>

// The parts that screens add to list entries: finders of values that items do not know themselves, click actions,
// and setters that fill extra widgets.

namespace Velmora::Game {
class PageSplitText;
}

namespace Velmora::Common {

class IDisplayableItem;
class LocalizedDisplayableItem;

/// Supplies a value for an item and a data id; none leaves the question to the next finder and then to the item.
class ItemDataFinderBase : public MonoBehaviour {
public:
    virtual DataValue TryGetData(const IDisplayableItem& item, std::string_view id) = 0;

private:
    VELMORA_DESCRIBED;
};

/// Runs when its entry is clicked; true when it acted, which ends the run of the entry's actions.
class ItemElActionBase : public MonoBehaviour {
public:
    virtual bool TryRun() = 0;

private:
    VELMORA_DESCRIBED;
};

/// A filler that an entry fires with its item after its own labels.
class CustomUIElementSetter : public Object {
public:
    virtual void Fire(const LocalizedDisplayableItem& context) = 0;

private:
    VELMORA_DESCRIBED;
};

/// Puts an item's value into a paged text: one text, or ready pages. Any other kind of value is an error.
class PageSplitTextSetter : public CustomUIElementSetter {
public:
    Ref<Game::PageSplitText> text;
    /// The data id.
    std::string value = "content";

    void Fire(const LocalizedDisplayableItem& context) override;

private:
    VELMORA_DESCRIBED;
};

struct UIElementSetterEntry {
    std::shared_ptr<CustomUIElementSetter> setter;
};

} // namespace Velmora::Common
