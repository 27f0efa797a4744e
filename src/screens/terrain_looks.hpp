// What each terrain looks like: on the whole map, as an outline, and in detail.
#pragma once

#include "screens/picture.hpp"
#include "state/game_state.hpp"
#include "state/party_position.hpp"

namespace velkora {

struct TerrainLook {
    TerrainCode code;
    Color map_color;
    Color outline_color;
    Picture picture;
};

// Neighbouring cells share their edges.
constexpr Stroke cell_outline(Color color) {
    return box({0, 0}, {cell_pixels, cell_pixels}, color);
}

// Nothing for a cell that holds no terrain code.
const TerrainLook* look_of(const WorldMap& map, Cell cell);

// Calls `draw` with the corner and the look of each cell in a row that has one, and leaves the last
// corner in the state. `origin` is where the whole map's top left corner falls on the page.
void draw_map_row(GameState& state, int row, Point origin, int cell_size, const auto& draw) {
    for (int column = 1; column <= map_columns; ++column) {
        if (const TerrainLook* look = look_of(state.world_map, cell_at(row, column))) {
            state.tile_x = origin.x + static_cast<Number>((column - 1) * cell_size);
            state.tile_y = origin.y + static_cast<Number>((row - 1) * cell_size);
            draw(Point{state.tile_x, state.tile_y}, *look);
        }
    }
}

}  // namespace velkora
