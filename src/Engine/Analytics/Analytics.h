#pragma once

#include <string>

// The analytics service, reduced to the player's consent: it can be set up and told to collect or not, and it
// collects nothing and sends nothing anywhere. The game asks the question and stores the answer among its options;
// this only holds the switch for the running engine.
namespace Velmora::Analytics {

/// Sets the service up and names what was set up, for the log. Throws when the service cannot start; a failed set-up
/// leaves it uninitialised, and the game then keeps the answer without passing it on.
std::string Initialize();
bool IsInitialized();

/// Turns collection on or off. Throws InvalidOperationError before Initialize.
void SetDataCollection(bool active);
/// True only between a successful set-up with a yes and the next no.
bool IsCollecting();

} // namespace Velmora::Analytics
