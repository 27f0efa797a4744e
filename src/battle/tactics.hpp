// The 18 tactics, which a unit can use in place of an attack for tactic points.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace velkora {

enum class TacticKind { heal, hit_all, big_hit };

struct Tactic {
    Number number;
    std::string_view name;
    TacticKind kind;
    Number tp_cost;
    Number required_level;                    // It is learned above this level.
    std::optional<Number> hidden_from_level;  // From here it is no longer listed, but still works.
    Number men;                               // Healed in each unit, or the least that it kills.
    int damage_spread = 0;
};

extern const std::span<const Tactic> tactics;

bool can_use(const GameState& state, const Tactic& tactic);

// When the army can use no tactic at all, tells the player why and returns true.
bool refuse_tactics(const GameState& state, Console& console);

// Lists the tactics and carries out the one chosen. A choice that cannot be used loses the turn.
void use_tactic(GameState& state, Console& console);

}  // namespace velkora
