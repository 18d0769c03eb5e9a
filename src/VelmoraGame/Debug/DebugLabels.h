#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Text/Text.h"

#include <optional>
#include <string>
#include <type_traits>

namespace Velmora::Common {
class BlackboardManager;
class BlackboardValue;
class FloatVariable;
class IntegerVariable;
} // namespace Velmora::Common

namespace Velmora::Game {

class Enemy;

/// A text label that shows one value of a watched object every frame, for developers placing it in a scene. The
/// object is `targetOverride`, or else the nearest T on the label's own object and its parents (for a scene object,
/// the label's own). `Target` is how it holds what it watches: a handle, or a pointer for an asset, which is never
/// found on the parents. Describe the fields with `DebugLabel<T, Target>::DescribeFields(type)`.
template <class T, class Target = Ref<T>>
class DebugLabel : public MonoBehaviour {
public:
    Ref<Text> text;
    Target targetOverride{};

    const Target& target() const { return target_; }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("text", &DebugLabel::text);
        type.Field("targetOverride", &DebugLabel::targetOverride);
    }

protected:
    virtual std::string GetText() const = 0;
    /// None keeps the label's own colour.
    virtual std::optional<Color> GetColor() const { return std::nullopt; }

private:
    void Start() override { target_ = targetOverride ? targetOverride : FindOnParents(); }

    void Update() override {
        if (!text || !target_)
            return;
        text->SetText(GetText());
        if (const std::optional<Color> color = GetColor())
            text->SetColor(*color);
    }

    Target FindOnParents() const {
        if constexpr (std::is_same_v<T, SceneObject>)
            return Ref<SceneObject>(&GetObject());
        else if constexpr (std::is_same_v<Target, Ref<T>>)
            return GetComponentInParent<T>();
        else
            return Target{};
    }

    Target target_{};
};

/// What an enemy is up to: open to a ki critical, or the styles of its current stance.
class EnemyDebugLabel : public DebugLabel<Enemy> {
public:
    enum class Info { KiCritical = 0, ActionStyle = 1, MovementStyle = 2 };
    static constexpr float ClosedGrey = 0.5f;

    Info info = Info::KiCritical;

    std::string GetText() const override;
    std::optional<Color> GetColor() const override;

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(EnemyDebugLabel::Info, KiCritical, ActionStyle, MovementStyle);

class IntegerVariableLabel : public DebugLabel<Common::IntegerVariable, const Common::IntegerVariable*> {
public:
    std::string GetText() const override;

private:
    VELMORA_DESCRIBED;
};

/// Where an object stands; in `zPosition` mode the depth turns red off the 0.05 grid that levels are built on.
class PositionLabel : public DebugLabel<SceneObject> {
public:
    enum class Mode { xyPosition = 0, zPosition = 1 };
    static constexpr float DepthGrid = 0.05f;
    static constexpr float DepthTolerance = 0.001f;

    Mode mode = Mode::zPosition;

    std::string GetText() const override;
    std::optional<Color> GetColor() const override;
    /// White on the grid, red off it.
    static Color DepthColor(float z);
    /// Two decimals without a leading zero, as in ".25" and "-1.50".
    static std::string FormatCoordinate(float value);

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(PositionLabel::Mode, xyPosition, zPosition);

/// Names the text size that the player's adjustment gives, shown only while there is an adjustment.
class TextSizeBumpText : public MonoBehaviour {
public:
    static constexpr float ShownAbove = 0.1f;

    float baseValue = 11;
    float bumpScale = 1;
    Ref<Text> text;
    const Common::FloatVariable* bumpVar = nullptr;

    void Refresh();

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnChanged(const Common::BlackboardValue&) { Refresh(); }

    Ref<Common::BlackboardManager> blackboard_;
};

/// Raises `Triggers` when its scene was started directly (or skipped to) rather than reached by a portal or a
/// respawn, outside arena fights: a scene being tested sets itself up as the story would have.
class TestFromEngineTrigger : public MonoBehaviour {
public:
    Event<> Triggers;

private:
    VELMORA_DESCRIBED;

    void Start() override;
};

/// Gives the particle effect on its object a blink: `c1`, switching to `c2` at `t` for `blinkTime`, rebuilt
/// whenever one of its fields is edited.
class GradientDebugTest : public MonoBehaviour {
public:
    Color c1 = Color::White();
    Color c2 = Color::White();
    bool blink = false;
    float t = 0;
    float blinkTime = 0.05f;

    void Rebuild();

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
