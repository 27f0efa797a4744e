// A new game: its first army, the title, and the audience with the king.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

// Sets the values that a new game starts with, but for the name of the player.
void set_new_game_values(GameState& state);

void start_new_game(GameState& state, Console& console);

}  // namespace velkora
