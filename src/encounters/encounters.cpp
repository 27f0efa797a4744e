/*
 * Searches every chapter's rows for the story battle of this cell and stage. A hit does not end
 * the search, so each pair must stand in one row only.
 */
#include "encounters/encounters.hpp"

#include "state/party_position.hpp"

namespace velkora {

void set_up_encounter(GameState& state, Console& console) {
    for (const Chapter* encounters : scripted_encounters) {
        for (const ScriptedEncounter& encounter : *encounters) {
            if (party_is_on(state, encounter.cell) && state.story_stage == encounter.stage) {
                // Set first, so the introduction plays with the new army in place; without a match
                // the old one stays.
                state.enemy = encounter.army;
                play(state, console, encounter.intro);
            }
        }
    }
}

}  // namespace velkora
