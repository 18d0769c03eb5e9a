/*
 * Fetches a formatted entry and passes it to a Text and to the `updated` listeners. SetEntry, the
 * change hook on `key`, OnEnable and the two localization events all end in Refresh, which does
 * nothing for an empty key or a label that is not active.
 */
#include "Engine/Localization/LocalizedLabel.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Text.h"

namespace Velmora {

VELMORA_TYPE(LocalizedLabel, Component) {
    type.Field("table", &LocalizedLabel::table);
    type.Field("key", &LocalizedLabel::key).OnChanged(&LocalizedLabel::Refresh);
    type.Field("target", &LocalizedLabel::target);
    type.Field("updated", &LocalizedLabel::updated);
    type.Method("Refresh", &LocalizedLabel::Refresh);
}

void LocalizedLabel::SetEntry(std::string tableName, std::string entryKey, std::vector<FormatArgument> arguments) {
    table = std::move(tableName);
    key = std::move(entryKey);
    arguments_ = std::move(arguments);
    // All three members are set before this single refresh, so a new key is never formatted with
    // the old arguments.
    if (IsActiveAndEnabled())
        Refresh();
}

void LocalizedLabel::Refresh() {
    if (key.empty() || !IsActiveAndEnabled())
        return;
    Guarded(this, [&] {
        shown_ = Localization::Get(table, key, arguments_);
        const Ref<Text> text = target ? target : GetComponent<Text>();
        if (text)
            text->SetText(shown_);
        InvokeGuarded(updated, shown_);
    });
}

void LocalizedLabel::Check(LoadContext& context) const {
    if (!key.empty() && !Localization::Find(table, key))
        context.At("key").Report(fmt::format("the string table \"{}\" has no entry \"{}\"", table, key));
}

void LocalizedLabel::OnEnable() {
    // Subscribed once for its whole life: a disabled label ignores the notices.
    if (!subscribed_) {
        Localization::LocaleChanged().Subscribe(this, &LocalizedLabel::Refresh);
        Localization::VariablesChanged().Subscribe(this, &LocalizedLabel::Refresh);
        subscribed_ = true;
    }
    // Catches up with changes of locale or variables that arrived while the label was disabled.
    Refresh();
}

} // namespace Velmora
