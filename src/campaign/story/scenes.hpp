// The scenes after a story battle that carry the party off or end the game.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

void fire_trap_scene(GameState& state, Console& console);

// Plays alike whether the battle was won or lost.
void capture_scene(GameState& state, Console& console);

[[noreturn]] void ending_scene(GameState& state, Console& console);

}  // namespace velkora
