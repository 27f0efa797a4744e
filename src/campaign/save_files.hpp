// The saved game: three files of one line each, written and read as a whole.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

// A save that fails is reported, and leaves the old one as it was.
void save_game(GameState& state, Console& console);

// A load that fails is reported, changes nothing and returns false.
[[nodiscard]] bool load_saved_game(GameState& state, Console& console);

}  // namespace velkora
