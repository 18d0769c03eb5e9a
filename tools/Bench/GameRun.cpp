#include "GameRun.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Folders.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "Samples.h"

namespace Velmora::Bench {
namespace {

namespace fs = std::filesystem;

/// Thirty enemies share a square of 16 units a side around the player: most of them are in reach of it at once.
constexpr float GroundSideOf30 = 16;
constexpr int DensityEnemies = 30;
/// The ground reaches this far past the fighters, so that the props have room around them.
constexpr float PropMargin = 20;
constexpr float PropSpacing = 1.5f;
/// Where the off-screen props begin: beyond every camera's reach.
constexpr float OffScreenX = 400;
/// Shots start on this ring around the player and fly across it.
constexpr float ShotRing = 7;
constexpr float ShotJitter = 0.6f;
/// Nobody starts closer to the player than this.
constexpr float ClearRadius = 2;
constexpr int StartFrames = 600;

constexpr const char* EnemyTemplates[] = {"templates/enemies/fighters/swordsman", "templates/enemies/fighters/thrower",
                                          "templates/enemies/fighters/chainball"};
constexpr const char* PropTemplate = "templates/world/standing-stone";
constexpr const char* ShotTemplate = "templates/projectiles/dart";

std::string NewSaveFolder() {
    std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw Error("cannot make a folder for the saves");
    return pattern;
}

std::string TemplateObject(std::string_view name, std::string_view path, Vec2 position) {
    return fmt::format(R"({{ "name": "{}", "template": "{}", "position": [{:.2f}, {:.2f}] }},)", name, path, position.x,
                       position.y);
}

/// The fixed part of every fight: the camera on the player, light, ground that can be walked, and the HUD.
std::string Frame(float half, float propsFrom, float propsTo) {
    const float left = std::min(-half - PropMargin, propsFrom);
    const float right = std::max(half + PropMargin, propsTo);
    const float bottom = -half - PropMargin;
    const float width = right - left;
    const float height = 2 * (half + PropMargin);
    return fmt::format(R"(
        {{ "name": "Scene Root", "components": {{ "IngameScene": {{}}, "SceneStarter": {{}}, "SpriteDataUpdater": {{}} }} }},
        {{ "name": "Lighting", "template": "templates/world/lighting" }},
        {{ "name": "Main Camera", "tag": "MainCamera",
           "components": {{ "Camera": {{ "background": "#0C0F1A" }}, "IngameAudioListener": {{}}, "CameraBrain": {{}} }} }},
        {{ "name": "Follow Camera", "components": {{
            "VirtualCamera": {{ "follow": "../Player", "damping": [0.3, 0.3] }},
            "CameraConfiner": {{ "area": [{0}, {1}, {2}, {3}] }} }} }},
        {{ "name": "Daylight", "components": {{ "Light2D": {{ "kind": "Global", "intensity": 0.75, "color": "#FFF0D8" }} }} }},
        {{ "name": "Palette", "components": {{ "PaletteTrigger": {{ "asset": "palettes/meadow" }} }} }},
        {{ "name": "Ground", "position": [{0}, {1}], "components": {{
            "SpriteRenderer": {{ "sprite": "sprites/world/ground", "material": "materials/world", "drawMode": "Tiled",
                                "size": [{2}, {3}], "sortingLayer": "Default", "orderInLayer": -10 }},
            "WindSwayVertexSetup": {{ "setup": "Darker", "max": 0 }},
            "FloorArea": {{ "type": "Grass" }},
            "BoxCollider2D": {{ "isTrigger": true, "size": [{2}, {3}], "offset": [{4}, {5}] }} }} }},
        {{ "name": "Walkable", "components": {{ "NavMeshSurface": {{ "walkableLayers": ["Default"], "agentRadius": 0.3 }} }},
           "children": [{{ "name": "Fight", "components": {{ "BoxCollider2D": {{ "isTrigger": true, "size": [{6}, {6}] }} }} }}] }},
        {{ "name": "Player", "template": "templates/player", "position": [0, 0] }},
        {{ "name": "Hud", "template": "ui/hud/hud" }},
    )",
                       left, bottom, width, height, width / 2, height / 2, 2 * half);
}

} // namespace

float GroundSide(int enemies) {
    return GroundSideOf30 * std::sqrt(static_cast<float>(enemies) / DensityEnemies);
}

