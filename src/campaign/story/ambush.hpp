// Quenton's trap on the bridge: each of his units strikes once, and the party has no turn.
#pragma once

#include "campaign/conditions.hpp"
#include "console/console.hpp"
#include "state/stages.hpp"

namespace velkora {

inline constexpr LocationRule ambush_rule{Cell::ambush_bridge, at(stage::quen_conquered)};

void ambush_round(GameState& state, Console& console);

}  // namespace velkora
