/*
 * Applies small platform-dependent settings through Platform and Text calls. Cursor visibility and
 * cursor locking are separate settings, and nothing here restores either one. The icon setter
 * passes the platform and the kind of build into Choice, then installs the result as the default
 * for texts.
 */
#include "Common/Utils/PlatformTweaks.h"

#include "Engine/Content/Type.h"
#include "Engine/Platform/SystemServices.h"
#include "Engine/Text/Text.h"

namespace Velmora::Common {

void GameCursorToggle::SetOn(bool value) {
    Platform::SetCursorVisible(value);
}

void DisableMouseCursor::Start() {
    Platform::SetCursorLocked(true);
}

void MobileOnly::Start() {
    // Deactivates rather than destroys, so other code can still switch the object on.
    if (!Platform::IsMobile())
        GetObject().SetActive(false);
}

void OpenURL::Open() {
    Platform::OpenUrl(URL);
}

namespace {
// Decided at compile time: with NDEBUG defined, which also disables assert, the debug fields have
// no effect on the icons.
constexpr bool DevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}
} // namespace

GlyphSet* DefaultTextSpriteAssetSetter::Choice(bool mobile, bool developmentBuild) const {
    // The debug choice beats the platform in both directions: with debugMobileIcons off, even a
    // phone gets the pad set.
    if (debug && developmentBuild)
        return debugMobileIcons ? mobileButtons : padButtons;
    return mobile ? mobileButtons : padButtons;
}

void DefaultTextSpriteAssetSetter::Awake() {
    Text::SetDefaultGlyphSet(Choice(Platform::IsMobile(), DevelopmentBuild()));
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(GameCursorToggle) {}

VELMORA_TYPE(DisableMouseCursor, MonoBehaviour) {}

VELMORA_TYPE(MobileOnly, MonoBehaviour) {
    type.Field("allowInEditor", &MobileOnly::allowInEditor);
}

VELMORA_TYPE(OpenURL, Component) {
    type.Field("URL", &OpenURL::URL);
    type.Method("Open", &OpenURL::Open);
}

VELMORA_TYPE(DefaultTextSpriteAssetSetter, Component) {
    type.Field("padButtons", &DefaultTextSpriteAssetSetter::padButtons);
    type.Field("mobileButtons", &DefaultTextSpriteAssetSetter::mobileButtons);
    type.Field("debug", &DefaultTextSpriteAssetSetter::debug);
    type.Field("debugMobileIcons", &DefaultTextSpriteAssetSetter::debugMobileIcons);
}

VELMORA_TYPE(KeepAnimatorStateOnDisable, Component) {}

} // namespace Velmora
