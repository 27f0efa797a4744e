// The gatekeepers, who turn the party back until the story has opened their gates.
#pragma once

#include <span>

#include "campaign/conditions.hpp"
#include "script/script.hpp"

namespace velkora {

struct GateRule {
    Cell cell;
    Stages closed;
    Offset push;  // The same whichever side the party came from.
    Script gatekeeper;

    LocationRule rule() const { return {cell, closed}; }
};

extern const std::span<const GateRule> gate_rules;

void turn_back_at_gate(GameState& state, Console& console, const GateRule& gate);

}  // namespace velkora
