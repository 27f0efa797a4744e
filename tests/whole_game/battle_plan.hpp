// How the test player fights.
#pragma once

#include <string>

#include "state/game_state.hpp"

namespace velkora {

// The keys for this unit's turn: whichever attack or tactic gains the most.
std::string plan_turn(const GameState& state, const PartyUnit& unit);

}  // namespace velkora
