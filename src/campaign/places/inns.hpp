// The inns, where the army gets back its men and its tactic points.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

void rest_at_inn(GameState& state, Console& console, Number price);

}  // namespace velkora
