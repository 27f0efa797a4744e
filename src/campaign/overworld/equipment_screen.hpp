// The screen on which weapons and armour move from unit to unit.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

void transfer_equipment(GameState& state, Console& console);

}  // namespace velkora
