/*
 * Moves the party and the scrolled view as one, so that the marker's fixed spot on the page stays
 * over the party's cell.
 */
#include "state/party_position.hpp"

namespace velkora {
namespace {

// The party stands here when the view is not scrolled.
constexpr Cell view_origin = cell_at(7, 9);

}  // namespace

void shift_party(CampaignState& state, Offset offset) {
    // Cells are numbered row by row, so one row down adds 36.
    state.party_pos += static_cast<Number>(offset.rows * map_columns + offset.columns);
    state.view_x += static_cast<Number>(offset.columns * cell_pixels);
    state.view_y += static_cast<Number>(offset.rows * cell_pixels);
}

void place_party(CampaignState& state, Cell cell) {
    // Starts from the unscrolled cell, 225, and shifts from there. Castle Velkora, row 5 and
    // column 7, lies 2 rows up and 2 columns left: 225 - 72 - 2 = 151.
    state.party_pos = static_cast<Number>(view_origin);
    state.view_x = 0;
    state.view_y = 0;
    shift_party(state, {.columns = column_of(cell) - column_of(view_origin),
                        .rows = row_of(cell) - row_of(view_origin)});
}

}  // namespace velkora
