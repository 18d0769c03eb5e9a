/*
 * Builds the buttons of a dialogue choice and reports the chosen index, and separately mirrors a
 * text box and its pins between the two sides of the canvas. The popup blocks input in Start,
 * frees it from Update once the delay is over, and blocks it again on the first click before it
 * calls back and closes. The flipper is driven by the events of the UIFollowObject on its own
 * object: each side change sets alignment and pivot, then moves the pins from the positions
 * recorded in Awake.
 */
#include "Common/Dialogue/DialogueOptionsPopup.h"

#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/UI/UIFollowers.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Selectable.h"

namespace Velmora::Common {

// The options.

void DialogueOptionsPopup::Start() {
    Popup::Start();
    const Ref<DialogueManager> manager = DialogueManager::Instance();
    // GetCharacter throws for an unknown id, so the id is checked first; an object that is no
    // character gives null and leaves the follow target alone.
    if (follow && manager->DialogueObjectExists(playerCharId))
        if (const Ref<DialogueCharacter> player = manager->GetCharacter(playerCharId))
            follow->target = player->Mouth();
    timer.Start();
    if (g)
        g->interactable = false;
}

void DialogueOptionsPopup::Update() {
    if (!timer.IsRunning() || timer.ElapsedSeconds() <= delayTime)
        return;
    // A stopped timer makes later updates return early, so input is freed once and a click that
    // turns it off is not undone by the next frame.
    timer = Stopwatch::CreateStopped();
    if (g)
        g->interactable = true;
}

void DialogueOptionsPopup::RunOptions(const std::vector<DialogueOption>& options, Callback<int> onChosen) {
    callback = std::move(onChosen);
    for (const DialogueOption& option : options) {
        if (!option.isAvailable)
            continue;
        const Ref<Button> button = Instantiate(buttonTemplate, {.parent = optionsParent->GetObject()});
        if (const Ref<Text> label = button->GetObject().GetComponentInChildren<Text>(Inactive::Include))
            label->SetText(option.line.TextWithoutCharacterName());
        // The index comes from the option, not from the button's place: with options 0, 1 and 2
        // and 1 unavailable, the second button reports 2.
        const int index = option.index;
        button->onClick.Subscribe(this, [this, index] { OnClick(index); });
    }
    RectTransform::RebuildNow(*optionsParent);
}

void DialogueOptionsPopup::OnClick(int i) {
    if (g)
        g->interactable = false;
    // The callback is moved out of the member before it runs, so the popup no longer holds it
    // during the call.
    std::exchange(callback, {})(i);
    Close();
}

// The flipper.

void TextBoxFlipper::Awake() {
    rectTransform = GetObject().GetComponent<RectTransform>();
    outerGroup = GetObject().GetComponent<HorizontalLayoutGroup>();
    follow_ = GetObject().GetComponent<UIFollowObject>();
    // Without an enabled follower nothing is subscribed and no pin position is recorded.
    if (!follow_ || !follow_->IsEnabled())
        return;
    follow_->SetToCanvasLeftSide.Subscribe(this, &TextBoxFlipper::OnLeftSide);
    follow_->SetToCanvasRightSide.Subscribe(this, &TextBoxFlipper::OnRightSide);
    follow_->ForcedUnderChanged.Subscribe(this, &TextBoxFlipper::OnForcedUnder);
    if (pin)
        leftPinPos = pin->anchoredPosition;
    leftPinPositions.clear();
    // A missing pin still gets an entry, so that both lists keep the same indices.
    for (const Ref<RectTransform>& extra : extraPins)
        leftPinPositions.push_back(extra ? extra->anchoredPosition : Vec2(0, 0));
}

void TextBoxFlipper::OnDestroy() {
    if (!follow_)
        return;
    follow_->SetToCanvasLeftSide.UnsubscribeAll(this);
    follow_->SetToCanvasRightSide.UnsubscribeAll(this);
    follow_->ForcedUnderChanged.UnsubscribeAll(this);
}

void TextBoxFlipper::OnLeftSide() {
    isLeftSide = true;
    if (outerGroup) {
        outerGroup->childAlignment = centerBox ? TextAnchor::UpperCenter : TextAnchor::UpperLeft;
        outerGroup->MarkLayoutDirty();
    }
    if (rectTransform)
        rectTransform->SetPivot({centerBox ? 0.5f : 0.0f, 0});
    PlacePins(true);
}

void TextBoxFlipper::OnRightSide() {
    isLeftSide = false;
    if (outerGroup) {
        outerGroup->childAlignment = centerBox ? TextAnchor::UpperCenter : TextAnchor::UpperRight;
        outerGroup->MarkLayoutDirty();
    }
    if (rectTransform)
        rectTransform->SetPivot({centerBox ? 0.5f : 1.0f, 0});
    PlacePins(false);
}

void TextBoxFlipper::PlacePins(bool left) {
    // Works from the recorded left position, not the current one, so repeated flips do not add up.
    // On the right, a pin 40 wide with a left x of 10 goes to -40 - 10 = -50 from the right
    // anchor. The x scale becomes exactly 1 or -1.
    const auto place = [left](RectTransform& target, Vec2 leftPosition) {
        const float side = left ? 0.0f : 1.0f;
        target.SetAnchors({side, target.anchorMax.y}, {side, target.anchorMax.y});
        const Vec3 scale = target.GetObject().LocalScale();
        target.GetObject().SetLocalScale(Vec3(left ? 1.0f : -1.0f, scale.y, scale.z));
        target.SetAnchoredPosition(left ? leftPosition : Vec2(-target.sizeDelta.x - leftPosition.x, leftPosition.y));
    };
    if (pin)
        place(*pin, leftPinPos);
    // The second bound matters when Awake returned early: the recorded list is then empty and the
    // extra pins stay put.
    for (std::size_t i = 0; i < extraPins.size() && i < leftPinPositions.size(); ++i)
        if (extraPins[i])
            place(*extraPins[i], leftPinPositions[i]);
}

void TextBoxFlipper::OnForcedUnder(bool forced) {
    if (!pin)
        return;
    // Only the image is switched, so the pin object stays active and PlacePins can go on moving
    // it.
    if (const Ref<UiImage> image = pin->GetObject().GetComponent<UiImage>())
        image->SetEnabled(!forced);
}

void TextBoxFlipper::UpdateCentered(bool value) {
    centerBox = value;
    // Runs the current side again to apply the new alignment and pivot; before any side event that
    // is the left.
    if (isLeftSide)
        OnLeftSide();
    else
        OnRightSide();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::DialogueOptionsPopup;
using Common::Popup;
using Common::TextBoxFlipper;

VELMORA_TYPE(DialogueOptionsPopup, Popup) {
    type.Field("playerCharId", &DialogueOptionsPopup::playerCharId);
    type.Field("g", &DialogueOptionsPopup::g);
    type.Field("follow", &DialogueOptionsPopup::follow);
    type.Field("buttonTemplate", &DialogueOptionsPopup::buttonTemplate);
    type.Field("optionsParent", &DialogueOptionsPopup::optionsParent);
    type.Field("delayTime", &DialogueOptionsPopup::delayTime);
}

VELMORA_TYPE(TextBoxFlipper, MonoBehaviour) {
    type.Field("pin", &TextBoxFlipper::pin);
    type.Field("extraPins", &TextBoxFlipper::extraPins);
    type.Field("centerBox", &TextBoxFlipper::centerBox);
}
} // namespace Velmora
