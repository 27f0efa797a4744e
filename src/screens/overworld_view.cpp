/*
 * Draws the map shifted by the view, and the party at a fixed spot on the page, so the world moves
 * and the marker does not. draw_map_row finds the corner and look of each cell, and draw_cell
 * drops those off the page and picks the detail by slow_mode.
 */
#include "screens/overworld_view.hpp"

#include "screens/terrain_looks.hpp"

namespace velkora {
namespace {

// With cells of 40 pixels this is the unscrolled corner of row 7, column 9: (9 - 1) * 40 and (7 -
// 1) * 40. place_party measures the scroll from that same cell, so the two change together.
constexpr Point party_corner{320, 240};

constexpr Picture party_marker = {
    filled_box({10, 10}, {30, 30}, Color::red),     // Body
    filled_box({14, 0}, {26, 8}, Color::yellow),    // Head
    filled_box({0, 14}, {8, 20}, Color::yellow),    // Left hand
    filled_box({32, 14}, {40, 20}, Color::yellow),  // Right hand
    filled_box({10, 32}, {18, 40}, Color::yellow),  // Left foot
    filled_box({22, 32}, {30, 40}, Color::yellow),  // Right foot
};

// Five cells in six lie wholly off the page.
bool touches_page(Point corner) {
    // An outline runs from 0 to cell_pixels inclusive, one pixel more than the cell size. A corner
    // at -cell_pixels still shows its right or bottom edge in the page's first pixels.
    constexpr float reach = cell_pixels + 1;
    return corner.x > -reach && corner.x < Page::width && corner.y > -reach &&
           corner.y < Page::height;
}

}  // namespace

void draw_overworld(GameState& state, Console& console) {
    Page& page = console.page();
    const auto draw_cell = [&](Point corner, const TerrainLook& look) {
        if (!touches_page(corner)) {
            return;
        }
        // Any speed answer other than these two draws no terrain, only the party.
        if (state.slow_mode == fast_computer) {
            draw_picture(page, corner, look.picture);
        } else if (state.slow_mode == slow_computer) {
            draw_picture(page, corner, {cell_outline(look.outline_color)});
        }
    };

    for (int row = 1; row <= map_rows; ++row) {
        draw_map_row(state, row, {-state.view_x, -state.view_y}, cell_pixels, draw_cell);
        // Repeated after each row, because the row just drawn may have covered the marker, and the
        // row below the party's redraws the shared edge that its feet reach.
        draw_picture(page, party_corner, party_marker);
    }
}

}  // namespace velkora
