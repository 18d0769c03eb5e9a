#pragma once

#include "Common/UI/DataValue.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/OrderedMap.h"

#include <typeindex>

namespace Velmora {
class CanvasGroup;
class Text;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {

class IStat;
class StatsHolder;

/// Shows a stat of the nearest stats holder at or above it through `format`, and follows its refreshes.
class StatLabel : public MonoBehaviour {
public:
    std::string statId;
    Ref<Text> text;
    bool autoRefresh = true;
    std::string format = "{0}";

    void Refresh();

protected:
    virtual Ref<StatsHolder> FindStatsHolder();

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;

    Ref<StatsHolder> holder_;
    IStat* stat_ = nullptr;
};

/// A stat of the player character's body.
class PlayerStatLabel : public StatLabel {
protected:
    Ref<StatsHolder> FindStatsHolder() override;

private:
    VELMORA_DESCRIBED;
};

/// A plain holder of a text, an icon and a canvas group, for screens to fill.
class GenericLabel : public MonoBehaviour {
public:
    Ref<Text> text;
    Ref<UiImage> icon;
    Ref<CanvasGroup> canvasGroup;

private:
    VELMORA_DESCRIBED;
};

/// Shows the named members of whatever it is given: each key names a member of the item.
class GenericLabelSet : public MonoBehaviour {
public:
    OrderedMap<std::string, Ref<Text>> labels;
    OrderedMap<std::string, Ref<UiImage>> icons;
    OrderedMap<std::string, Ref<SceneObject>> boolToggles;
    OrderedMap<std::string, Ref<SceneObject>> presenceToggles;

    void Refresh(const INamedMembers& item);
    /// The type of the last item refreshed with.
    std::type_index Type() const { return type_; }

private:
    VELMORA_DESCRIBED;

    std::type_index type_ = typeid(void);
};

} // namespace Velmora::Common
