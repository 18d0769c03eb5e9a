#pragma once

#include "Common/Walls/WallDirection.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/OrderedMap.h"

namespace Velmora {
class Sprite;
class SpriteRenderer;
} // namespace Velmora

namespace Velmora::Common {

class WallElement;

/// The pieces of one kind of wall, one template per direction, and the measures that place them.
///
///     {"type": "WallPreset", "wallElements": ["walls/stone-n", "walls/stone-ne", ...]}
class WallPreset : public Asset {
public:
    std::vector<const WallElement*> wallElements;
    /// The length of one compass step between neighbouring pieces.
    float baseOffset = 0.75f;
    /// The depth of back pieces, which stand behind the front ones.
    float heightZOffset = 0.5f;
    OrderedMap<WallDirection, const WallElement*> wallElsDict;
    /// How far a front piece sits below the back piece it joins.
    float heightOffset = 1.875f;

    /// The template facing that way. Throws MissingKeyError when there is none.
    const WallElement& operator[](WallDirection direction) const;
    /// Keys the templates by their direction. Throws ArgumentError when two face the same way.
    void RebuildDictionary();

private:
    VELMORA_DESCRIBED;
    void OnLoaded() override { RebuildDictionary(); }
};

/// Names the preset of the wall pieces below it.
class WallGroup : public Component {
public:
    const WallPreset* wallPreset = nullptr;

private:
    VELMORA_DESCRIBED;
};

/// One piece of a wall. It finds its group and takes its depth when it wakes, and can swap its sprite for an
/// alternative or a faded look from wired events.
class WallElement : public Component {
public:
    Ref<WallGroup> wallGroup;
    Ref<SpriteRenderer> sprite;
    WallDirection direction = WallDirection::North;
    Ref<SceneObject> cornerSprite;
    Ref<SceneObject> altCornerSprite;
    /// Keeps the authored depth.
    bool overrideZPos = false;
    Sprite* altSprite = nullptr;
    Sprite* baseSprite = nullptr;
    Sprite* fadedSprite = nullptr;
    std::vector<WallSpawn> debugOptions;

    /// The group's preset; null without a group or preset.
    const WallPreset* preset() const;
    bool hasAltSprite() const { return altSprite != nullptr; }
    bool hasFadedSprite() const { return fadedSprite != nullptr; }

    /// Finds the group on this object or above, and puts a back piece behind the front ones: local z 0 for a front
    /// piece, the preset's heightZOffset for the others, unless overrideZPos.
    void Validate();

    void SetUseAltSprite(bool active);
    void ToggleAltSprite();
    void SetUseFadedSprite(bool active);
    void ToggleFadedSprite();

private:
    VELMORA_DESCRIBED;
    void Awake() override { Validate(); }
    void Show(Sprite* shown);
    const Sprite* Shown() const;
};

} // namespace Velmora::Common
