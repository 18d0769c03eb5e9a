#pragma once

#include "Engine/Core/Event.h"

#include <memory>
#include <string>
#include <string_view>

// Named values that localised strings show inline: "Press {controls.jump} to jump" reads the variable "jump" of the
// global group "controls". When a variable changes, every bound label shows the new text; changes made inside one
// VariableBatch re-render the labels once, when the batch ends.

namespace Velmora {

/// One named value. Subclasses say what it shows and call Changed when that changes.
class LocalVariable : public Object {
public:
    virtual std::string Text() const = 0;

    /// Raised with each change, before bound labels re-render.
    Event<> ValueChanged;

protected:
    void Changed();
};

/// A variable that holds its text.
class StringVariable : public LocalVariable {
public:
    explicit StringVariable(std::string value = {}) : value_(std::move(value)) {}

    std::string Text() const override { return value_; }
    /// Equal text changes nothing.
    void Set(std::string value);

private:
    std::string value_;
};

/// A source of variables, registered under a name. Implementations decide what an unknown name does; returning null
/// makes it a MissingKeyError.
class VariablesGroup {
public:
    virtual ~VariablesGroup() = default;
    virtual LocalVariable* FindVariable(std::string_view name) = 0;
};

/// Holds back label refreshes until the outermost batch ends.
class [[nodiscard]] VariableBatch {
public:
    VariableBatch();
    ~VariableBatch();
    VariableBatch(const VariableBatch&) = delete;
    VariableBatch& operator=(const VariableBatch&) = delete;
};

namespace Localization {

/// The group stays registered until it is removed or the engine ends; registering a name again replaces it.
void AddVariables(std::string name, VariablesGroup& group);
void RemoveVariables(std::string_view name);
/// Null when no group has that name.
VariablesGroup* FindVariables(std::string_view name);
/// The text of "group.name"; throws MissingKeyError.
std::string VariableText(std::string_view group, std::string_view name);
/// Raised once per change outside a batch, and once at the end of a batch that held changes.
Event<>& VariablesChanged();

} // namespace Localization
} // namespace Velmora
