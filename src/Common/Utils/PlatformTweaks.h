#pragma once

#include "Common/Utils/BehaviourUtils.h"
#include "Engine/Core/Component.h"

#include <string>

// Small per-platform adjustments that scene authors drop onto objects.
namespace Velmora {
class GlyphSet;
}

namespace Velmora::Common {

/// Shows the mouse cursor when on and hides it when off.
class GameCursorToggle : public Object, public IToggle {
public:
    void SetOn(bool value) override;
};

/// Locks the mouse cursor when the scene starts.
class DisableMouseCursor : public MonoBehaviour {
private:
    VELMORA_DESCRIBED;
    void Start() override;
};

/// Keeps its object only on phones.
class MobileOnly : public MonoBehaviour {
public:
    /// Kept for the authoring tools; the game has no editor to run in.
    bool allowInEditor = false;

private:
    VELMORA_DESCRIBED;
    void Start() override;
};

/// Opens its address in the system's browser when asked, as from a button's wired event.
class OpenURL : public Component {
public:
    std::string URL;

    void Open();

private:
    VELMORA_DESCRIBED;
};

/// Chooses, when it wakes, the inline button icons that texts show: the phone set on phones, the pad set elsewhere.
/// In a development build, `debug` with `debugMobileIcons` shows the phone set anywhere.
class DefaultTextSpriteAssetSetter : public Component {
public:
    GlyphSet* padButtons = nullptr;
    GlyphSet* mobileButtons = nullptr;
    bool debug = false;
    bool debugMobileIcons = false;

    /// The set it gives texts, by the platform and the debug choice.
    GlyphSet* Choice(bool mobile, bool developmentBuild) const;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
};

/// Our animator keeps the state it reached when its object is disabled, so this only records the author's wish.
class KeepAnimatorStateOnDisable : public Component {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
