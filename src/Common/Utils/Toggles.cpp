/*
 * Turns one on/off value into an effect on scene objects, sound, graphics or wired events. No
 * class here remembers the last value, so repeating a call applies the same effect again. Empty
 * references are skipped, and in a list the remaining targets are still handled in order. The type
 * blocks at the end register the fields under the names that scene data uses.
 */
#include "Common/Utils/Toggles.h"

#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Velmora::Common {

void ComponentToggle::SetOn(bool value) {
    for (const Ref<Component>& target : targets)
        if (target)
            target->SetEnabled(value != invert);
}

void AudioFloatParameterToggle::SetOn(bool value) {
    // `ignoreSeekerSpeed` applies in both directions, to `upValue` as well as to `downValue`.
    if (emitter)
        emitter->SetParameter(id, value ? upValue : downValue, ignoreSeekerSpeed);
}

void SceneObjectToggle::SetOn(bool value) {
    for (const Ref<SceneObject>& target : targets)
        if (target)
            target->SetActive(value != invert);
}

void GraphicColorToggle::SetOn(bool value) {
    for (const Ref<Graphic>& target : targets)
        if (target)
            target->SetColor(value ? upColor : downColor);
}

void ImageSpriteToggle::SetOn(bool value) {
    // Both sprites default to null, and a null choice is handed to the image as it is.
    if (image)
        image->SetSprite(value ? upSprite : downSprite);
}

void EngineEventToggle::SetOn(bool value) {
    (value ? OnActive : OnInactive).Invoke();
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ComponentToggle) {
    type.Field("invert", &ComponentToggle::invert);
    type.Field("targets", &ComponentToggle::targets);
}

VELMORA_TYPE(AudioFloatParameterToggle) {
    type.Field("emitter", &AudioFloatParameterToggle::emitter);
    type.Field("id", &AudioFloatParameterToggle::id);
    type.Field("upValue", &AudioFloatParameterToggle::upValue);
    type.Field("downValue", &AudioFloatParameterToggle::downValue);
    type.Field("ignoreSeekerSpeed", &AudioFloatParameterToggle::ignoreSeekerSpeed);
}

VELMORA_TYPE(SceneObjectToggle) {
    type.Field("invert", &SceneObjectToggle::invert);
    type.Field("targets", &SceneObjectToggle::targets);
}

VELMORA_TYPE(GraphicColorToggle) {
    type.Field("targets", &GraphicColorToggle::targets);
    type.Field("upColor", &GraphicColorToggle::upColor);
    type.Field("downColor", &GraphicColorToggle::downColor);
}

VELMORA_TYPE(ImageSpriteToggle) {
    type.Field("image", &ImageSpriteToggle::image);
    type.Field("upSprite", &ImageSpriteToggle::upSprite);
    type.Field("downSprite", &ImageSpriteToggle::downSprite);
}

VELMORA_TYPE(EngineEventToggle) {
    type.Field("OnActive", &EngineEventToggle::OnActive);
    type.Field("OnInactive", &EngineEventToggle::OnInactive);
}

} // namespace Velmora
