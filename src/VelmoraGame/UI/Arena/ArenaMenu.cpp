/*
 * Lists the unlocked fights and starts one once the player has said yes. A click on an entry, like
 * the retry trigger, spawns a confirmation popup and returns without waiting; the answer arrives
 * later in OnAnswered, and both routes end in StartFight. The fights and the retry mark live in
 * the ArenaProgress held by the game state manager. The list and the panel look it up in Awake,
 * which must therefore run before the items are gathered or the focus is asked for.
 */
#include "VelmoraGame/UI/Arena/ArenaMenu.h"

#include "Common/UI/Items/GenericItemElement.h"
#include "Common/Utils/BehaviourUtils.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Arena/ArenaFightAsset.h"
#include "VelmoraGame/Arena/ArenaProgress.h"
#include "VelmoraGame/Arena/ArenaUtils.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

namespace {

ArenaProgress& Progress() {
    return VelmoraGameStateManager::Instance()->Arena();
}

/// Closes the menu that `part` belongs to.
void CloseMenuOf(const Component& part) {
    if (const Ref<Common::Popup> menu = part.GetComponentInParent<Common::Popup>())
        menu->Close();
}

// A part with no popup above it closes nothing and still goes to the fight. An empty `sfx` plays
// no sound.
void StartFight(const Component& part, const std::shared_ptr<ArenaProgress::ArenaFight>& fight, const std::string& sfx) {
    CloseMenuOf(part);
    ArenaUtils::GoToArenaScene(fight);
    if (!sfx.empty())
        Common::SFXHelper::PlaySound(sfx);
}

} // namespace

void AvailableArenasGroup::Awake() {
    arenaProgress_ = &Progress();
}

Common::GenericItemsElsGroup::Items AvailableArenasGroup::GetDefaultItems() {
    Items items;
    for (const std::shared_ptr<ArenaProgress::ArenaFight>& fight : arenaProgress_->GetAllFights())
        if (fight->IsUnlocked())
            items.push_back(fight);
    return items;
}

void ArenaPanel::Awake() {
    arenaProgress_ = &Progress();
}

void ArenaPanel::OnDestroy() {
    // Progress() goes through the manager, so the panel reports its closing only while an instance
    // still exists.
    if (VelmoraGameStateManager::HasInstance())
        Progress().OnArenaPanelClosed();
}

void ArenaPanel::OnItemSelected(Common::IItemUIElement& element) {
    // Stored before the event is raised, so a listener that reads Selection() already gets the new
    // element.
    selection_ = &element;
    selectionChanged_.Invoke(element);
}

Ref<SceneObject> ArenaPanel::GetFocusSelection() {
    const std::shared_ptr<ArenaProgress::ArenaFight>& marked = arenaProgress_->RetryMarkedFight();
    if (!marked || !arenasGroup)
        return {};
    for (const Ref<Common::GenericItemElement>& element : arenasGroup->Elements()) {
        if (!element)
            continue;
        // Entries are matched by the address of their fight's asset, not by name or position. One
        // whose data holds no asset pointer is passed over.
        const Common::DataValue asset = element->GetData("asset");
        if (const auto* shown = asset.As<const Velmora::Asset*>(); shown && *shown == &marked->Asset())
            return Ref<SceneObject>(&element->GetObject());
    }
    return {};
}

bool ArenaButtonAction::TryRun() {
    Common::Popup::Spawn<Common::GenericConfirmationPopup>()->Setup(message,
                                                                   Callback<bool>(this, &ArenaButtonAction::OnAnswered));
    return false;
}

void ArenaButtonAction::OnAnswered(bool yes) {
    if (!yes)
        return;
    // The entry holds its item as a pointer to const, so constness is cast away before the type is
    // checked. Both casts share ownership with the original pointer.
    std::shared_ptr<ArenaProgress::ArenaFight> fight;
    if (const Ref<Common::GenericItemElement> element = GetComponent<Common::GenericItemElement>())
        if (const Common::LocalizedDisplayableItem* shown = element->LocalizedItem())
            fight = std::dynamic_pointer_cast<ArenaProgress::ArenaFight>(
                std::const_pointer_cast<Common::IDisplayableItem>(shown->SharedOriginal()));
    StartFight(*this, fight, sfx);
}

void ArenaRetryTrigger::OnTriggered() {
    Common::Popup::Spawn<Common::GenericConfirmationPopup>()->Setup(message,
                                                                   Callback<bool>(this, &ArenaRetryTrigger::OnAnswered));
}

// The retry mark is read when the answer comes, not when the question is put.
void ArenaRetryTrigger::OnAnswered(bool yes) {
    if (yes)
        StartFight(*this, Progress().RetryMarkedFight(), sfx);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ArenaButtonAction;
using Game::ArenaPanel;
using Game::ArenaRetryTrigger;
using Game::AvailableArenasGroup;

VELMORA_TYPE(AvailableArenasGroup, Common::GenericItemsElsGroup) {}

VELMORA_TYPE(ArenaPanel, MonoBehaviour) {
    type.Field("arenasGroup", &ArenaPanel::arenasGroup);
}

VELMORA_TYPE(ArenaButtonAction, Common::ItemElActionBase) {
    type.Field("sfx", &ArenaButtonAction::sfx);
    type.Field("message", &ArenaButtonAction::message);
}

VELMORA_TYPE(ArenaRetryTrigger, RilletTools::MonoTrigger) {
    type.Field("sfx", &ArenaRetryTrigger::sfx);
    type.Field("message", &ArenaRetryTrigger::message);
}

} // namespace Velmora
