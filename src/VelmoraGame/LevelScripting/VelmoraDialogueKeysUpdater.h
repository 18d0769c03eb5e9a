#pragma once

#include "Engine/Core/Object.h"

namespace Velmora::Common {
class Inventory;
struct InventoryEventArgs;
} // namespace Velmora::Common

namespace Velmora::Game {

class KeyItem;
class VelmoraGameStateManager;

/// Mirrors the keys the player holds into dialogue variables, so that scripts can test them: a key with a dialogue
/// id sets the boolean variable of that name while it is held. It lives as long as the session.
class VelmoraDialogueKeysUpdater : public Object {
public:
    explicit VelmoraDialogueKeysUpdater(VelmoraGameStateManager& gameStateManager);

    /// Follows the "keys" inventory from now on, and sets every key's variable from its count at once.
    void BeginTracking();
    void RefreshKeyVariable(const KeyItem& key, int count);

private:
    void OnItemAmountChanged(const Common::InventoryEventArgs& args);

    VelmoraGameStateManager& gameStateManager_;
    Common::Inventory* keyInventory_ = nullptr;
};

} // namespace Velmora::Game
