// The loop that the game lives in between its opening and its end.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

[[noreturn]] void overworld_loop(GameState& state, Console& console);

}  // namespace velkora
