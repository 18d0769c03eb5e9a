#pragma once

#include "Common/Utils/GenericDictionary.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"

#include <string>
#include <vector>

namespace Velmora {
class RectTransform;
class UiImage;
namespace Common {
class PeriodShake;
class PulsateScaleWhileEnabled;
} // namespace Common
} // namespace Velmora

namespace Velmora::Game {

class MapNode;
class MapPinSpotBase;

/// Places pins on the named spots of the map's nodes. Spots register as they wake; pins are made from the templates
/// of `pinStyles` under `content`.
class MapPinBoard : public MonoBehaviour {
public:
    Ref<RectTransform> content;
    Common::GenericDictionary<std::string, const SceneObject*> pinStyles;

    /// Throws MissingKeyError for an id without a spot.
    MapPinSpotBase& operator[](std::string_view id) const;
    bool HasSpot(std::string_view id) const { return pinSpots_.Contains(std::string(id)); }
    /// Throws ArgumentError for a second spot of one id.
    void RegisterPinSpot(MapPinSpotBase& spot);
    Ref<MapNode> GetMapNodeFor(std::string_view id) const;
    /// A missing style or spot is logged and no pin is made.
    Ref<SceneObject> SpawnPin(std::string_view spotID, std::string_view styleID);
    void Clear();

    const std::vector<Ref<SceneObject>>& AllPins() const { return allPins_; }

private:
    VELMORA_DESCRIBED;

    OrderedMap<std::string, Ref<MapPinSpotBase>> pinSpots_;
    std::vector<Ref<SceneObject>> allPins_;
};

/// A named place on a map node where pins may stand. It registers on the board above it when it wakes, before the
/// panel starts.
class MapPinSpotBase : public MonoBehaviour {
public:
    /// Its own position while its node is discovered, else the node's centre.
    virtual Vec2 PinPosition() const;
    virtual std::string Id() const = 0;

    Ref<MapNode> Node() const { return node_; }

protected:
    virtual void OnAwake() {}

private:
    VELMORA_DESCRIBED;

    void Awake() final;

    Ref<MapNode> node_;
};

/// The spot of a scene: a visited scene discovers its node.
class MapScenePinSpot : public MapPinSpotBase {
public:
    std::string sceneId;
    bool visited = false;

    std::string Id() const override { return sceneId; }

protected:
    void OnAwake() override;

private:
    VELMORA_DESCRIBED;
};

/// A spot of an authored id (a sub-area, a quest marker).
class MapManualPinSpot : public MapPinSpotBase {
public:
    std::string id;

    std::string Id() const override { return id; }

private:
    VELMORA_DESCRIBED;
};

/// A fast-travel station's bell: coloured and outlined by whether the station is unlocked, pulsing while the
/// fast-travel list selects it, shaking when it is chosen.
class MapBellPinSpot : public MapPinSpotBase {
public:
    static constexpr std::string_view FastTravelIdPrefix = "FT_";

    std::string sceneId;
    Ref<Common::PeriodShake> shakeTweener;
    Ref<Common::PulsateScaleWhileEnabled> scaleTween;
    Event<> shakeStartedEvent;
    int colorIndexLocked = 1;
    int colorIndexUnlocked = -4;
    Ref<SceneObject> outline;
    bool visited = false;

    static std::string IdForScene(std::string_view sceneId);
    std::string Id() const override { return IdForScene(sceneId); }
    bool IsUnlocked() const { return unlocked_; }

    void OnSelect();
    void OnDeselect();
    void DoSelectAnimation();

protected:
    void OnAwake() override;

private:
    VELMORA_DESCRIBED;

    void Start() override;

    Ref<UiImage> img_;
    bool unlocked_ = false;
};

} // namespace Velmora::Game
