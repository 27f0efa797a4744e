// The keys of the overworld.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

// Acts on one key, or idles for a moment when none is waiting.
void handle_map_key(GameState& state, Console& console);

}  // namespace velkora
