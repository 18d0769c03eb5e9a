#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Graphics.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Velmora {
class Application;
class SceneObject;
} // namespace Velmora

namespace Velmora::Game {
class ProjectileBase;
}

namespace Velmora::Bench {

/// What a generated fight holds, around the player at the middle of a square ground.
struct FightLayout {
    int enemies = 30;
    /// Kept in flight: each one that ends is replaced at the next frame.
    int projectiles = 100;
    int props = 2000;
    /// Off-screen props stand in a block far east of the fight, where the camera never looks.
    bool propsOffScreen = false;
};

/// The real game on a stepped clock with no display, in a saves folder of its own that is removed afterwards.
class GameRun {
public:
    GameRun();
    GameRun(const GameRun&) = delete;
    ~GameRun();

    /// Changes scene and steps until the new one has started.
    void LoadScene(const std::string& name);
    /// Writes the fight as a scene of the content and loads it.
    void LoadFight(const FightLayout& layout);
    /// One frame of everything but drawing, in milliseconds. Tops up the projectiles first.
    double Update();
    /// Draws one frame into the window and waits until it is drawn, in milliseconds.
    double Draw();
    Graphics::FrameStats LastDrawStats() const;
    Vec2Int WindowSize() const;

private:
    void KeepPlayerStanding();
    void TopUpProjectiles();

    std::string saves_;
    std::unique_ptr<Application> application_;
    FightLayout layout_;
    int fights_ = 0;
    std::vector<Ref<Game::ProjectileBase>> shots_;
    std::mt19937 random_{1};
};

/// Side of the square ground that holds `enemies` at the fight's density.
float GroundSide(int enemies);

} // namespace Velmora::Bench
