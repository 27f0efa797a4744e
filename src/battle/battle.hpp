// One whole battle between the party and the army in the enemy slots.
#pragma once

#include "battle/attack.hpp"
#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

// Returns after a victory, or after a defeat that the story survives. Any other ends the game.
void fight_battle(GameState& state, Console& console);

// The enemy's half of a round: each of its units strikes once. A defeat ends the game as above.
void play_enemy_turns(GameState& state, Console& console, PlayMode mode);

}  // namespace velkora
