/*
 * Runs a choice from the offer to the callback. Fire marks the choice as not completed, gets the
 * options from the board or the builders, and hands them to a popup that arms each list entry with
 * its option. A click goes from the entry's trigger to OnSelected, through the option's Apply to
 * OnApplied, which reports back and then closes the popup. Backing out reaches the same callback
 * through the popup's Closed event, so a pick has to cancel that subscription first.
 */
#include "VelmoraGame/Encounters/ChoiceSelection.h"

#include "Common/Blackboards/Blackboard.h"
#include "Common/UI/Items/GenericItemElement.h"
#include "Common/UI/Items/GenericItemsElsGroup.h"
#include "Common/Utils/BehaviourUtils.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

namespace Velmora::Game {

namespace {

// Does nothing when the interaction has no source board, so the result is then known only through
// the callback.
void SetCompleted(Common::CallbackContext& context, bool completed) {
    if (Common::Blackboard* board = context.SourceBlackboard())
        board->Set(Common::CallbackContext::CompletedKey, completed);
}

/// The option of `options` that an entry shows, by identity; none for a filler.
std::shared_ptr<IChoiceOption> OptionShownBy(const Common::GenericItemElement& element, const ChoiceOptions& options) {
    const Common::LocalizedDisplayableItem* shown = element.LocalizedItem();
    if (!shown)
        return nullptr;
    // Compared by address, as the list wraps each option in a localized item: two options with the
    // same text still count as different ones.
    const Common::IDisplayableItem* item = &shown->OriginalItem();
    for (const std::shared_ptr<IChoiceOption>& option : options)
        if (option.get() == item)
            return option;
    throw InvalidCastError("{} shows an item that is not a choice option", element.GetObject().Path());
}

} // namespace

std::shared_ptr<ChoiceSelectionTrigger> ChoiceSelectionTrigger::FromOptions(const ChoiceOptions& options) {
    std::vector<std::shared_ptr<IChoiceBuilder>> builders;
    for (const std::shared_ptr<IChoiceOption>& option : options)
        builders.push_back(std::make_shared<PreGeneratedChoiceBuilder>(option));
    return std::make_shared<ChoiceSelectionTrigger>(std::move(builders));
}

ChoiceOptions ChoiceSelectionTrigger::GetOrBuildOptions(Common::CallbackContext& context) {
    Common::Blackboard* board = context.SourceBlackboard();
    // A kept record wins over the builders, even if optionBuilders has changed since it was
    // stored.
    if (board)
        if (const Common::BlackboardValue* kept = board->Find(OptionsKey))
            if (const auto record = kept->As<std::shared_ptr<ChoiceOptionsRecord>>())
                return record->options;
    ChoiceOptions options;
    for (const std::shared_ptr<IChoiceBuilder>& builder : optionBuilders) {
        if (!builder)
            continue;
        ChoiceOptions built = builder->BuildOptions(context);
        options.insert(options.end(), built.begin(), built.end());
    }
    // An empty result is stored too, so the builders are not asked again on the next opening.
    // Without a board nothing is kept and every call builds anew.
    if (board)
        board->Set(OptionsKey, ChoiceOptionsRecord{options});
    return options;
}

void ChoiceSelectionTrigger::Fire(Common::CallbackContext& context, Callback<> callback) {
    // Written before the popup can close: backing out runs just the callback, so the false set
    // here is what remains on the board.
    SetCompleted(context, false);
    const Ref<ChoicePopup> popup = Common::Popup::Spawn<ChoicePopup>();
    const ChoiceOptions options = GetOrBuildOptions(context);
    // An offer with nothing in it can be neither picked nor backed out of; it counts as done at once.
    if (options.empty()) {
        Log::Info("Choice without options: completed");
        SetCompleted(context, true);
        popup->Close();
        callback();
        return;
    }
    const Subscription cancel = popup->Closed.Subscribe(callback);
    const Ref<ChoicePopup> popupRef = popup;
    // The pick can arrive after Fire has returned, so the lambda holds its own copy of the context
    // instead of the caller's reference.
    popup->PerformSelection(
        options, context,
        Callback<std::shared_ptr<IChoiceOption>>(
            &*popup,
            [popupRef, cancel, callback, contextCopy = context](std::shared_ptr<IChoiceOption>) mutable {
                // OnApplied closes the popup right after this callback. Were the subscription
                // still in place, Closed would call the caller's callback a second time.
                if (popupRef)
                    popupRef->Closed.Unsubscribe(cancel);
                SetCompleted(contextCopy, true);
                callback();
            }),
        true);
}

void ChoicePopup::PerformSelection(const ChoiceOptions& options, Common::CallbackContext context,
                                   Callback<std::shared_ptr<IChoiceOption>> onOptionSelected, bool applyOption) {
    // Stored before the entries are armed, because OnSelected reads all three when an entry is
    // clicked.
    callback_ = std::move(onOptionSelected);
    context_ = std::move(context);
    applyOption_ = applyOption;
    if (!group)
        throw MissingObjectError("The choice popup {} has no list for its options", GetObject().Path());
    Common::GenericItemsElsGroup::Items items(options.begin(), options.end());
    group->SetItems(std::move(items));
    for (const Ref<Common::GenericItemElement>& element : group->Elements()) {
        if (!element)
            continue;
        Log::Info("Setup {}", element->GetObject().Path());
        const Ref<OptionSelectionTrigger> trigger = element->GetObject().AddComponent<OptionSelectionTrigger>();
        trigger->popup = Ref<ChoicePopup>(this);
        trigger->target = OptionShownBy(*element, options);
        element->AddActionOverride(trigger);
    }
}

void ChoicePopup::OnSelected(const std::shared_ptr<IChoiceOption>& option) {
    // This path plays no sound and never calls Apply; the receiver gets the option as it was
    // picked.
    if (!applyOption_) {
        callback_(option);
        Close();
        return;
    }
    if (!selectedSfx.empty())
        Common::SFXHelper::PlaySound(selectedSfx);
    // The lambda captures the shared pointer by value, which keeps the option alive until it
    // reports that it has taken effect.
    option->Apply(*context_, Callback<>(this, [this, option] { OnApplied(option); }));
}

void ChoicePopup::OnApplied(std::shared_ptr<IChoiceOption> option) {
    callback_(option);
    Close();
}

void ChoicePopup::OptionSelectionTrigger::OnTriggered() {
    Log::Info("Selection Trigger Fired");
    // A filler entry has no target, so clicking it does nothing and leaves the popup open.
    if (target && popup)
        popup->OnSelected(target);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ChoiceOptionsRecord;
using Game::ChoicePopup;
using Game::ChoiceSelectionTrigger;

VELMORA_TYPE(ChoiceOptionsRecord) {}

VELMORA_TYPE(ChoiceSelectionTrigger, Common::ContextCallbackTrigger) {
    type.Field("BlackboardVarId", &ChoiceSelectionTrigger::BlackboardVarId);
}

VELMORA_TYPE(ChoicePopup, Common::Popup) {
    type.Field("group", &ChoicePopup::group);
    type.Field("selectedSfx", &ChoicePopup::selectedSfx);
}

VELMORA_TYPE(ChoicePopup::OptionSelectionTrigger, RilletTools::MonoTrigger) {}

} // namespace Velmora
