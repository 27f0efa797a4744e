// The screen that shows the enemy army in full.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

void view_enemy(const GameState& state, Console& console);

}  // namespace velkora
