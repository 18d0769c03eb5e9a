#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Localization/Format.h"

namespace Velmora {

class Text;

/// Keeps a Text showing one entry of a string table: again whenever the locale changes, and whenever named variables
/// change (once per batch). A missing entry shows "table/key".
///
///     "LocalizedLabel": { "table": "GameStrings", "key": "toggle_on" }
class LocalizedLabel : public Component {
public:
    std::string table = "GameStrings";
    std::string key;
    /// The Text on its own object when not set.
    Ref<Text> target;
    /// Raised with each new text, after the target shows it.
    Event<std::string> updated;

    void SetEntry(std::string tableName, std::string entryKey, std::vector<FormatArgument> arguments = {});
    /// Shows the entry's current translation now.
    void Refresh();
    const std::string& Shown() const { return shown_; }

private:
    VELMORA_DESCRIBED;

    void OnEnable() override;
    /// The content check reports an entry that the default locale lacks.
    void Check(LoadContext& context) const override;

    std::vector<FormatArgument> arguments_;
    std::string shown_;
    bool subscribed_ = false;
};

} // namespace Velmora
