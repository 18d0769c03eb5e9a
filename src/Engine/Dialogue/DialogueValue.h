#pragma once

#include <string>
#include <variant>

namespace Velmora {

/// What a dialogue variable or expression holds: a number, a text or a truth value.
using DialogueValue = std::variant<float, std::string, bool>;

/// "number", "string" or "bool".
const char* DialogueTypeName(const DialogueValue& value);
/// Numbers without a needless fraction ("3", "0.5"), truth values as "true" and "false".
std::string DialogueText(const DialogueValue& value);

} // namespace Velmora
