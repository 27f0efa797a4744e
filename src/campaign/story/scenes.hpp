// The four scenes that follow a story battle and do more than move the story one stage on.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

void fire_trap_scene(GameState& state, Console& console);

// These two play alike whether the battle was won or lost.
void capture_scene(GameState& state, Console& console);
void creature_aftermath(GameState& state, Console& console);

[[noreturn]] void ending_scene(GameState& state, Console& console);

}  // namespace velkora
