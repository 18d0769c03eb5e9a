#pragma once

namespace Velmora {
class DialogueRunner;
}

namespace Velmora::Common {

/// The common library's dialogue commands and functions under their script names. Every runner gets them when it
/// wakes, in table order, after its built-ins and before the game's own.
class ActionRegistration {
public:
    static void RegisterActions(DialogueRunner& runner);
    /// Hands RegisterActions to the runtime's list of registrations; runs once, when the library loads.
    static bool AddRegisterFunction();
};

} // namespace Velmora::Common
