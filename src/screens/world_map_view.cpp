/*
 * Draws each map cell that has a look as a flat square in its map colour, then waits for a key and
 * clears the screen.
 */
#include "screens/world_map_view.hpp"

#include "screens/terrain_looks.hpp"

namespace velkora {

void show_world_map(GameState& state, Console& console) {
    constexpr Point origin{100, 20};
    // The map takes 36 * 12 = 432 by 32 * 12 = 384 pixels, plus the last shared edge.
    constexpr int square_size = 12;
    const auto draw_square = [&](Point corner, const TerrainLook& look) {
        draw_line(console.page(), corner, corner + Point{square_size, square_size}, look.map_color,
                  Shape::filled_box);
    };

    console.clear_screen();
    for (int row = 1; row <= map_rows; ++row) {
        draw_map_row(state, row, origin, square_size, draw_square);
    }
    console.pause_seconds(until_key);
    console.clear_screen();
}

}  // namespace velkora
