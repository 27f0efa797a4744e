/*
 * Plays Quenton's ambush as a fixed scene: an encounter is set up and drawn, the enemy takes its
 * turns, and Quenton taunts the party. The scene ends in stage ambushed, where the king's talk at
 * Castle Quen takes the story on to war_on_quenton.
 */
#include "campaign/story/ambush.hpp"

#include "battle/battle.hpp"
#include "battle/battle_picture.hpp"
#include "encounters/encounters.hpp"
#include "screens/overworld_view.hpp"
#include "script/script.hpp"

namespace velkora {
namespace {

// clang-format off
constexpr Script alarm = {
    line("You were caught off guard!"),
    pause(3), pause(3),
};

constexpr Script taunt = {
    pause(5), pause(5), new_screen,
    blank_line,
    line("Quenton:  Go home {1}, and I will spare you. You are no match for me."),
    pause(3), pause(3), new_screen,
};
// clang-format on

}  // namespace

void ambush_round(GameState& state, Console& console) {
    console.clear_screen();
    // Has to come before the drawing and the enemy's turns, as overworld_loop blanks the enemy
    // army at the start of each round.
    set_up_encounter(state, console);

    draw_armies(state, console);
    console.locate_cursor(1);
    play(state, console, alarm);
    play_enemy_turns(state, console, PlayMode::manual);

    play(state, console, taunt);
    state.story_stage = stage::ambushed;
    draw_overworld(state, console);
}

}  // namespace velkora
