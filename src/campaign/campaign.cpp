/*
 * Seeds the random numbers, asks the opening questions, prepares a loaded or a new game and hands
 * it to the overworld loop, which takes over for good.
 */
#include "campaign/campaign.hpp"

#include "campaign/overworld/initial_world_map.hpp"
#include "campaign/overworld/overworld_loop.hpp"
#include "campaign/save_files.hpp"
#include "screens/new_game.hpp"
#include "screens/overworld_view.hpp"
#include "script/printed_line.hpp"

namespace velkora {

void run_campaign(GameState& state, Console& console) {
    console.random().seed_random(console.seconds_since_midnight());

    state.slow_mode = ask_number(console, "       How fast is your computer?   0)Fast 1)Slow    ");
    const Number load_choice = ask_number(console, "       Load saved game?   0)No 1)Yes    ");
    console.clear_screen();

    read_world_map(state.world_map);
    // The load is tried only on the answer 1, and if it fails, a new game starts instead.
    const bool is_loaded = load_choice == 1 && load_saved_game(state, console);
    if (!is_loaded) {
        start_new_game(state, console);
    }

    console.clear_screen();
    draw_overworld(state, console);
    overworld_loop(state, console);
}

}  // namespace velkora
