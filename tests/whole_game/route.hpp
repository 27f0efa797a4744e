// How the test player finds its way over the map.
#pragma once

#include <optional>
#include <string>

#include "state/game_state.hpp"

namespace velkora {

Cell party_cell(const GameState& state);

// The arrow keys of a shortest way that runs into no gate or story battle before its end.
std::optional<std::string> route(const GameState& state, Cell goal);

// A step to some open cell next to the party.
std::string step_aside(const GameState& state);

}  // namespace velkora
