#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Dialogue/DialogueScript.h"

#include <vector>

namespace Velmora::Dialogue {

/// A mistake in a script that shows only when it runs: an unknown variable or function, or values of the wrong type.
struct ScriptError : Error {
    using Error::Error;
};

/// What an expression can see while it is worked out.
class Environment {
public:
    virtual ~Environment() = default;
    /// Throws ScriptError for a variable that is neither set nor declared.
    virtual DialogueValue Variable(const std::string& name) = 0;
    /// Throws ScriptError for an unknown function or unfit arguments.
    virtual DialogueValue Call(const std::string& function, const std::vector<DialogueValue>& arguments) = 0;
};

struct Expression {
    enum class Kind { Constant, Variable, Call, Negate, Not, And, Or, Binary };

    Kind kind = Kind::Constant;
    DialogueValue constant;
    /// The variable, the function or the operator ("+", "==", ...).
    std::string name;
    std::vector<ExpressionPointer> operands;

    DialogueValue Evaluate(Environment& environment) const;
};

/// Throws ScriptError with the mistake.
ExpressionPointer ParseExpression(std::string_view text);

/// Splits "Hello {$name}!" into its pieces and expressions. Throws ScriptError.
Template ParseTemplate(std::string_view text);
std::string Render(const Template& text, Environment& environment);

/// A value as a number, text or truth value; the wrong type throws ScriptError.
float AsNumber(const DialogueValue& value);
bool AsBool(const DialogueValue& value);

} // namespace Velmora::Dialogue
