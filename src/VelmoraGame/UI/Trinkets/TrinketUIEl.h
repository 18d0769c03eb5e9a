#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Selection.h"
#include "VelmoraGame/PlayerItems/TrinketItem.h"

#include <vector>

namespace Velmora {
class Button;
class Text;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {
class SelectionEffect;
}

namespace Velmora::Game {

class TrinketPanel;
class TrinketWardrobe;

/// One entry of the trinket page. A click equips or unequips its trinket; the events are named for the trinket's
/// state at the click, so `equippedEvent` comes before an unequip and `unequippedEvent` before an equip.
class TrinketUIEl : public MonoBehaviour, public SelectHandler {
public:
    /// What the entry shows while its trinket has not been found.
    struct EmptyTrinket final : ITrinketDisplay {
        static constexpr const char* EmptyLocalizationId = "trinket_empty";

        std::string displayName;
        std::string description = "You haven't found this Crest";
        Sprite* sprite = nullptr;

        std::string LocalizationId() const override { return EmptyLocalizationId; }
        std::string DisplayName() const override { return displayName; }
        std::vector<std::string> Description() const override { return {description}; }
        Sprite* TrinketSprite() const override { return sprite; }
        bool IsRealTrinket() const override { return false; }
        const TrinketItem* Trinket() const override { return nullptr; }
        int Cost() const override { return 0; }
    };

    Ref<UiImage> frame;
    Ref<UiImage> icon;
    Ref<Button> button;
    Ref<Text> debugText;
    EmptyTrinket emptyTrinket;
    /// Shown only for a real trinket.
    Ref<UiImage> iconShadow;
    /// Selected while the trinket is equipped.
    std::vector<Ref<Common::SelectionEffect>> equippedSelEffects;
    Event<> unequippedEvent;
    Event<> equippedEvent;
    Event<> failedEvent;

    void Initialize(const TrinketItem& trinket);
    void SetupVisuals();
    void OnEquippedItemsChanged();
    void OnButtonClick();

    const TrinketItem* Trinket() const { return trinket_; }
    /// Whether the wardrobe held it when the entry was built.
    bool Unlocked() const { return unlocked_; }
    /// The trinket when unlocked, else `emptyTrinket`.
    const ITrinketDisplay& DisplayedTrinket() const;

private:
    VELMORA_DESCRIBED;

    void OnDestroy() override;
    void OnSelect() override;

    Ref<TrinketPanel> owner_;
    Ref<TrinketWardrobe> wardrobe_;
    const TrinketItem* trinket_ = nullptr;
    bool unlocked_ = false;
};

} // namespace Velmora::Game
