// The whole game, from its first question on.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

[[noreturn]] void run_campaign(GameState& state, Console& console);

}  // namespace velkora
