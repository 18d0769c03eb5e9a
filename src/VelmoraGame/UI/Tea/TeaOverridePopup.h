#pragma once

#include "Common/Localization/LocalizedString.h"
#include "Common/UI/Popup.h"

namespace Velmora {
class InputAction;
class Sprite;
class Text;
class UiImage;
struct ActionContext;
} // namespace Velmora

namespace Velmora::Game {

class ITeaSlot;
class TeaItem;
class TeaWardrobe;

/// Asks before a gourd that still holds sips takes another tea, since those sips are lost. Submit answers yes when
/// pressed, Cancel answers no when released, and the popup closes with its first answer.
///
///     Popup::Spawn<TeaOverridePopup>()->Show(mint, slot, Callback<bool>(this, &Herb::OnOverrideResult));
class TeaOverridePopup : public Common::Popup {
public:
    struct SlotDisplay {
        Ref<UiImage> icon;
        Ref<Text> text;

        void Show(Sprite* iconSprite, int fill, int capacity) const;
    };

    Event<> onSuccess;
    Event<> onCancel;
    SlotDisplay currentSlotDisplay;
    SlotDisplay futureSlotDisplay;
    Ref<Text> messageDisplay;
    std::string messageTemplate;
    /// {0} the sips held, {1} the current tea's name, {2} the sips after, {3} the new tea's name.
    Common::LocalizedString localizedTemplate;

    void Show(const TeaItem& teaType, const ITeaSlot& slot, Callback<bool> callback);
    /// The popup's own buttons, for pointers and touch; only the first answer counts.
    void Accept() { Answer(true); }
    void Decline() { Answer(false); }

protected:
    void OnClose() override;

private:
    VELMORA_DESCRIBED;

    void OnSubmit(const ActionContext& context);
    void OnCancel(const ActionContext& context);
    void Answer(bool accepted);

    Ref<TeaWardrobe> inventory_;
    Callback<bool> callback_;
    InputAction* submit_ = nullptr;
    InputAction* cancel_ = nullptr;
    bool answered_ = false;
};

} // namespace Velmora::Game
