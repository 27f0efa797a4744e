// A battle and what it pays: gold, experience, and perhaps a level.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

struct Reward {
    Number gold = 0;
    Number experience = 0;
};

// Pays however the battle ended, gives one level at most, and leaves the screen clear.
void fight_and_reward(GameState& state, Console& console, Reward reward);

}  // namespace velkora
