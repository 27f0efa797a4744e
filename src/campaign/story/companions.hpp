// The companions who come and go in slots 3 to 5.
#pragma once

#include "state/game_state.hpp"

namespace velkora {

enum class CompanionChange {
    none,
    kings_best_men_join,
    young_brothers_join,
    zhao_pen_joins,
    wu_young_joins,
    topo_joins,
    minoan_replaces_topo,
    wei_guan_joins,
};

// Weapons and armour stay with the slot, whoever holds it.
void change_companions(GameState& state, CompanionChange change);

}  // namespace velkora
