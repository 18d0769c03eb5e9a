#pragma once

#include "Common/UI/Items/DisplayableItem.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class PlayerController;
class TeaItem;

/// One gourd as the player, the HUD and the tea screens see it: a tea and its doses, shown by the tea's texts.
/// Gourds can be taken away, so hold one as a Ref.
class ITeaSlot : public Object, public Common::IDisplayableItem {
public:
    virtual Event<>& TypeChanged() = 0;
    virtual Event<>& AmountChanged() = 0;
    /// Its place among the gourds, largest first.
    virtual int Index() const = 0;
    /// The empty tea when it holds none.
    virtual const TeaItem* TeaType() const = 0;
    virtual int Capacity() const = 0;
    virtual int Amount() const = 0;
    virtual bool IsFull() const = 0;
    /// A gourd of one dose, shown with the tea's small icon.
    virtual bool IsSmall() const = 0;
    virtual bool CanUseOn(PlayerController& player) const = 0;
    virtual void UseOn(PlayerController& player) = 0;
};

} // namespace Velmora::Game
