/*
 * Supplies the text and colours of on-screen debug labels, along with a few small scene-testing
 * components. For the labels, the DebugLabel base finds the target in Start and calls GetText and
 * GetColor on each Update, but only once both text and target exist, so the overrides here use
 * target() unchecked. TextSizeBumpText instead refreshes when its blackboard variable changes.
 * TestFromEngineTrigger acts once in Start, and GradientDebugTest rebuilds its gradient on edits.
 */
#include "VelmoraGame/Debug/DebugLabels.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Common/Movement/Flocking/MovementStyles/MovementStyle.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "VelmoraGame/Arena/ArenaProgress.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIStyleSelector.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyActionStyle.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <cmath>
#include <fmt/format.h>

namespace Velmora::Game {

namespace {

constexpr std::string_view NoStance = "-";
constexpr Color OffGridRed{1, 0, 0, 1};

/// The second piece of a style name such as "Boar-Charging".
std::string StyleShortName(const std::string& name) {
    // "Boar-Charging" gives "Charging", and a third piece is dropped, so "Boar-Charging-Fast"
    // gives the same. A name without a dash is returned whole.
    const std::size_t dash = name.find('-');
    if (dash == std::string::npos)
        return name;
    const std::size_t end = name.find('-', dash + 1);
    return name.substr(dash + 1, end == std::string::npos ? std::string::npos : end - dash - 1);
}

} // namespace

std::string EnemyDebugLabel::GetText() const {
    const EnemyImpl& enemy = this->target()->Impl();
    switch (info) {
    case Info::KiCritical:
        return enemy.IsVulnerableToKiCritical() ? "On" : "Off";
    case Info::ActionStyle: {
        // An enemy may have no stance, and a stance may have no active style; both show as a dash.
        const auto& stance = enemy.CurrentStance();
        if (!stance)
            return std::string(NoStance);
        const EnemyActionStyle* style = stance->StyleSelector().ActionStyle();
        return style ? StyleShortName(style->Name()) : std::string(NoStance);
    }
    case Info::MovementStyle: {
        // The style comes from the body's seeker, not from the stance, but it is shown only while
        // the enemy has a stance.
        if (!enemy.CurrentStance())
            return std::string(NoStance);
        const Common::MovementStyle* style = enemy.Body().seeker->ActiveMovementStyle();
        return style ? style->Name() : std::string(NoStance);
    }
    }
    // Each enumerator returns above, so only a value outside the enum gets here.
    throw OutOfRangeError("No enemy debug info {}", static_cast<int>(info));
}

std::optional<Color> EnemyDebugLabel::GetColor() const {
    // White is returned, not an empty optional, so in these modes the label's own colour is
    // overwritten on every update.
    if (info != Info::KiCritical)
        return Color::White();
    const float grey = this->target()->Impl().IsVulnerableToKiCritical() ? 1.0f : ClosedGrey;
    return Color{grey, grey, grey, 1};
}

std::string IntegerVariableLabel::GetText() const {
    return fmt::format("{}", this->target()->Value());
}

std::string PositionLabel::GetText() const {
    const Vec3 position = this->target()->Position();
    if (mode == Mode::xyPosition)
        return FormatCoordinate(position.x) + ", " + FormatCoordinate(position.y);
    return FormatCoordinate(position.z);
}

std::optional<Color> PositionLabel::GetColor() const {
    if (mode == Mode::xyPosition)
        return std::nullopt;
    return DepthColor(this->target()->Position().z);
}

Color PositionLabel::DepthColor(float z) {
    // The sign is dropped and the distance past the last grid line is left. A depth of 0.12 leaves
    // 0.02, which is red.
    const float offGrid = std::fmod(std::abs(std::fmod(z, 2 * DepthGrid)), DepthGrid);
    // Both ends need testing because a depth slightly below a grid line leaves almost a full step:
    // 0.0995 leaves 0.0495, above 0.049, and so counts as on the grid.
    const bool onGrid = offGrid > DepthGrid - DepthTolerance || offGrid < DepthTolerance;
    return onGrid ? Color::White() : OffGridRed;
}

std::string PositionLabel::FormatCoordinate(float value) {
    std::string text = fmt::format("{:.2f}", value);
    // Skips a minus sign so that the zero after it can be found: "-0.25" becomes "-.25", while
    // "10.50" is left alone because it does not begin with "0.".
    const std::size_t zero = text.starts_with('-') ? 1 : 0;
    if (text.compare(zero, 2, "0.") == 0)
        text.erase(zero, 1);
    return text;
}

void TextSizeBumpText::Start() {
    // The manager is kept so that OnDestroy can unregister from the same one. The direct Refresh
    // sets the label at startup without waiting for a change.
    blackboard_ = Common::BlackboardManager::Instance();
    blackboard_->AddListener(*bumpVar, {this, &TextSizeBumpText::OnChanged});
    Refresh();
}

void TextSizeBumpText::OnDestroy() {
    // The handle is still empty if Start never ran, and then there is no listener to remove. The
    // object and method must match the pair given to AddListener.
    if (blackboard_ && bumpVar)
        blackboard_->RemoveListener(*bumpVar, {this, &TextSizeBumpText::OnChanged});
}

void TextSizeBumpText::Refresh() {
    const float bump = bumpVar->Value();
    const float size = baseValue + bump * bumpScale;
    // Only the figure in brackets is rounded; the size uses the exact bump. With the defaults, a
    // bump of -2 gives size 9 and "(-2)". The sign is written separately, hence the absolute
    // value.
    const auto adjustment = static_cast<int>(std::nearbyint(bump));
    text->SetText(fmt::format("Text Size {} ({}{})", size, bump < 0 ? "-" : "+", std::abs(adjustment)));
    text->GetObject().SetActive(std::abs(bump) > ShownAbove);
}

void TestFromEngineTrigger::Start() {
    // The arena may not have been built, which counts as having no fight.
    const ArenaProgress* arena = VelmoraGameStateManager::Instance()->ArenaIfBuilt();
    if (arena && arena->ActiveFight())
        return;
    const Common::SceneTransitionMode latest = Common::MonoSceneManager::Instance()->LatestSceneTransition;
    if (latest == Common::SceneTransitionMode::None || latest == Common::SceneTransitionMode::Skip)
        Triggers.Invoke();
}

void GradientDebugTest::Rebuild() {
    const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>();
    if (!particles)
        return;
    particles->colorOverLifetime = Gradient{
        .keys = {{0, c1}, {t, c1}, {t + blinkTime, c2}, {blink ? 1.0f : 0.0f, c1}},
        .stepped = true,
    };
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(EnemyDebugLabel, MonoBehaviour) {
    // The template adds the shared text and targetOverride fields; only the label's own fields are
    // listed after it.
    DebugLabel<Enemy>::DescribeFields(type);
    type.Field("info", &EnemyDebugLabel::info);
}

VELMORA_TYPE(IntegerVariableLabel, MonoBehaviour) {
    // The second argument must repeat the one in the class's base, because a variable is watched
    // through a plain pointer and not a Ref.
    DebugLabel<Common::IntegerVariable, const Common::IntegerVariable*>::DescribeFields(type);
}

VELMORA_TYPE(PositionLabel, MonoBehaviour) {
    DebugLabel<SceneObject>::DescribeFields(type);
    type.Field("mode", &PositionLabel::mode);
}

VELMORA_TYPE(TextSizeBumpText, MonoBehaviour) {
    type.Field("baseValue", &TextSizeBumpText::baseValue);
    type.Field("bumpScale", &TextSizeBumpText::bumpScale);
    type.Field("text", &TextSizeBumpText::text);
    type.Field("bumpVar", &TextSizeBumpText::bumpVar);
}

VELMORA_TYPE(TestFromEngineTrigger, MonoBehaviour) {
    type.Field("Triggers", &TestFromEngineTrigger::Triggers);
}

VELMORA_TYPE(GradientDebugTest, MonoBehaviour) {
    // Every field that Rebuild reads carries this hook. A new field that shapes the gradient needs
    // it too, or edits to it would not show until another rebuild.
    type.Field("c1", &GradientDebugTest::c1).OnChanged(&GradientDebugTest::Rebuild);
    type.Field("c2", &GradientDebugTest::c2).OnChanged(&GradientDebugTest::Rebuild);
    type.Field("blink", &GradientDebugTest::blink).OnChanged(&GradientDebugTest::Rebuild);
    type.Field("t", &GradientDebugTest::t).OnChanged(&GradientDebugTest::Rebuild);
    type.Field("blinkTime", &GradientDebugTest::blinkTime).OnChanged(&GradientDebugTest::Rebuild);
    type.Method("Rebuild", &GradientDebugTest::Rebuild);
}

} // namespace Velmora
