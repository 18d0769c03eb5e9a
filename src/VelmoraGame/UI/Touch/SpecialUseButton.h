#pragma once

#include "Common/Mobile/CustomizableOnScreenButton.h"
#include "Common/UI/ItemPanel.h"
#include "VelmoraGame/UI/Touch/SpecialAttackUsableChecker.h"

#include <memory>
#include <optional>

namespace Velmora {
class CanvasGroup;
class Sprite;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {
class BoolVariable;
class FlagVariable;
} // namespace Velmora::Common

namespace Velmora::Game {

class SpecialAttackItem;
class SpecialsWardrobe;
class StaminaKisStunConditionCheck;

/// The touch button of one equipped special: a press selects its special before the button's control reads 1, so
/// the special input that follows uses it. It dims while the special cannot be paid for.
class SpecialUseButton : public Common::CustomizableOnScreenButton,
                         public Common::IPanelElement<const SpecialAttackItem*> {
public:
    /// What the button stands for.
    class Setup {
    public:
        virtual ~Setup() = default;
        virtual Sprite* GetSprite() const = 0;
        virtual const SpecialAttackActionNode* Node() const = 0;
        /// None when the press must select nothing.
        virtual const SpecialAttackItem* Item() const = 0;
    };
    /// An equipped special.
    class RegularSetup final : public Setup {
    public:
        explicit RegularSetup(const SpecialAttackItem* special) : special_(special) {}
        Sprite* GetSprite() const override;
        const SpecialAttackActionNode* Node() const override;
        const SpecialAttackItem* Item() const override { return special_; }

    private:
        const SpecialAttackItem* special_;
    };
    /// The fixed special of the second playable character, which selects nothing.
    class BannaiSetup final : public Setup {
    public:
        SpecialAttackActionNode* node = nullptr;
        Sprite* sprite = nullptr;

        Sprite* GetSprite() const override { return sprite; }
        const SpecialAttackActionNode* Node() const override { return node; }
        const SpecialAttackItem* Item() const override { return nullptr; }
    };

    static constexpr float UsableAlpha = 1;

    bool useBannaiSetup = false;
    BannaiSetup bannaiSetup;
    Common::FlagVariable* staminaKisFlag = nullptr;
    Common::BoolVariable* isStunnedVar = nullptr;
    Ref<UiImage> icon;
    float disabledAlpha = 0.25f;

    SpecialUseButton();
    ~SpecialUseButton() override;

    void SetTarget(const SpecialAttackItem* special) override;
    void ApplySetup(std::shared_ptr<const Setup> setup);
    /// Re-checks the special; the canvas group changes only when the answer does.
    void RefreshUsable();
    bool IsUsable() const { return isUsable_.value_or(false); }

protected:
    void BeforeTrigger() override;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Init();
    void SetDisabledByStamina(bool value);

    Ref<SpecialsWardrobe> wardrobe_;
    Ref<Stamina> playerEnergy_;
    /// Unset until the first check, which always shows its answer.
    std::optional<bool> isUsable_;
    std::unique_ptr<SpecialAttackUsableChecker> usableChecker_;
    Ref<CanvasGroup> cg_;
    std::unique_ptr<StaminaKisStunConditionCheck> staminaKisStunChecker_;
    std::shared_ptr<const Setup> setup_;
    bool initialized_ = false;
};

} // namespace Velmora::Game
