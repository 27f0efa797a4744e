// Everything that happens because of where the party stands.
#pragma once

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

// Tests every rule once, each on the state that those before it left, so that several may act in
// one pass. Every action makes its own rule fail in the next.
void location_rules(GameState& state, Console& console);

}  // namespace velkora
