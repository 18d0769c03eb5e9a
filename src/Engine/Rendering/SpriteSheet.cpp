/*
 * Fills a sheet's map of named sprites from its rectangles and its grid. Loading and each lookup
 * run the cutting step, which does its work once and returns early after that, so a sprite is
 * found whichever comes first. The check leaves the sprites alone and compares the number of names
 * with the cells that fit.
 */
#include "Engine/Rendering/SpriteSheet.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Texture.h"

namespace Velmora {

VELMORA_TYPE(SpriteSheet, Asset) {
    type.Field("texture", &SpriteSheet::texture).Required();
    type.Field("pixelsPerUnit", &SpriteSheet::pixelsPerUnit);
    type.Field("pivot", &SpriteSheet::pivot);
    type.Field("cell", &SpriteSheet::cell);
    type.Field("names", &SpriteSheet::names);
    type.Field("sprites", &SpriteSheet::sprites);
}

Sprite* SpriteSheet::Find(std::string_view name) {
    Cut();
    const std::unique_ptr<Sprite>* found = sprites.Find(name);
    return found ? found->get() : nullptr;
}

void SpriteSheet::Cut() {
    // Without a texture the flag stays unset, so a later call can still cut.
    if (cut_ || !texture)
        return;
    cut_ = true;
    for (auto& [name, sprite] : sprites)
        if (sprite && !sprite->texture)
            sprite->texture = texture;
    if (cell.x <= 0 || cell.y <= 0)
        return;
    const int columns = texture->Width() / cell.x;
    for (int i = 0; i < static_cast<int>(names.size()) && columns > 0; ++i) {
        // A sprite already in the map wins, including the first of two equal names. The index
        // still advances, so later names keep their cells.
        if (names[i].empty() || sprites.Contains(names[i]))
            continue;
        auto sprite = std::make_unique<Sprite>();
        sprite->texture = texture;
        // With 4 columns of 16-pixel cells, i = 6 is column 2, row 1: its corner is (32, 16).
        sprite->rect = Rect::FromSize(Vec2(float(i % columns * cell.x), float(i / columns * cell.y)), Vec2(cell));
        sprite->pivot = pivot;
        sprite->pixelsPerUnit = pixelsPerUnit;
        sprites[names[i]] = std::move(sprite);
    }
}

void SpriteSheet::Check(LoadContext& context) const {
    if (!texture || cell.x <= 0 || cell.y <= 0)
        return;
    const int columns = texture->Width() / cell.x;
    const int rows = texture->Height() / cell.y;
    if (static_cast<int>(names.size()) > columns * rows)
        context.At("names").Report(
            fmt::format("names {} cells, but the texture holds {}", names.size(), columns * rows));
}

} // namespace Velmora
