/*
 * Shows the army's totals above one block per unit, waits for a key and leaves a blank screen. The
 * unit rows come from print_party_rows, which neither clears nor waits, so another screen can put
 * its own text around them.
 */
#include "screens/party_status.hpp"

#include "script/unit_lines.hpp"

namespace velkora {

void show_party_status(GameState& state, Console& console) {
    console.clear_screen();
    console.set_colors(Color::white);
    print_line_at(console, 2, 10, "Army Level -", state.army_level);
    print_line_at(console, 2, 35, "Tactic Points -", state.tactic_points, "/",
                  state.tactic_points_max);
    print_line_at(console, 3, 10, "To Level Up-", state.exp_to_level);
    print_line_at(console, 3, 35, "Gold Pieces   -", state.gold);
    print_party_rows(state, console);
    console.pause_seconds(until_key);
    console.clear_screen();
}

void print_party_rows(GameState& state, Console& console) {
    for (int slot = 1; slot <= slot_count; ++slot) {
        const PartyUnit& unit = state.party[slot];
        // A unit with any other core value gets no name, though its details are still printed.
        if (unit.core == 0 || unit.core == 1) {
            console.set_colors(unit.core == 1 ? Color::cyan : Color::white);
            print_line_at(console, row_of_slot(slot), 1, unit.name);
        }
        // Undoes the cyan of a core unit's name, so that the details, and whatever the caller
        // prints next, are white.
        console.set_colors(Color::white);
        print_unit_details(console, slot, unit, "Men-", unit.men, "/", unit.max_men);
    }
    // The loop counts in a local variable, so the final count is stored by hand for the save
    // files.
    state.unit_index = past_last_slot;
}

}  // namespace velkora
