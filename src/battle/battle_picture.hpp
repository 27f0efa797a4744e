// The battle picture: both armies' names and men, and troop bars that face each other.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

// First brings the men of every unit back into range, which settles overkill and overhealing.
void draw_armies(GameState& state, Console& console);

// Chooses the scale of the bars that suits the size of the player's own unit.
void update_bar_scale(GameState& state);

}  // namespace velkora
