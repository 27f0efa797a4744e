/*
 * Repeats one round without end: blanks the enemy army, applies the location rules, then handles a
 * map key.
 */
#include "campaign/overworld/overworld_loop.hpp"

#include "campaign/overworld/location_rules.hpp"
#include "campaign/overworld/map_keys.hpp"

namespace velkora {

void overworld_loop(GameState& state, Console& console) {
    for (;;) {
        state.enemy = EnemyArmy{};
        location_rules(state, console);
        handle_map_key(state, console);
    }
}

}  // namespace velkora
