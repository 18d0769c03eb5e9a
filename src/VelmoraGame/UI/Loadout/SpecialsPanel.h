#pragma once

#include "Common/UI/Items/GenericItemPanel.h"

namespace Velmora::Game {

class InventoryUIElsSpawner;
class SpecialsUIElsSpawner;
class SpecialsWardrobe;

/// The specials page: the equipped row above the list of specials owned, equipped through the session's wardrobe.
class SpecialsPanel : public Common::GenericItemPanel {
public:
    Ref<SpecialsUIElsSpawner> equippedPanel;
    Ref<InventoryUIElsSpawner> inventoryPanel;

    Common::IWardrobe* Wardrobe() override;
    /// Links the row and the first entry of the list to each other; run after both are built.
    void RefreshTopNavigation();

private:
    VELMORA_DESCRIBED;

    void Awake() override;

    Ref<SpecialsWardrobe> wardrobe_;
};

} // namespace Velmora::Game
