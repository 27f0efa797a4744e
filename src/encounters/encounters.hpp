// The 48 story encounters: the army that waits on a cell at a stage, and what is said before the
// fight.
#pragma once

#include <array>
#include <span>

#include "script/script.hpp"
#include "state/cells.hpp"
#include "state/game_state.hpp"

namespace velkora {

struct ScriptedEncounter {
    Cell cell;
    Number stage;
    EnemyArmy army;
    Script intro;
};

// A stretch of the story. Each stands in the file of its name.
using Chapter = std::span<const ScriptedEncounter>;

namespace chapter {
extern const Chapter war_on_dot;
extern const Chapter war_on_quen;
extern const Chapter war_on_quenton;
extern const Chapter rescue_of_zen;
extern const Chapter war_on_sondai;
extern const Chapter liberation;
}  // namespace chapter

inline constexpr std::array scripted_encounters{
    &chapter::war_on_dot,    &chapter::war_on_quen,   &chapter::war_on_quenton,
    &chapter::rescue_of_zen, &chapter::war_on_sondai, &chapter::liberation,
};

// Loads the army for the party's cell and the present stage, if any, and plays its introduction.
void set_up_encounter(GameState& state, Console& console);

}  // namespace velkora
