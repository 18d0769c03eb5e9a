#pragma once

#include "Common/Utils/GenericDictionary.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Localization/Variables.h"
#include "VelmoraGame/Input/ControlSchemeId.h"

#include <memory>

namespace Velmora::Game {

/// The control names of one scheme, by placeholder key. Keys listed in `useLocalizationId` hold a key of the
/// "GameStrings" table instead of the text itself; keys listed in `useKeyName` hold a key's control name ("z"),
/// shown as the keyboard's layout prints it.
class ControlSchemePlaceholderMap : public Asset {
public:
    static constexpr std::string_view LocalizationTable = "GameStrings";

    std::vector<std::string> useLocalizationId;
    std::vector<std::string> useKeyName;
    Common::GenericDictionary<std::string, std::string> placeholderMap;

    std::vector<std::string> Keys() const;
    std::string Get(const std::string& placeholder, const std::string& fallback = {}) const;

private:
    VELMORA_DESCRIBED;
};

/// One placeholder's current text.
class ControlSchemeText : public LocalVariable {
public:
    std::string Text() const override { return value_; }
    const std::string& Value() const { return value_; }
    /// Equal text changes nothing.
    void SetValue(std::string value);

private:
    std::string value_;
};

/// The variables group through which localised sentences name controls inline: "Press {controls.attack}". Its
/// variables are the keys of `defaultMap`, and each takes the active scheme's text, or the default's where that
/// scheme has none. It registers itself under `groupName` when it loads.
class ControlSchemePlaceholderProvider : public Asset, public VariablesGroup {
public:
    std::string groupName = "controls";
    ControlSchemePlaceholderMap* defaultMap = nullptr;
    Common::GenericDictionary<ControlSchemeId, ControlSchemePlaceholderMap*> controlSchemeMaps;

    /// Throws NotImplementedError for a key that the default map lacks.
    ControlSchemeText& GetVariable(std::string_view key);
    LocalVariable* FindVariable(std::string_view name) override { return &GetVariable(name); }
    /// Inside one batch, so that bound labels render once. Throws MissingKeyError, changing nothing, when the
    /// scheme's map names a key that the default map lacks.
    void RefreshStrings(ControlSchemeId scheme);

    void OnLoaded() override;

private:
    VELMORA_DESCRIBED;

    void BuildVariables();

    OrderedMap<std::string, std::unique_ptr<ControlSchemeText>> variableDict_;
    bool built_ = false;
};

} // namespace Velmora::Game
