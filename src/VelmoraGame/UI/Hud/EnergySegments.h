#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora {
class RectTransform;
class Sprite;
class UiImage;
} // namespace Velmora

namespace Velmora::Game {

class Stamina;

/// One energy segment: the fill image spans `fillStart` (empty) to `fillEnd` (full) of its art, and the frame
/// shows `frameFullSprite` while the segment is full.
class SegmentedEnergyBarElement final : public MonoBehaviour {
public:
    Ref<UiImage> frameImage;
    Ref<UiImage> fillImage;
    Sprite* frameFullSprite = nullptr;
    float fillStart = 0.25f;
    float fillEnd = 0.75f;

    void SetT(float t);
    bool IsFull() const { return isFull_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnFullChanged(bool wasFull, bool full);

    Sprite* frameRegularSprite_ = nullptr;
    Basics::TrackedVariable<bool> isFull_{false};
};

/// The player's energy as one segment per whole unit of its maximum, each filled by its share of the meter.
class SegmentedEnergyBar final : public MonoBehaviour {
public:
    SegmentedEnergyBarElement* elementTemplate = nullptr;
    /// Where segments go; the bar's own object when unset. Children marked to ignore layout are decorations.
    Ref<RectTransform> elementsParent;

    const std::vector<Ref<SegmentedEnergyBarElement>>& Elements() const { return elements_; }

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void Update() override;
    void Spawn();
    void Clear();
    SceneObject& Parent();

    Ref<Stamina> energy_;
    std::vector<Ref<SegmentedEnergyBarElement>> elements_;
};

} // namespace Velmora::Game
