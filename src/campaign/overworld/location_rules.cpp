#include "campaign/overworld/location_rules.hpp"

#include "campaign/places/place_menus.hpp"
#include "campaign/story/ambush.hpp"
#include "campaign/story/bonus_battles.hpp"
#include "campaign/story/gates.hpp"
#include "campaign/story/scripted_battles.hpp"

namespace velkora {

void location_rules(GameState& state, Console& console) {
    const auto run = [&](const auto& table, auto action) {
        for (const auto& row : table) {
            if (row.rule().holds(state)) {
                action(state, console, row);
            }
        }
    };

    // Order counts only among the rules of one cell, since no action puts the party on the cell of
    // another rule: a gate turns it back before a fight, and a place opens once the fight is over.
    run(gate_rules, turn_back_at_gate);
    run(bonus_battles, run_bonus_battle);
    run(scripted_battle_rules, run_scripted_battle);
    if (ambush_rule.holds(state)) {
        ambush_round(state, console);
    }
    run(place_menus, run_place_menu);
}

}  // namespace velkora
