// The news that the townsfolk give, by place and stage.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

void gather_information(const GameState& state, Console& console, Cell place);

}  // namespace velkora
