// The whole world on one screen.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

void show_world_map(GameState& state, Console& console);

}  // namespace velkora
