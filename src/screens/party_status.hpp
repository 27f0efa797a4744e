// The status screen, and the rows of units that it shares with the equipment screen.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

void show_party_status(GameState& state, Console& console);

void print_party_rows(GameState& state, Console& console);

}  // namespace velkora
