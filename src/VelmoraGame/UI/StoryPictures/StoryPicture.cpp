/*
 * Finds authored story pictures by id, and fades and moves the layers they are made of. A picture
 * gathers its layers when it wakes, and each layer keeps its authored position as the base that
 * offsets are added to. The slide in and the later panning both write through SetOffset, so a
 * layer must finish the one before the other begins.
 */
#include "VelmoraGame/UI/StoryPictures/StoryPicture.h"

#include "Common/Utils/BehaviourUtils.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Game {

void StoryPicture::Awake() {
    elements_ = GetObject().GetComponentsInChildren<StoryPictureObjectElement>(Inactive::Include);
}

// Clearing first lets a repeated load start afresh; otherwise each picture would clash with its
// own earlier entry. Null entries are skipped.
void StoryPictureLibrary::OnLoaded() {
    dictionary_.clear();
    for (const StoryPicture* picture : allPictures)
        if (picture && !dictionary_.emplace(picture->id, picture).second)
            throw ArgumentError("{}: two story pictures have the id \"{}\"", LogName(), picture->id);
}

const StoryPicture& StoryPictureLibrary::GetPicture(std::string_view id) const {
    const auto found = dictionary_.find(std::string(id));
    if (found == dictionary_.end()) {
        Log::Error("No Story picture registered with id {}", id);
        throw MissingKeyError("The key \"{}\" is missing", id);
    }
    return *found->second;
}

void StoryPictureObjectElement::Awake() {
    owner_ = GetComponentInParent<StoryPicture>();
    rectTransform_ = GetComponent<RectTransform>();
    // The base must be read before Hide shifts the layer. Read afterwards it would already contain
    // the offset, and SetOffset would add it a second time.
    if (rectTransform_)
        basePosition_ = rectTransform_->anchoredPosition;
    if (startShown)
        shown_ = true;
    else
        Hide();
}

void StoryPictureObjectElement::Hide() {
    if (cg)
        cg->alpha = 0;
    if (image)
        image->color.a = 0;
    SetOffset(appearDirection);
    shown_ = false;
}

// Places the layer from its base, so repeated calls do not add up. With depth 2 and depthScale 50,
// an offset of (0.5, 0) moves it 50 pixels along x. A layer outside a picture uses the default
// depthScale.
void StoryPictureObjectElement::SetOffset(Vec2 offset) {
    currentOffset_ = offset;
    const float scale = depth * (owner_ ? owner_->depthScale : StoryPicture().depthScale);
    if (rectTransform_)
        rectTransform_->SetAnchoredPosition(basePosition_ + offset * scale);
}

std::shared_ptr<Tween> StoryPictureObjectElement::DoOffset(Vec2 target, float duration) {
    return Tweens::To<Vec2>(
        *this, [this] { return currentOffset_; }, [this](const Vec2& offset) { SetOffset(offset); }, target, duration);
}

void StoryPictureObjectElement::Appear(Callback<> callback) {
    onStartedAppearing.Invoke();
    if (shown_) {
        FinishAppearing(callback);
        return;
    }
    // Set before the animation rather than after it, so a second Appear during the slide takes the
    // branch above and starts no rival sequence.
    shown_ = true;
    SetOffset(appearDirection);
    const auto sequence = Tweens::NewSequence(*this);
    // The fades join the slide, so they too wait for the delay. With a delay of 0.5 and a time of
    // 1, the layer starts moving at 0.5 seconds and FinishAppearing runs at 1.5.
    sequence->AppendInterval(appearDelay).Append(DoOffset({0, 0}, appearTime));
    if (image)
        sequence->Join(Tweens::Fade(*image, 1, appearTime));
    if (cg)
        sequence->Join(Tweens::Field(*cg, "alpha", 1.0f, appearTime));
    sequence->AppendCallback({this, [this, callback] { FinishAppearing(callback); }});
}

void StoryPictureObjectElement::FinishAppearing(const Callback<>& callback) {
    if (callback)
        callback();
    if (!appearSfx.empty())
        Common::SFXHelper::PlaySound(appearSfx);
    onAppeared.Invoke();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::StoryPicture;
using Game::StoryPictureLibrary;
using Game::StoryPictureObjectElement;

VELMORA_TYPE(StoryPicture, MonoBehaviour) {
    type.Field("id", &StoryPicture::id);
    type.Field("depthScale", &StoryPicture::depthScale);
}

// The id map is not described here because OnLoaded rebuilds it from the list.
VELMORA_TYPE(StoryPictureLibrary, Asset) {
    type.Field("allPictures", &StoryPictureLibrary::allPictures);
}

VELMORA_TYPE(StoryPictureObjectElement, MonoBehaviour) {
    type.Field("startShown", &StoryPictureObjectElement::startShown);
    type.Field("image", &StoryPictureObjectElement::image);
    type.Field("cg", &StoryPictureObjectElement::cg);
    type.Field("appearDelay", &StoryPictureObjectElement::appearDelay);
    type.Field("appearTime", &StoryPictureObjectElement::appearTime);
    type.Field("appearDirection", &StoryPictureObjectElement::appearDirection);
    type.Field("depth", &StoryPictureObjectElement::depth);
    type.Field("appearSfx", &StoryPictureObjectElement::appearSfx);
    type.Field("onStartedAppearing", &StoryPictureObjectElement::onStartedAppearing);
    type.Field("onAppeared", &StoryPictureObjectElement::onAppeared);
    type.Method("Hide", &StoryPictureObjectElement::Hide);
}

} // namespace Velmora
