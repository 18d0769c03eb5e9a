#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Rendering/Sprite.h"

#include <memory>

namespace Velmora {

/// One texture cut into named sprites, which content reaches as "sprites/hero#idle-0". Cut by a grid:
///     { "type": "SpriteSheet", "texture": "sprites/hero.png", "cell": [16, 16], "pivot": [0.5, 0],
///       "names": ["idle-0", "idle-1", "walk-0"] }        left to right, then top to bottom; "" skips a cell
/// or by rectangles, each a Sprite without its texture:
///     { "type": "SpriteSheet", "texture": "sprites/ui.png", "sprites": { "frame": { "rect": [0, 0, 24, 24],
///       "border": [8, 8, 8, 8] } } }
/// The two may be combined.
class SpriteSheet : public Asset {
public:
    Texture* texture = nullptr;
    float pixelsPerUnit = 16;
    /// The pivot of the grid's sprites.
    Vec2 pivot{0.5f, 0.5f};
    /// The grid's cell in pixels; (0, 0) for a sheet without a grid.
    Vec2Int cell;
    std::vector<std::string> names;
    OrderedMap<std::string, std::unique_ptr<Sprite>> sprites;

    /// Null when the sheet has no sprite of that name.
    Sprite* Find(std::string_view name);
    Object* FindPart(std::string_view part) override { return Find(part); }
    void OnLoaded() override { Cut(); }
    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;

    void Cut();

    bool cut_ = false;
};

} // namespace Velmora
