/*
 * Writes values into widgets: one stat formatted into a text, or the named members of an item
 * spread over labels, icons and toggles. A stat label looks up its holder and stat once at start,
 * then redraws on the stat's refreshes if asked to; the player variant changes only where the
 * holder is found. The label set keeps the type of its item but not the item, so it has to be
 * refreshed again when the item changes.
 */
#include "Common/UI/Widgets/Labels.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Common/StatVariables/StatVariable.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Common/UI/Widgets/ValueDisplay.h"
#include "Engine/Content/Type.h"
#include "Engine/Localization/Format.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Common {

void StatLabel::Start() {
    holder_ = FindStatsHolder();
    if (!holder_)
        throw MissingObjectError("{} finds no stats holder", GetObject().Path());
    stat_ = &holder_->GetStat(statId);
    if (autoRefresh)
        stat_->Refreshed().Subscribe(this, &StatLabel::Refresh);
    // Drawn once here, as the text would otherwise wait for the stat's next refresh; without
    // autoRefresh, later changes need a call to Refresh.
    Refresh();
}

Ref<StatsHolder> StatLabel::FindStatsHolder() {
    return GetComponentInParent<StatsHolder>();
}

void StatLabel::Refresh() {
    if (!stat_ || !text)
        return;
    // The value is the format's single argument, so a format of "{0} HP" with a value of 12 gives
    // "12 HP".
    const FormatArgument value = stat_->Value();
    text->SetText(FormatString(format, std::span(&value, 1)));
}

void StatLabel::OnDestroy() {
    // The stat is a plain pointer obtained from the holder, so it is used only while the holder is
    // still there.
    if (autoRefresh && stat_ && holder_)
        stat_->Refreshed().UnsubscribeAll(this);
}

Ref<StatsHolder> PlayerStatLabel::FindStatsHolder() {
    // An empty result makes Start throw, so the player character and its body have to exist before
    // this label starts.
    const Ref<Game::PlayerCharacter> player = GetSceneComponent<Game::PlayerCharacter>();
    if (!player || !player->Body())
        return {};
    return player->Body()->stats;
}

void GenericLabelSet::Refresh(const INamedMembers& item) {
    type_ = typeid(item);
    // The getter holds the item by reference and is meant for use within this call only.
    ValueDisplay::Show(
        labels, icons, boolToggles, presenceToggles, [&item](const std::string& key) { return item.GetMember(key); },
        ValueDisplay::IconSlot::Sprite);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(StatLabel, MonoBehaviour) {
    type.Field("statId", &StatLabel::statId);
    type.Field("text", &StatLabel::text);
    type.Field("autoRefresh", &StatLabel::autoRefresh);
    type.Field("format", &StatLabel::format);
    type.Method("Refresh", &StatLabel::Refresh);
}

VELMORA_TYPE(PlayerStatLabel, StatLabel) {}

VELMORA_TYPE(GenericLabel, MonoBehaviour) {
    type.Field("text", &GenericLabel::text);
    type.Field("icon", &GenericLabel::icon);
    type.Field("canvasGroup", &GenericLabel::canvasGroup);
}

VELMORA_TYPE(GenericLabelSet, MonoBehaviour) {
    type.Field("labels", &GenericLabelSet::labels);
    type.Field("icons", &GenericLabelSet::icons);
    type.Field("boolToggles", &GenericLabelSet::boolToggles);
    type.Field("presenceToggles", &GenericLabelSet::presenceToggles);
}

} // namespace Velmora
