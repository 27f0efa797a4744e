// The title screen.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

void show_title(GameState& state, Console& console);

}  // namespace velkora
