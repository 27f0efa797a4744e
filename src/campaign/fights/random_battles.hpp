// The bands of rebels that a step may run into.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

// At the few stages when the land is quiet, only clears the screen.
void random_battle(GameState& state, Console& console);

}  // namespace velkora
