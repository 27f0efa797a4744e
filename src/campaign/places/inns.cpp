/*
 * Charges for a stay, then brings every unit's men and the tactic points back to their maximum;
 * without enough gold it refuses and changes nothing.
 */
#include "campaign/places/inns.hpp"

#include "script/script.hpp"

namespace velkora {
namespace {

constexpr Script innkeeper_refuses = {
    padded(77, "Innkeeper:  Hey! You don't have enough money."),
    pause(5),
};

void restore_army(GameState& state) {
    for (PartyUnit& unit : state.party) {
        unit.men = unit.max_men;
    }
    state.unit_index = past_last_slot;
    state.tactic_points = state.tactic_points_max;
}

}  // namespace

void rest_at_inn(GameState& state, Console& console, Number price) {
    // The exact price is enough: 20 gold pieces pay a price of 20 and leave 0.
    if (state.gold < price) {
        play(state, console, innkeeper_refuses);
        return;
    }
    state.gold -= price;
    restore_army(state);
}

}  // namespace velkora