GameRun::GameRun() : saves_(NewSaveFolder()) {
    ApplicationSettings settings;
    settings.live = false;
    settings.saveFolder = saves_;
    // The game on a device keeps the shader programs it compiled between launches, in the user's cache folder, as
    // it does when live; a run that is not live keeps none unless told where.
    settings.cacheFolder = Folders::Cache();
    settings.log = [](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            fmt::print(stderr, "velmora-bench: the game logged an error: {}\n", line);
    };
    application_ = std::make_unique<Application>(std::move(settings));
    // On a device the sound library mixes on a thread of its own, and a frame only tells it what to play. A run that
    // is not live renders its sound into memory within each frame instead, so that tests can listen to it; here it
    // renders on a thread of its own at the pace of the stepped clock, as a device would.
    Mixer::Get().RenderOnThread();
    application_->Step();
}

GameRun::~GameRun() {
    shots_.clear();
    application_.reset();
    std::error_code ignored;
    fs::remove_all(saves_, ignored);
}

void GameRun::LoadScene(const std::string& name) {
    const std::shared_ptr<const SceneLoad> load = Scenes::Load(name);
    for (int frame = 0; !load->done; ++frame) {
        if (frame == StartFrames)
            throw Error("the scene \"{}\" did not start", name);
        application_->Step();
    }
    shots_.clear();
}

void GameRun::LoadFight(const FightLayout& layout) {
    layout_ = layout;
    const float half = GroundSide(layout.enemies) / 2;
    const int columns = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(layout.props))));
    const float propsFrom = layout.propsOffScreen ? OffScreenX : -half - PropMargin;
    const float propsTo = propsFrom + columns * PropSpacing;

    std::string objects = Frame(half, propsFrom, propsTo);
    std::uniform_real_distribution<float> across(-half, half);
    for (int i = 0; i < layout.enemies; ++i) {
        Vec2 at;
        do
            at = {across(random_), across(random_)};
        while (glm::length(at) < ClearRadius);
        objects += TemplateObject(fmt::format("Enemy {}", i), EnemyTemplates[i % std::size(EnemyTemplates)], at);
    }
    // Props fill rows from the south-west corner of their block, across the whole ground.
    const float rowsFrom = -half - PropMargin;
    for (int i = 0; i < layout.props; ++i)
        objects += TemplateObject("Prop", PropTemplate,
                                  {propsFrom + (i % columns) * PropSpacing, rowsFrom + (i / columns) * PropSpacing});
    objects.pop_back();

    const std::string name = fmt::format("bench-fight-{}", ++fights_);
    Content::AddFile(fmt::format("scenes/{}.json", name), fmt::format(R"({{ "objects": [{}] }})", objects));
    LoadScene(name);
    KeepPlayerStanding();
}

void GameRun::KeepPlayerStanding() {
    // The player takes the blows without falling, so that the fight goes on for as long as it is measured.
    if (const Ref<Game::PlayerCharacter> player = Scenes::FindFirst<Game::PlayerCharacter>();
        player && player->body && player->body->health)
        player->body->health->AddInvulnerable();
}

void GameRun::TopUpProjectiles() {
    std::erase_if(shots_, [](const Ref<Game::ProjectileBase>& shot) { return !shot || shot->Stopped(); });
    if (static_cast<int>(shots_.size()) >= layout_.projectiles)
        return;
    const Ref<Game::PlayerCharacter> player = Scenes::FindFirst<Game::PlayerCharacter>();
    if (!player)
        return;
    const Vec2 target = Vec2(player->Position());
    const SceneObject* shot = Content::Load<SceneObject>(ShotTemplate);
    std::uniform_real_distribution<float> angle(0, 2 * Pi);
    std::uniform_real_distribution<float> jitter(-ShotJitter, ShotJitter);
    while (static_cast<int>(shots_.size()) < layout_.projectiles) {
        const float a = angle(random_);
        const Vec2 from = target + ShotRing * Vec2(std::cos(a), std::sin(a));
        const Vec2 aim = target + Vec2(jitter(random_), jitter(random_));
        const Ref<SceneObject> made = Instantiate(shot, {.position = Vec3(from, 0)});
        const Ref<Game::ProjectileBase> projectile = made->GetComponent<Game::ProjectileBase>();
        projectile->Shoot(aim, glm::normalize(aim - from));
        shots_.push_back(projectile);
    }
}

double GameRun::Update() {
    TopUpProjectiles();
    return Measure([&] { application_->Step(); });
}

double GameRun::Draw() {
    return Measure([&] {
        Graphics::DrawFrame(WindowSize());
        glFinish();
    });
}

Graphics::FrameStats GameRun::LastDrawStats() const {
    return Graphics::LastFrameStats();
}

Vec2Int GameRun::WindowSize() const {
    return application_->GetWindow().DrawableSize();
}

} // namespace Velmora::Bench
