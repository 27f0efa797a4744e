/*
 * Fills a page with the enemy army, taking the unit in slot 1 as its commander, waits for a key
 * and leaves the screen clear for the next picture.
 */
#include "battle/enemy_view.hpp"

#include "script/unit_lines.hpp"

namespace velkora {

void view_enemy(const GameState& state, Console& console) {
    console.clear_screen();
    print_line_at(console, 2, 20, "Enemy Commander -", state.enemy[1].name);
    for (int slot = 1; slot <= slot_count; ++slot) {
        const EnemyUnit& unit = state.enemy[slot];
        print_line_at(console, row_of_slot(slot), 1, unit.name);
        print_unit_details(console, slot, unit, "Men Left-", unit.men);
    }
    console.pause_seconds(until_key);
    console.clear_screen();
}

}  // namespace velkora
