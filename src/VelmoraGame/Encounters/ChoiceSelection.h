#pragma once

#include "Common/ObjectInspection/ContextCallbackTrigger.h"
#include "Common/UI/Items/DisplayableItem.h"
#include "Common/UI/Popup.h"
#include "RilletTools/Interactables/MonoTrigger.h"

#include <memory>
#include <string>
#include <vector>

// A step that asks the player to pick one of several options in a popup, applies the one picked and reports back.
// The options offered are kept on the interacted object's board, so opening the same choice again offers the same.

namespace Velmora::Common {
class GenericItemsElsGroup;
}

namespace Velmora::Game {

/// One option of a choice.
class IChoiceOption : public Common::IDisplayableItem {
public:
    /// Calls `done` once the option has taken effect.
    virtual void Apply(Common::CallbackContext& context, Callback<> done) = 0;
};

using ChoiceOptions = std::vector<std::shared_ptr<IChoiceOption>>;

/// Makes the options of a choice from the interaction's context.
class IChoiceBuilder {
public:
    virtual ~IChoiceBuilder() = default;
    virtual ChoiceOptions BuildOptions(Common::CallbackContext& context) = 0;
};

/// Offers exactly one ready option.
class PreGeneratedChoiceBuilder final : public IChoiceBuilder {
public:
    PreGeneratedChoiceBuilder() = default;
    explicit PreGeneratedChoiceBuilder(std::shared_ptr<IChoiceOption> option) : option(std::move(option)) {}

    std::shared_ptr<IChoiceOption> option;

    ChoiceOptions BuildOptions(Common::CallbackContext&) override { return {option}; }
};

/// The options offered on an object, as its board keeps them.
struct ChoiceOptionsRecord {
    ChoiceOptions options;
};

/// Offers its builders' options in a ChoicePopup. Its callback is called once, when an option has been picked and
/// applied ("completed" true on the source's board) or when the player backs out ("completed" false).
class ChoiceSelectionTrigger final : public Common::ContextCallbackTrigger {
public:
    static constexpr std::string_view OptionsKey = "selection_options";

    ChoiceSelectionTrigger() = default;
    explicit ChoiceSelectionTrigger(std::vector<std::shared_ptr<IChoiceBuilder>> optionBuilders)
        : optionBuilders(std::move(optionBuilders)) {}
    /// One PreGeneratedChoiceBuilder per option, in order.
    static std::shared_ptr<ChoiceSelectionTrigger> FromOptions(const ChoiceOptions& options);

    /// Authored; the selection itself does not read it.
    std::string BlackboardVarId;
    std::vector<std::shared_ptr<IChoiceBuilder>> optionBuilders;

    void Fire(Common::CallbackContext& context, Callback<> callback) override;
    /// The options kept on the source's board, else every builder's in order, which are then kept there.
    ChoiceOptions GetOrBuildOptions(Common::CallbackContext& context);

private:
    VELMORA_DESCRIBED;
};

/// Lists options, one entry each, and hands back the one picked.
class ChoicePopup final : public Common::Popup {
public:
    /// What a list entry fires when clicked: its option, or nothing for a filler entry.
    class OptionSelectionTrigger final : public RilletTools::MonoTrigger {
    public:
        Ref<ChoicePopup> popup;
        std::shared_ptr<IChoiceOption> target;

    protected:
        void OnTriggered() override;

    private:
        VELMORA_DESCRIBED;
    };

    Ref<Common::GenericItemsElsGroup> group;
    /// Played when an option is picked.
    std::string selectedSfx;

    /// Fills the list and arms its entries. With `applyOption` a pick is applied first and the popup closes once it
    /// has taken effect; without it the pick is handed back and the popup closes at once.
    void PerformSelection(const ChoiceOptions& options, Common::CallbackContext context,
                          Callback<std::shared_ptr<IChoiceOption>> onOptionSelected, bool applyOption);
    void OnSelected(const std::shared_ptr<IChoiceOption>& option);

private:
    VELMORA_DESCRIBED;

    void OnApplied(std::shared_ptr<IChoiceOption> option);

    Callback<std::shared_ptr<IChoiceOption>> callback_;
    bool applyOption_ = false;
    std::optional<Common::CallbackContext> context_;
};

} // namespace Velmora::Game
