// The scrolled overworld with the party in its middle.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

// Draws over whatever the screen holds: a caller that wants a clean map clears first.
void draw_overworld(GameState& state, Console& console);

}  // namespace velkora
