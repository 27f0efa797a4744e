// What the king says in each of his five castles. Four of the talks move the story on.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

void talk_with_king(GameState& state, Console& console, Cell castle);

}  // namespace velkora
