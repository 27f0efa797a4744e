/*
 * Holds the look of each terrain and finds the one that belongs to a cell. The whole map uses only
 * map_color, while the overworld uses either the outline colour or the full picture. Within a
 * picture the order of strokes matters: the tile is cleared, the outline drawn, the inside flooded
 * up to it, and the details laid on top. The stroke lists are written out in the table's own
 * braces, so they live as long as the table.
 */
#include "screens/terrain_looks.hpp"

namespace velkora {
namespace {

using enum Color;

// Wipes what the page held before the cell is drawn. Old pixels in the border colour would
// otherwise stop the flood fill that follows: on a cell that was green already, the fill would
// start on its own border.
constexpr Stroke clear_tile = filled_box({0, 0}, {cell_pixels, cell_pixels}, black);

// Fills a cell whose outline has this colour.
constexpr Stroke ground(Color color) {
    // The outline runs along 0, so {1, 1} is the first pixel inside it. The border is the fill
    // colour itself, which makes outline and ground one even surface. The town does not use this:
    // its wall is three boxes deep, at 0, 1 and 2, so its fill starts at {3, 3} and stops at dark
    // grey. The mountains flood their rock twice, because the slope down to {25, 35} separates {7,
    // 34} from {26, 34}.
    return fill({1, 1}, color, color);
}

// clang-format off
constexpr TerrainLook terrain_looks[] = {
    {.code = TerrainCode::plains, .map_color = light_green, .outline_color = green,
     .picture = {clear_tile, cell_outline(green), ground(green), dots(brown)}},

    {.code = TerrainCode::forest, .map_color = green, .outline_color = dark_grey,
     .picture = {clear_tile, cell_outline(green), ground(green),
                 // The trunk
                 segment({5, 35}, {35, 35}, brown),
                 segment({5, 35}, {15, 30}, brown), segment({35, 35}, {25, 30}, brown),
                 segment({15, 30}, {15, 20}, brown), segment({25, 30}, {25, 20}, brown),
                 segment({15, 20}, {25, 20}, brown),
                 fill({20, 21}, brown, brown),
                 // The crown
                 circle({20, 10}, 10, light_green),
                 fill({20, 10}, light_green, light_green)}},

    {.code = TerrainCode::mountains, .map_color = brown, .outline_color = dark_grey,
     .picture = {clear_tile, cell_outline(green), ground(green),
                 // The left peaks
                 segment({5, 35}, {8, 22}, brown), segment({8, 22}, {10, 25}, brown),
                 segment({10, 25}, {13, 5}, brown), segment({13, 5}, {15, 15}, brown),
                 segment({15, 15}, {18, 2}, brown), segment({18, 2}, {20, 23}, brown),
                 segment({20, 23}, {22, 20}, brown), segment({22, 20}, {25, 35}, brown),
                 // The right peaks
                 segment({20, 10}, {23, 5}, brown), segment({23, 5}, {25, 20}, brown),
                 segment({25, 20}, {28, 2}, brown), segment({28, 2}, {30, 23}, brown),
                 segment({30, 23}, {32, 17}, brown), segment({32, 17}, {35, 35}, brown),
                 // Their foot, and the rock
                 segment({5, 35}, {35, 35}, brown),
                 fill({7, 34}, dark_grey, brown), fill({26, 34}, dark_grey, brown)}},

    // Water is not cleared first, so water drawn over water costs next to nothing.
    {.code = TerrainCode::water, .map_color = blue, .outline_color = blue,
     .picture = {cell_outline(blue), ground(blue), dots(cyan)}},

    {.code = TerrainCode::castle, .map_color = red, .outline_color = red,
     .picture = {clear_tile, cell_outline(green), ground(green),
                 // Two towers, the wall between them, and the gate
                 filled_box({5, 5}, {15, 35}, dark_grey), filled_box({25, 5}, {35, 35}, dark_grey),
                 filled_box({15, 15}, {25, 25}, dark_grey),
                 filled_box({16, 26}, {24, 35}, brown)}},

    {.code = TerrainCode::town, .map_color = red, .outline_color = red,
     .picture = {clear_tile,
                 // The wall and the green within
                 cell_outline(dark_grey), box({1, 1}, {39, 39}, dark_grey),
                 box({2, 2}, {38, 38}, dark_grey), fill({3, 3}, green, dark_grey),
                 // Four houses and a pond
                 filled_box({5, 7}, {10, 15}, brown), filled_box({15, 7}, {20, 15}, brown),
                 filled_box({25, 7}, {30, 15}, brown), filled_box({25, 22}, {30, 30}, brown),
                 filled_box({5, 20}, {20, 35}, blue)}},

    {.code = TerrainCode::bridge, .map_color = dark_grey, .outline_color = green,
     .picture = {clear_tile, cell_outline(brown), ground(brown), dots(black)}},

    {.code = TerrainCode::camp, .map_color = light_green, .outline_color = red,
     .picture = {clear_tile, cell_outline(green), ground(green),
                 filled_box({10, 10}, {30, 30}, brown),
                 segment({0, 15}, {40, 15}, brown), segment({0, 25}, {40, 25}, brown),
                 segment({15, 0}, {15, 40}, brown), segment({25, 0}, {25, 40}, brown),
                 filled_box({18, 18}, {22, 22}, black)}},
};
// clang-format on

}  // namespace

// Tries the table from the top and takes the first entry that matches. The pointer leads into the
// constant table, so it stays valid for the whole run and the caller has nothing to free.
const TerrainLook* look_of(const WorldMap& map, Cell cell) {
    for (const TerrainLook& look : terrain_looks) {
        if (map.holds(cell, look.code)) {
            return &look;
        }
    }
    // draw_map_row skips such a cell, so the page keeps what it showed there. A terrain code needs
    // an entry in the table to appear on either map.
    return nullptr;
}

}  // namespace velkora
